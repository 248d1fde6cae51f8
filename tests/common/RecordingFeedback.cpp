#include "RecordingFeedback.h"

#include <QDebug>
#include <algorithm>

void RecordingFeedback::beep()
{
    record({Kind::Beep, {}, {}});
}

void RecordingFeedback::warn(const QString& text, const QString& title)
{
    record({Kind::Warning, text, title});
}

void RecordingFeedback::inform(const QString& text, const QString& title)
{
    record({Kind::Information, text, title});
}

void RecordingFeedback::record(Event event)
{
    events.append(event);
    if (whileShown && event.kind != Kind::Beep)
        whileShown(event);
}

QList<RecordingFeedback::Event> RecordingFeedback::take()
{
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
