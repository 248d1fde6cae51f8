#pragma once

#include <QColor>

#include <optional>

class QWidget;

namespace design {

// Sets a control's text and background colours in one palette change; a colour left out stays.
// Where the desktop asks for high contrast, the control keeps the desktop's colours.
void setColours(QWidget* widget, std::optional<QColor> text, std::optional<QColor> background);
void setBackground(QWidget* widget, const QColor& colour);

} // namespace design
