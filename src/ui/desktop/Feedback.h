#pragma once

#include <QString>

class QWidget;

// The one door to beeps and message boxes. Each message box is modal with a single OK button and
// belongs to the window that shows it; the call returns when the learner has closed it.
class Feedback {
public:
    virtual ~Feedback() = default;
    virtual void beep() = 0;
    // A message with the exclamation icon: wrong answers, warnings, solutions, accomplishment.
    virtual void warn(QWidget* owner, const QString& text, const QString& title) = 0;
    // A message with the information icon: help texts and the information about Lumex.
    virtual void inform(QWidget* owner, const QString& text, const QString& title) = 0;
};
