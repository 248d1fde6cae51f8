#pragma once

#include <QKeyEvent>
#include <QMouseEvent>

#include <functional>
#include <utility>

// What a screen reader presses on a control that acts as a button.
class ClickTarget {
public:
    virtual ~ClickTarget() = default;
    virtual void click() = 0;
};

// A caption or a picture that acts as a button: a click of the left mouse button, or a screen
// reader's press, runs what onClick() was given.
template <typename Control>
class Clickable : public Control, public ClickTarget {
public:
    template <typename... Arguments>
    explicit Clickable(Arguments&&... arguments)
        : Control(std::forward<Arguments>(arguments)...)
    {
    }

    void onClick(std::function<void()> handler) { handler_ = std::move(handler); }
    void click() override
    {
        if (handler_)
            handler_();
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool clickedHere =
            event->button() == Qt::LeftButton && this->rect().contains(event->position().toPoint());
        Control::mouseReleaseEvent(event);
        // Last: the click may close the window that holds the control.
        if (clickedHere)
            click();
    }

    // Enter or Space press it when it takes the keyboard focus, as they press a button.
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (!event->isAutoRepeat()
            && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
            event->accept();
            click();
            return;
        }
        Control::keyPressEvent(event);
    }

private:
    std::function<void()> handler_;
};
