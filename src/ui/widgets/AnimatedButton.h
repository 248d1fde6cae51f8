#pragma once

#include <QPushButton>

// The chooser's exercise buttons: a notebook and pen that turns into a pointing hand while the
// mouse is over the button.
class AnimatedButton : public QPushButton {
    Q_OBJECT
public:
    AnimatedButton(const QString& caption, QWidget* parent);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
