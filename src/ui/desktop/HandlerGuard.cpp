/*
 * Counts the handlers now running and puts deletions off until the count is back to zero. A close
 * event on a watched window leads to deleteWhenNoHandlerRuns, which calls deleteLater at once or
 * queues the object. When the outermost HandlerScope ends, it empties that queue.
 */
#include "ui/desktop/HandlerGuard.h"

#include <QEvent>
#include <QtGlobal>
#include <QList>
#include <QPointer>

#include <cstdlib>

namespace {

int runningHandlers = 0;
QList<QPointer<QObject>> deletionsWaiting;

// Deletes a window once it has closed; the windows of the program never refuse to close.
class DeleteAfterClose : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            deleteWhenNoHandlerRuns(watched);
        // Passing the event on lets the window still handle its own close.
        return false;
    }
};

} // namespace

HandlerScope::HandlerScope()
{
    ++runningHandlers;
}

HandlerScope::~HandlerScope()
{
    if (--runningHandlers > 0)
        return;
    // The shared list is emptied before the loop. A QPointer reads null if its object was
    // destroyed while it waited.
    const QList<QPointer<QObject>> waiting = std::exchange(deletionsWaiting, {});
    for (const QPointer<QObject>& object : waiting) {
        if (object)
            object->deleteLater();
    }
}

void reportFault(const char* what)
{
    qCritical("Lumex: fault: %s", what);
#ifndef NDEBUG
    std::abort();
#endif
}

bool HandlerScope::anyRunning()
{
    return runningHandlers > 0;
}

void deleteWhenNoHandlerRuns(QObject* object)
{
    if (runningHandlers == 0)
        object->deleteLater();
    else if (!deletionsWaiting.contains(object))
        deletionsWaiting.append(object);
}

void deleteOnClose(QWidget* window)
{
    window->installEventFilter(new DeleteAfterClose(window));
}
