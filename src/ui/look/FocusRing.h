#pragma once

#include <QColor>

class QPainter;
class QRect;

// The keyboard focus, as a low-vision learner can see it: a dark blue ring just inside the edge of
// the control, at more than 3:1 against every face of the designs and against the control's own
// edge unfocused. Drawn under the text, which keeps its place. Three pixels wide, so that where a
// neighbour of the design overlaps the edge by a pixel at least two stay in sight.
inline constexpr int FocusRingWidth = 3;
inline const QColor FocusRingColour{0x00, 0x33, 0x80};

void drawFocusRing(QPainter* painter, const QRect& rect);
