#pragma once

#include <QPalette>

// The palette a dark desktop colour scheme hands a Qt program (Breeze Dark's colours): light text on
// dark faces, in every colour group.
QPalette darkDesktopPalette();
