#include "ui/desktop/MessageRecall.h"

#include "ui/desktop/BringForward.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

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
    if (eventType != "xcb_generic_event_t" || !message_)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    xcb_window_t target = XCB_NONE;
    switch (event->response_type & ~0x80) {
    case XCB_BUTTON_PRESS:
        target = reinterpret_cast<const xcb_button_press_event_t*>(event)->event;
        break;
    case XCB_KEY_PRESS:
        target = reinterpret_cast<const xcb_key_press_event_t*>(event)->event;
        break;
    case XCB_FOCUS_IN:
        target = reinterpret_cast<const xcb_focus_in_event_t*>(event)->event;
        break;
    default:
        return false;
    }
    if (target != message_->winId()) {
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
