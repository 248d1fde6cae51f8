#include "ui/widgets/TextBox.h"

#include "ui/look/ClassicLook.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
}

void TextBox::showText(const QString& text)
{
    // QLineEdit::setText starts a fresh undo history, unlike clear() and insert().
    setText(text);
}

bool TextBox::event(QEvent* event)
{
    const bool handled = QLineEdit::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Polish || type == QEvent::StyleChange || type == QEvent::Resize)
        keepClassicRoom();
    return handled;
}

void TextBox::keepClassicRoom()
{
    // The text margins make up the difference between the room the style leaves inside the frame
    // and the room the classic style leaves: none under Fusion, less than none under a style with
    // wide padding.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect styled = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QStyle& classic = classicStyle();
    option.lineWidth = hasFrame() ? classic.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) : 0;
    const QRect wanted = classic.subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins(wanted.left() - styled.left(), wanted.top() - styled.top(),
                           styled.right() - wanted.right(), styled.bottom() - wanted.bottom());
    if (margins != textMargins())
        setTextMargins(margins);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if (alt && !control) {
        event->ignore();
        return;
    }
    // With Ctrl a key is a command: the box's own (copy, select all, a word left) or none, but
    // never its letter. The line edit would type the "+" of the keypad's Ctrl++.
    if (control && !alt && !event->text().isEmpty()) {
        QKeyEvent command(event->type(), event->key(), modifiers, QString(), event->isAutoRepeat(),
                          ushort(event->count()));
        QLineEdit::keyPressEvent(&command);
        event->setAccepted(command.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    // Selecting the words on Tab would make a screen reader announce them as selected, and
    // unselected again when the focus moves on; there is nothing in a piece to replace.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        QFocusEvent entered(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&entered);
        return;
    }
    QLineEdit::focusInEvent(event);
}
