#pragma once

#include <QPalette>

// The colours the window designs were drawn in: black text on light faces, whatever colour scheme
// the desktop hands the program. It is Fusion's standard palette, which is also Qt's own default,
// so a window in these colours looks the same on a light desktop as without any theme.
const QPalette& classicPalette();
