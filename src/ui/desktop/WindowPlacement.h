#pragma once

#include <QMargins>

class QWidget;

// Where the program's windows stand on the screen. A window manager draws its frame around a
// window only once it is shown; the placement remembers the frame it drew around the last window
// it framed, so that the next window is centred with that frame before it is shown.
class WindowPlacement {
public:
    // Puts the window, with the frame the window manager draws around it, in the middle of its
    // screen, size unchanged. A window not shown yet is placed with the frame of the windows framed
    // before it and put right once the window manager has framed it.
    void CenterForm(QWidget* window);

private:
    friend class FrameWatcher;

    // None until a window has been framed, and none where no window manager runs.
    QMargins knownFrame_;
};

// Keeps the window above all others, or not, without moving or resizing it.
void setStaysOnTop(QWidget* window, bool onTop);
