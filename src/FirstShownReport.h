#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <ctime>

// For the start-up benchmark (bench/startup.sh): with LUMEX_REPORT_FIRST_SHOWN set, the program
// prints "first-shown <nanoseconds>" on the monotonic clock once its first window is on screen
// and painted. Header only, so that the bare Qt window the benchmark compares with reports the
// same way without linking the program.
class FirstShownReport : public QObject {
public:
    static void installIfAsked()
    {
        if (qEnvironmentVariableIsSet("LUMEX_REPORT_FIRST_SHOWN"))
            QCoreApplication::instance()->installEventFilter(new FirstShownReport);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() != QEvent::Expose || !window || !window->isExposed())
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        // The window paints while it handles this event; the report follows the painting.
        QTimer::singleShot(0, [] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("first-shown %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
        });
        deleteLater();
        return false;
    }
};
