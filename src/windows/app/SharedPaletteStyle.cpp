/*
 * Replaces the palette in the style options of button panels, scroll bars and drop-down lists
 * before the base style draws them. Each drawing call looks up an equal palette in palettes_, puts
 * it into a copy of the option and draws with that; everything else goes to the base style
 * unchanged.
 */
#include "SharedPaletteStyle.h"

#include <QApplication>
#include <QStyleOption>

#include <algorithm>

namespace {

// Draws with a copy of the option that carries the shared palette.
template <typename Option, typename Draw>
bool drawWithSharedPalette(const QStyleOption* option, const QPalette& palette, Draw draw)
{
    // Null when the option is of another type; the caller then draws with the original option.
    const auto* typed = qstyleoption_cast<const Option*>(option);
    if (!typed)
        return false;
    Option copy = *typed;
    // Copied before drawing starts: a nested draw may append to the list that the reference points
    // into.
    copy.palette = palette;
    draw(&copy);
    return true;
}

} // namespace

SharedPaletteStyle::SharedPaletteStyle(const QString& baseStyle)
    : QProxyStyle(baseStyle)
{
}

void SharedPaletteStyle::install()
{
    QStyle* style = QApplication::style();
    // The proxy builds its own base style from the name, so it does not depend on the instance
    // being replaced.
    if (!qobject_cast<SharedPaletteStyle*>(style))
        QApplication::setStyle(new SharedPaletteStyle(style->name()));
}

// Palettes compare by their brushes, not their cache keys. If two windows set equal colours
// separately, the first palette is stored and the second window gets that one, key included.
const QPalette& SharedPaletteStyle::shared(const QPalette& palette) const
{
    const auto same = std::find(palettes_.cbegin(), palettes_.cend(), palette);
    if (same != palettes_.cend())
        return *same;
    palettes_.append(palette);
    return palettes_.last();
}

void SharedPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const
{
    if (element == PE_PanelButtonCommand && option) {
        const bool drawn = drawWithSharedPalette<QStyleOptionButton>(
            option, shared(option->palette), [&](const QStyleOption* copy) {
                QProxyStyle::drawPrimitive(element, copy, painter, widget);
            });
        if (drawn)
            return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SharedPaletteStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex* option, QPainter* painter,
                                            const QWidget* widget) const
{
    const auto draw = [&](const QStyleOption* copy) {
        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(copy),
                                        painter, widget);
    };
    bool drawn = false;
    // The null check must come first, as option->palette is read before the helper runs.
    if (control == CC_ScrollBar && option)
        drawn = drawWithSharedPalette<QStyleOptionSlider>(option, shared(option->palette), draw);
    else if (control == CC_ComboBox && option)
        drawn = drawWithSharedPalette<QStyleOptionComboBox>(option, shared(option->palette), draw);
    if (!drawn)
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}
