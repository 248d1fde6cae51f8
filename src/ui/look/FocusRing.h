#pragma once

#include <QColor>

class QPainter;
class QRect;

// The keyboard focus, as a low-vision learner can see it: a dark blue ring just inside the edge of
// the control, at more than 3:1 against every face of the designs and against the control's own
// edge unfocused; in the desktop's highlight colour where it asks for high contrast. Drawn under
// the text, which keeps its place. Three pixels wide at the designs' size, so that where a
// neighbour of the design overlaps the edge by a pixel at least two stay in sight; wider as the
// window zooms.
inline constexpr int FocusRingWidth = 3;
inline const QColor FocusRingColour{0x00, 0x33, 0x80};

QColor focusRingColour();
int focusRingWidth(qreal zoom);
void drawFocusRing(QPainter* painter, const QRect& rect, qreal zoom = 1.0);
