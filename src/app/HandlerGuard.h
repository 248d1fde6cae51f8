#pragma once

#include <QObject>

#include <exception>
#include <utility>

// An unexpected error inside an event handler ends that handler silently; the window goes on.
template <typename Handler>
void guarded(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception&) {
    }
}

// Connects a signal to a handler that runs under `guarded`.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
void connectGuarded(Sender* sender, Signal signal, Receiver* receiver, Handler handler)
{
    QObject::connect(sender, signal, receiver, [handler]() { guarded(handler); });
}
