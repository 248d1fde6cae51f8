#pragma once

#include <QPalette>

class QStyle;
class QWidget;

// The look the window designs were drawn in, whatever the desktop's theme and style: Fusion, Qt's
// own style, in its light colours.

// Black text on light faces, from fixed colours: a theme's or style's standard palette is dark on a
// dark desktop (Qt's GTK3 theme hands Fusion a dark one when the GTK theme is dark). Where the
// desktop asks for high contrast, its own high-contrast colours instead.
const QPalette& classicPalette();

// Fusion, with its pictures kept per set of colours and a focus ring a low-vision learner can see
// (ClassicStyle). Whatever style the desktop names, the designs' controls are drawn by this one, so
// a face keeps the design's colour and its text stays legible on it.
QStyle& classicStyle();

// The area and every control in it take the classic palette and style; the controls built into it
// take them when the area is first polished. Menus and message boxes, which are windows of their
// own, keep the desktop's look.
void useClassicLook(QWidget* area);
