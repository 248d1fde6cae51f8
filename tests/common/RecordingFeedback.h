#pragma once

#include "ui/desktop/Feedback.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <functional>

// Feedback that records every beep and message box, in order, instead of showing them.
class RecordingFeedback : public Feedback {
public:
    enum class Kind { Beep, Warning, Information };
    struct Event {
        Kind kind;
        QString text;
        QString title;
        bool operator==(const Event&) const = default;
    };

    void beep() override;
    void warn(QWidget* owner, const QString& text, const QString& title) override;
    void inform(QWidget* owner, const QString& text, const QString& title) override;

    QList<Event> events;
    // The window that owned each message box, in order; none for a beep.
    QList<QPointer<QWidget>> owners;
    // Runs while a message box "is open", as a modal box's event loop would. Like that loop, the
    // box then delivers the deferred deletions posted meanwhile.
    std::function<void(const Event&)> whileShown;

    // The events since the last call, leaving the record empty.
    QList<Event> take();
    int count(Kind kind) const;

private:
    void record(QWidget* owner, Event event);
};

QDebug operator<<(QDebug debug, const RecordingFeedback::Event& event);
