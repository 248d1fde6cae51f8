/*
 * Paints a ring as four filled strips just inside a rectangle.
 */
#include "ui/look/FocusRing.h"

#include <QPainter>
#include <QRect>

void drawFocusRing(QPainter* painter, const QRect& rect)
{
    const int width = FocusRingWidth;
    // With a width of 3, a side of 6 pixels or less would leave no face inside the ring.
    if (rect.width() <= 2 * width || rect.height() <= 2 * width)
        return;
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), FocusRingColour);
    // QRect::bottom() is the last row inside: for rows 0 to 19 the strip starts at 17.
    painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), FocusRingColour);
    const int side = rect.height() - 2 * width;
    painter->fillRect(QRect(rect.left(), rect.top() + width, width, side), FocusRingColour);
    painter->fillRect(QRect(rect.right() - width + 1, rect.top() + width, width, side), FocusRingColour);
}
