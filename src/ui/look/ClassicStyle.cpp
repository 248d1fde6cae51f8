#include "ui/look/ClassicStyle.h"

#include "ui/look/FocusRing.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOption>

namespace {

bool focused(const QStyleOption* option)
{
    return option && option->state.testFlag(QStyle::State_HasFocus);
}

} // namespace

ClassicStyle::ClassicStyle()
    : SharedPaletteStyle(QStringLiteral("Fusion"))
{
}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const
{
    // A box of several lines shows its text in a viewport inside the frame, which would hide
    // the ring: its frame is as wide as the ring.
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea*>(widget))
        return FocusRingWidth;
    return SharedPaletteStyle::pixelMetric(metric, option, widget);
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    // A button's ring is drawn with its face; Fusion's faint rectangle inside it would only add
    // a second outline around the caption.
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget))
        return;
    SharedPaletteStyle::drawPrimitive(element, option, painter, widget);
    if ((element == PE_PanelLineEdit || element == PE_PanelButtonCommand) && focused(option))
        drawFocusRing(painter, option->rect);
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    // The wide frame of a box of several lines is the box's own face around the line of the
    // frame.
    if (element == CE_ShapedFrame && option && qobject_cast<const QAbstractScrollArea*>(widget))
        painter->fillRect(option->rect, option->palette.base());
    SharedPaletteStyle::drawControl(element, option, painter, widget);
    // Labels and boxes of several lines that take the focus draw their frame here.
    if (element == CE_ShapedFrame && focused(option))
        drawFocusRing(painter, option->rect);
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    SharedPaletteStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && focused(option))
        drawFocusRing(painter, option->rect);
}
