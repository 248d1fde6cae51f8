#pragma once

class QWidget;

// Wayland lets no program keep a window on top, but a window transient for another stays in front
// of it. On the wayland platform the window is made transient for the background each time it
// shows, while the background is open; elsewhere nothing changes.
void keepInFrontOf(QWidget* window, QWidget* background);
