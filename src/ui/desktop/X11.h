#pragma once

#include <QByteArray>
#include <QWidget>

#include <optional>

// Everything Lumex reads from X11 itself, behind one seam: built from X11.cpp where the program is
// built with X11 (LUMEX_X11), from X11Absent.cpp elsewhere, where Qt alone decides.
namespace x11 {

// Whether the X display answers; no answer where the program is built without X11.
std::optional<bool> displayAnswers(const QByteArray& display);

// The window a click, a key press or a focus change of a native event is for; none for any other
// event, any other platform's event, or where the program is built without X11.
std::optional<WId> learnerEventWindow(const QByteArray& eventType, void* message);

} // namespace x11
