#pragma once

#include "ui/desktop/Feedback.h"

// Feedback on the screen: the system beep and modal message boxes with one OK button, in front of
// every window of the program (those kept on top too) and owned by the window that shows them, so
// that the window manager keeps them above it and gives the focus back to it afterwards.
class MessageBoxFeedback : public Feedback {
public:
    void beep() override;
    void warn(QWidget* owner, const QString& text, const QString& title) override;
    void inform(QWidget* owner, const QString& text, const QString& title) override;
};
