#pragma once

#include <QColor>

#include <optional>

class QWidget;

namespace design {

// Everything in the area takes the colours of the designs: where a design gives no colour, the
// classic light ones (black text), whatever the desktop's colour scheme, so that no text is left in
// the scheme's colour on a background the design paints. Menus and message boxes, which the
// designs leave to the desktop, are windows of their own and keep its colours.
void useDesignColours(QWidget* area);
// Sets a control's text and background colours in one palette change; a colour left out stays.
void setColours(QWidget* widget, std::optional<QColor> text, std::optional<QColor> background);
void setBackground(QWidget* widget, const QColor& colour);

} // namespace design
