#pragma once

#include "ui/widgets/TextBox.h"

#include <functional>

// A one-line answer box. Every key press passes through MapHungarianKey before the box inserts
// its character; text that arrives otherwise (pasted, or set by the program) is not mapped. All
// of it is composed (NFC), line breaks and tabs become spaces, and the box holds at most
// MaxAnswerLength characters.
// Keys with Alt follow the rule of every text box: they never type.
class AnswerBox : public TextBox {
    Q_OBJECT
public:
    explicit AnswerBox(QWidget* parent);

    // Puts the caret at the end, nothing selected, whenever the box gets the focus.
    void setCaretToEndOnFocus(bool toEnd) { caretToEndOnFocus_ = toEnd; }

signals:
    // A key typed a letter other than its own: the letter the box received.
    void letterMapped(QChar letter);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Puts the mapped letter in and tells of it, if the box took it.
    void insertMapped(QChar letter, const std::function<void()>& insert);

    bool caretToEndOnFocus_ = false;
};
