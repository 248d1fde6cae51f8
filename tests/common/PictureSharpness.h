#pragma once

#include <QStringList>

class QWidget;

// The pictures of a window that a high-density screen would show blurred, by object name (the
// window's own name for its icon): an icon that yields fewer device pixels than it covers, so
// that it is scaled up, or an SVG picture whose pixels differ from the resource drawn straight
// at the screen's density over what lies behind it.
QStringList blurredPictures(QWidget* window);
