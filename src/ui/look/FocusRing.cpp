/*
 * Computes the colour and width of the focus ring and paints it as four filled bars inside a
 * control's rectangle.
 */
#include "ui/look/FocusRing.h"

#include "ui/look/HighContrast.h"

#include <QPainter>
#include <QPalette>
#include <QRect>

#include <cmath>

QColor focusRingColour()
{
    if (desktopAsksForHighContrast())
        return highContrastPalette().color(QPalette::Active, QPalette::Highlight);
    return FocusRingColour;
}

int focusRingWidth(qreal zoom)
{
    // Rounded to whole pixels and at least one: zoom 1.5 gives 4.5, so 5.
    return std::max(1, int(std::lround(FocusRingWidth * zoom)));
}

void drawFocusRing(QPainter* painter, const QRect& rect, qreal zoom)
{
    const int width = focusRingWidth(zoom);
    // A ring that would leave no interior is not drawn: at width 3, a control 6 pixels high gets
    // none.
    if (rect.width() <= 2 * width || rect.height() <= 2 * width)
        return;
    const QColor colour = focusRingColour();
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
    painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
    const int side = rect.height() - 2 * width;
    painter->fillRect(QRect(rect.left(), rect.top() + width, width, side), colour);
    // QRect::right() is the last pixel inside, hence the + 1: with right 99 and width 3 the bar
    // covers 97 to 99.
    painter->fillRect(QRect(rect.right() - width + 1, rect.top() + width, width, side), colour);
}
