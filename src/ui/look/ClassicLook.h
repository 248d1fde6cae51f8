#pragma once

#include <QPalette>

class QStyle;

// The look the window designs were drawn in, whatever the desktop's theme: Fusion, Qt's own style,
// whose palette is also Qt's default.

// Black text on light faces, whatever colour scheme the desktop hands the program, so a window in
// these colours looks the same on a light desktop as without any theme.
const QPalette& classicPalette();

// The style whose room inside a box's frame the designs' boxes are sized for.
const QStyle& classicStyle();
