#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

// Where the program's windows stand on the screen. A window manager draws its frame around a
// window only once it is shown; the placement remembers the frame it drew around the last window
// it framed, so that the next window is centred with that frame before it is shown. A window stands
// whole in the screen's available area wherever it fits, and with its title bar on the screen
// where it does not.
class WindowPlacement {
public:
    // Puts the window, with the frame the window manager draws around it, in the middle of its
    // screen, size unchanged. A window not shown yet is placed with the frame of the windows framed
    // before it and put right once the window manager has framed it.
    void CenterForm(QWidget* window);

    // The window manager's frame around the window: its own once framed, until then the one of
    // the windows framed before it.
    QMargins frameOf(const QWidget* window) const;
    // How large the window may be, its frame around it, to stand whole in the available area of
    // its screen.
    QSize room(const QWidget* window) const;

private:
    friend class FrameWatcher;

    // None until a window has been framed, and none where no window manager runs.
    QMargins knownFrame_;
};

// Keeps the window above all others, or not, without moving or resizing it.
void setStaysOnTop(QWidget* window, bool onTop);
