#pragma once

#include <QString>

// The one door to beeps and message boxes. Each message box is modal with a single OK button;
// the call returns when the learner has closed it.
class Feedback {
public:
    virtual ~Feedback() = default;
    virtual void beep() = 0;
    // A message with the exclamation icon: wrong answers, warnings, solutions, accomplishment.
    virtual void warn(const QString& text, const QString& title) = 0;
    // A message with the information icon: help texts and the information about Lumex.
    virtual void inform(const QString& text, const QString& title) = 0;
};
