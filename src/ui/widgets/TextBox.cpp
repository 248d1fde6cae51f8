#include "ui/widgets/TextBox.h"

#include <QKeyEvent>

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
}

void TextBox::showText(const QString& text)
{
    // QLineEdit::setText starts a fresh undo history, unlike clear() and insert().
    setText(text);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
