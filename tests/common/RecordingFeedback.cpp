/*
 * Funnels the three feedback calls into one ordered list through record(), which for a message box
 * also plays out what could happen while it is open, before the caller goes on.
 */
#include "RecordingFeedback.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <algorithm>

void RecordingFeedback::beep()
{
    record(nullptr, {Kind::Beep, {}, {}});
}

void RecordingFeedback::warn(QWidget* owner, const QString& text, const QString& title)
{
    record(owner, {Kind::Warning, text, title});
}

void RecordingFeedback::inform(QWidget* owner, const QString& text, const QString& title)
{
    record(owner, {Kind::Information, text, title});
}

void RecordingFeedback::record(QWidget* owner, Event event)
{
    // Stored before the callback runs, so whileShown already finds its own box in the list. The
    // callback may even call take(), since its argument is a separate copy.
    events.append(event);
    if (event.kind == Kind::Beep)
        return;
    owners.append(owner);
    if (whileShown)
        whileShown(event);
    // A null receiver means every object, so windows closed meanwhile with deleteLater() are gone
    // on return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<RecordingFeedback::Event> RecordingFeedback::take()
{
    owners.clear();
    return std::exchange(events, {});
}

int RecordingFeedback::count(Kind kind) const
{
    return int(std::count_if(events.begin(), events.end(),
                             [kind](const Event& event) { return event.kind == kind; }));
}

QDebug operator<<(QDebug debug, const RecordingFeedback::Event& event)
{
    static const char* const kinds[] = {"beep", "warning", "information"};
    QDebugStateSaver saver(debug);
    debug.nospace() << kinds[int(event.kind)] << '(' << event.text << ", " << event.title << ')';
    return debug;
}
