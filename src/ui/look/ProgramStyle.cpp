/*
 * Puts a ProgramStyle around the application's current style and answers one menu hint itself,
 * leaving other hints to the base.
 */
#include "ui/look/ProgramStyle.h"

#include <QApplication>

ProgramStyle::ProgramStyle(const QString& baseStyle)
    : PictureKeepingStyle(baseStyle)
{
}

void ProgramStyle::install()
{
    QStyle* style = QApplication::style();
    // Built from the name, since setStyle deletes the style it replaces.
    if (!qobject_cast<ProgramStyle*>(style))
        QApplication::setStyle(new ProgramStyle(style->name()));
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return PictureKeepingStyle::styleHint(hint, option, widget, returnData);
}
