/*
 * Asks the X server over xcb whether a display can be reached, and picks the target window out of
 * native events.
 */
#include "ui/desktop/X11.h"

#include <xcb/xcb.h>

namespace x11 {

std::optional<bool> displayAnswers(const QByteArray& display)
{
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    // A failed connection must be released too: xcb_connect returns an object even on error, never
    // null.
    xcb_disconnect(connection);
    return answers;
}

std::optional<WId> learnerEventWindow(const QByteArray& eventType, void* message)
{
    if (eventType != "xcb_generic_event_t")
        return std::nullopt;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client: 0x84 becomes 4, XCB_BUTTON_PRESS.
    switch (event->response_type & ~0x80) {
    case XCB_BUTTON_PRESS:
        return reinterpret_cast<const xcb_button_press_event_t*>(event)->event;
    case XCB_KEY_PRESS:
        return reinterpret_cast<const xcb_key_press_event_t*>(event)->event;
    case XCB_FOCUS_IN:
        return reinterpret_cast<const xcb_focus_in_event_t*>(event)->event;
    default:
        return std::nullopt;
    }
}

} // namespace x11
