/*
 * Line edit that passes each single typed character through MapHungarianKey before it reaches the
 * text, and can put the caret at the end when it gains focus.
 */
#include "AnswerBox.h"

#include "HungarianKeys.h"

#include <QKeyEvent>

AnswerBox::AnswerBox(const QString& objectName, const QString& accessibleName, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(objectName);
    setAccessibleName(accessibleName);
}

void AnswerBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.size() == 1) {
        QChar letter = typed.at(0);
        MapHungarianKey(letter);
        if (letter != typed.at(0)) {
            QKeyEvent mapped(event->type(), event->key(), event->modifiers(), QString(letter),
                             event->isAutoRepeat(), ushort(event->count()));
            QLineEdit::keyPressEvent(&mapped);
            // Copied back because Qt looks at the original event to decide whether the parent
            // widget gets the key.
            event->setAccepted(mapped.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void AnswerBox::focusInEvent(QFocusEvent* event)
{
    // The base goes first: QLineEdit may select its whole text on focus, and the deselect below
    // has to undo that.
    QLineEdit::focusInEvent(event);
    if (caretToEndOnFocus_) {
        deselect();
        end(false);
    }
}
