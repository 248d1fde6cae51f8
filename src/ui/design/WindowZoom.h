#pragma once

class QMenu;
class QWidget;
class WindowPlacement;

namespace design {

// Shows a window whose design is finished (its controls built, its size fixed) at the run's zoom,
// as a whole: the controls' places and sizes, their fonts, frames and focus ring; and again at
// every change of the run's zoom. Where the screen's available area is too small for that, the
// window shows at the largest zoom that fits it, and its zoom items say so. The items, "Zoom &In"
// (Ctrl++, Ctrl+=), "Zoom &Out" (Ctrl+-) and "&Actual Size" (Ctrl+0), go at the end of `items`;
// a window without a menu takes their keys alone.
void zoomWithTheRun(QWidget* window, WindowPlacement& placement, QMenu* items = nullptr);

} // namespace design
