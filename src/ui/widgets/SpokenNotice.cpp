/*
 * Passes a text to screen readers as the accessible name of a widget without size or focus.
 */
#include "ui/widgets/SpokenNotice.h"

SpokenNotice::SpokenNotice(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Notice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void SpokenNotice::say(const QString& text)
{
    if (text.isEmpty())
        return;
    // Comes before show(), so the notice appears under its new name.
    setAccessibleName(text);
    show();
    hide();
}
