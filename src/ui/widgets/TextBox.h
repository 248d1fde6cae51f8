#pragma once

#include <QLineEdit>

// A one-line box of a window's text. A key pressed with Alt is a command for the window (an access
// key, or nothing), never text; with Ctrl a command of the box or the window, never text; Ctrl+Alt
// is left alone, as AltGr arrives that way on some layouts.
// Text the program puts in the box leaves nothing for the learner to undo. Its text has the room
// the designs sized the box for, whatever padding the desktop's style or a style sheet puts
// inside its frame. A box of the program's own text (no answer box) is a piece of a text: Tab
// brings the caret into it without selecting its words.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);

    // Shows the program's text: the box's undo history of earlier text is gone.
    void showText(const QString& text);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void keepClassicRoom();
};
