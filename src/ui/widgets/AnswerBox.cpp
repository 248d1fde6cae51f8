#include "ui/widgets/AnswerBox.h"

#include "logic/input/AnswerText.h"
#include "logic/input/HungarianKeys.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QValidator>

namespace {

// Whatever enters the box, typed, composed or pasted, ends as the text the learner sees: the
// line edit hands every change to its validator, which may rewrite it.
class EnteredTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        input = EnteredAnswerText(input, &position);
        return Acceptable;
    }
};

} // namespace

AnswerBox::AnswerBox(QWidget* parent)
    : TextBox(parent)
{
    setValidator(new EnteredTextValidator(this));
    // A longer paste is cut, and no undo step keeps a huge one.
    setMaxLength(MaxAnswerLength);
}

void AnswerBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool command = modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
    if (typed.size() == 1 && !command) {
        QChar letter = typed.at(0);
        MapHungarianKey(letter);
        if (letter != typed.at(0)) {
            QKeyEvent mapped(event->type(), event->key(), event->modifiers(), QString(letter),
                             event->isAutoRepeat(), ushort(event->count()));
            insertMapped(letter, [&] { TextBox::keyPressEvent(&mapped); });
            event->setAccepted(mapped.isAccepted());
            return;
        }
    }
    TextBox::keyPressEvent(event);
}

void AnswerBox::inputMethodEvent(QInputMethodEvent* event)
{
    // With an input method (or a dead key) a typed character arrives as a one-character commit
    // rather than as a key press; it is mapped all the same.
    const QString committed = event->commitString();
    if (committed.size() == 1 && event->preeditString().isEmpty() && event->replacementLength() == 0) {
        QChar letter = committed.at(0);
        MapHungarianKey(letter);
        if (letter != committed.at(0)) {
            QInputMethodEvent mapped;
            mapped.setCommitString(QString(letter));
            insertMapped(letter, [&] { QLineEdit::inputMethodEvent(&mapped); });
            return;
        }
    }
    QLineEdit::inputMethodEvent(event);
}

void AnswerBox::insertMapped(QChar letter, const std::function<void()>& insert)
{
    // A screen reader echoes the key ("semicolon"); the learner must also hear the letter.
    const QString before = text();
    insert();
    if (text() != before)
        emit letterMapped(letter);
}

void AnswerBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (caretToEndOnFocus_) {
        deselect();
        end(false);
    }
}
