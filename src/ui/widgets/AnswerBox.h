#pragma once

#include "ui/widgets/TextBox.h"

// A one-line answer box. Every key press passes through MapHungarianKey before the box inserts
// its character; text that arrives otherwise (pasted, or set by the program) is left as it is.
// Keys with Alt follow the rule of every text box: they never type.
class AnswerBox : public TextBox {
    Q_OBJECT
public:
    explicit AnswerBox(QWidget* parent);

    // Puts the caret at the end, nothing selected, whenever the box gets the focus.
    void setCaretToEndOnFocus(bool toEnd) { caretToEndOnFocus_ = toEnd; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool caretToEndOnFocus_ = false;
};
