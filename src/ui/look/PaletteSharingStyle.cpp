#include "ui/look/PaletteSharingStyle.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {

// Draws with a copy of the option that carries the shared palette.
template <typename Option, typename Draw>
bool drawWithSharedPalette(const QStyleOption* option, const QPalette& palette, Draw draw)
{
    const auto* typed = qstyleoption_cast<const Option*>(option);
    if (!typed)
        return false;
    Option copy = *typed;
    copy.palette = palette;
    draw(&copy);
    return true;
}

// A control whose design gives it a background colour fills its background itself (the design
// builder sets that for every coloured control).
bool hasDesignColour(const QWidget* widget)
{
    return widget && widget->autoFillBackground();
}

// The style shades a face from light to dark; a face of a design colour is flat, in that colour,
// inside the style's own outline and focus ring. Pressed, it darkens so the press still shows.
void fillFace(QPainter* painter, const QRect& face, const QStyleOption& option)
{
    const QColor colour = option.palette.color(QPalette::Button);
    const bool pressed = option.state & (QStyle::State_Sunken | QStyle::State_On);
    painter->fillRect(face, pressed ? colour.darker(115) : colour);
}

// The room the style's outline and focus ring take at the edge of a face.
constexpr int FaceInset = 2;

} // namespace

PaletteSharingStyle::PaletteSharingStyle(const QString& baseStyle)
    : QProxyStyle(baseStyle)
{
}

const QPalette& PaletteSharingStyle::shared(const QPalette& palette) const
{
    const auto same = std::find(palettes_.cbegin(), palettes_.cend(), palette);
    if (same != palettes_.cend())
        return *same;
    palettes_.append(palette);
    return palettes_.last();
}

void PaletteSharingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const
{
    if (element == PE_PanelButtonCommand && option) {
        const bool drawn = drawWithSharedPalette<QStyleOptionButton>(
            option, shared(option->palette), [&](const QStyleOption* copy) {
                QProxyStyle::drawPrimitive(element, copy, painter, widget);
            });
        if (drawn) {
            if (hasDesignColour(widget))
                fillFace(painter, option->rect.adjusted(FaceInset, FaceInset, -FaceInset, -FaceInset),
                         *option);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void PaletteSharingStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex* option, QPainter* painter,
                                            const QWidget* widget) const
{
    const auto draw = [&](const QStyleOption* copy) {
        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(copy),
                                        painter, widget);
    };
    bool drawn = false;
    if (control == CC_ComboBox && option)
        drawn = drawWithSharedPalette<QStyleOptionComboBox>(option, shared(option->palette), draw);
    if (!drawn) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The list's own field takes its design colour; its arrow button stays the style's.
    if (hasDesignColour(widget)) {
        const QRect field = subControlRect(CC_ComboBox, option, SC_ComboBoxEditField, widget);
        fillFace(painter, field.adjusted(0, FaceInset - 1, 0, -(FaceInset - 1)), *option);
    }
}
