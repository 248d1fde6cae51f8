#pragma once

#include <QObject>
#include <QWidget>

#include <exception>
#include <utility>

// Every event handler of the program runs inside a HandlerScope. A message box runs a nested event
// loop inside a handler, and a window can be closed in that loop (the splash timer, a close
// request); its deletion then waits until no handler runs any more, so no window is freed while
// one of its handlers is still on the stack.
class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

    static bool anyRunning();
};

// Deletes the object once control is back in the event loop and no handler runs any more.
void deleteWhenNoHandlerRuns(QObject* object);
// The window is deleted that way whenever it closes, so each opening starts from its design.
void deleteOnClose(QWidget* window);

// A fault of the program itself: a design that names a control it lacks, an index out of range.
// The learner sees nothing of it; it is logged with qCritical(), and a debug or test build stops
// there so that the fault is found. A release build goes on.
void reportFault(const char* what);

// An unexpected error inside an event handler ends that handler, and is reported as a fault; the
// window goes on.
template <typename Handler>
void guarded(Handler&& handler) noexcept
{
    HandlerScope scope;
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        reportFault(error.what());
    } catch (...) {
        reportFault("an exception of unknown type");
    }
}

// Connects a signal to a handler that runs under `guarded`.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
void connectGuarded(Sender* sender, Signal signal, Receiver* receiver, Handler handler)
{
    QObject::connect(sender, signal, receiver, [handler]() { guarded(handler); });
}
