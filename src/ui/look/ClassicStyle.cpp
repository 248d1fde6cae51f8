#include "ui/look/ClassicStyle.h"

#include "ui/look/FocusRing.h"
#include "ui/look/HighContrast.h"
#include "ui/look/Zoom.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace {

bool focused(const QStyleOption* option)
{
    return option && option->state.testFlag(QStyle::State_HasFocus);
}

// The measures of a control's frame and scroll bar, which grow with its window's zoom.
bool growsWithZoom(QStyle::PixelMetric metric)
{
    switch (metric) {
    case QStyle::PM_DefaultFrameWidth:
    case QStyle::PM_ComboBoxFrameWidth:
    case QStyle::PM_ScrollBarExtent:
    case QStyle::PM_ScrollBarSliderMin:
    case QStyle::PM_ButtonMargin:
        return true;
    default:
        return false;
    }
}

// Draws a face as the style draws it at the designs' size, enlarged to the zoom as a whole, its
// outline with it.
template <typename Option, typename Draw>
void drawZoomed(const QStyleOption* option, QPainter* painter, qreal zoom, Draw draw)
{
    const auto* typed = qstyleoption_cast<const Option*>(option);
    if (!typed || zoom == 1.0) {
        draw(option);
        return;
    }
    Option atDesignSize = *typed;
    atDesignSize.rect = QRect(0, 0, int(std::lround(option->rect.width() / zoom)),
                              int(std::lround(option->rect.height() / zoom)));
    painter->save();
    painter->translate(option->rect.topLeft());
    painter->scale(zoom, zoom);
    draw(&atDesignSize);
    painter->restore();
}

void drawEdge(QPainter* painter, const QRect& rect, const QColor& colour, qreal zoom)
{
    const int width = std::max(1, int(std::lround(zoom)));
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
    painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
    painter->fillRect(QRect(rect.left(), rect.top(), width, rect.height()), colour);
    painter->fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), colour);
}

} // namespace

ClassicStyle::ClassicStyle()
    : PictureKeepingStyle(QStringLiteral("Fusion"))
{
}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const
{
    const qreal zoom = shownZoom(widget);
    // A box of several lines shows its text in a viewport inside the frame, which would hide
    // the ring: its frame is as wide as the ring.
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea*>(widget))
        return focusRingWidth(zoom);
    const int designed = PictureKeepingStyle::pixelMetric(metric, option, widget);
    return growsWithZoom(metric) ? int(std::lround(designed * zoom)) : designed;
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    // A button's ring is drawn with its face; Fusion's faint rectangle inside it would only add
    // a second outline around the caption.
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget))
        return;
    const qreal zoom = shownZoom(widget);
    const auto draw = [&](const QStyleOption* face) {
        PictureKeepingStyle::drawPrimitive(element, face, painter, widget);
    };
    if (element == PE_PanelButtonCommand)
        drawZoomed<QStyleOptionButton>(option, painter, zoom, draw);
    else if (element == PE_PanelLineEdit)
        drawZoomed<QStyleOptionFrame>(option, painter, zoom, draw);
    else
        draw(option);
    // A box's face is the window's colour in high contrast: its edge is drawn in the text colour.
    if (element == PE_PanelLineEdit && option && desktopAsksForHighContrast())
        drawEdge(painter, option->rect, option->palette.color(QPalette::Text), zoom);
    if ((element == PE_PanelLineEdit || element == PE_PanelButtonCommand) && focused(option))
        drawFocusRing(painter, option->rect, zoom);
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    // The wide frame of a box of several lines is the box's own face around the line of the
    // frame.
    if (element == CE_ShapedFrame && option && qobject_cast<const QAbstractScrollArea*>(widget))
        painter->fillRect(option->rect, option->palette.base());
    PictureKeepingStyle::drawControl(element, option, painter, widget);
    // Labels and boxes of several lines that take the focus draw their frame here.
    if (element == CE_ShapedFrame && focused(option))
        drawFocusRing(painter, option->rect, shownZoom(widget));
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    PictureKeepingStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && focused(option))
        drawFocusRing(painter, option->rect, shownZoom(widget));
}
