#include "ui/desktop/MessageRecall.h"

#include "ui/desktop/BringForward.h"
#include "ui/desktop/X11.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

MessageRecall::MessageRecall(QWidget* message)
    : message_(message)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

MessageRecall::~MessageRecall()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool MessageRecall::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!message_)
        return false;
    const std::optional<WId> target = x11::learnerEventWindow(eventType, message);
    if (target && *target != message_->winId()) {
        // Not from inside the window system's event: the message window changes state.
        QTimer::singleShot(0, message_, [this] { bringBack(); });
    }
    return false;
}

void MessageRecall::bringBack()
{
    // The window the message belongs to went with it when it was minimised.
    if (QWidget* owner = message_->parentWidget(); owner && owner->isMinimized())
        owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
    bringForward(message_);
}
