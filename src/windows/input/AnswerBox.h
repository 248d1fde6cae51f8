#pragma once

#include <QLineEdit>

// A one-line answer box. Every key press passes through MapHungarianKey before the box inserts
// its character; text that arrives otherwise (pasted, or set by the program) is left as it is.
class AnswerBox : public QLineEdit {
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
