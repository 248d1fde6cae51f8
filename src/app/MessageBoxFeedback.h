#pragma once

#include "Feedback.h"

// Feedback on the screen: the system beep and modal message boxes with one OK button.
class MessageBoxFeedback : public Feedback {
public:
    void beep() override;
    void warn(const QString& text, const QString& title) override;
    void inform(const QString& text, const QString& title) override;
};
