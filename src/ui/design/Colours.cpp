#include "ui/design/Colours.h"

#include <QAbstractScrollArea>
#include <QLineEdit>

namespace design {

void setColours(QWidget* widget, std::optional<QColor> text, std::optional<QColor> background)
{
    // One palette change for both: each change is sent to the widget and resolved again.
    QPalette palette = widget->palette();
    if (text) {
        palette.setColor(QPalette::WindowText, *text);
        palette.setColor(QPalette::ButtonText, *text);
        palette.setColor(QPalette::Text, *text);
    }
    if (background) {
        palette.setColor(QPalette::Window, *background);
        palette.setColor(QPalette::Button, *background);
        // Only a box's own background is its base; a window's colour must not reach the boxes
        // in it.
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget))
            palette.setColor(QPalette::Base, *background);
    }
    widget->setPalette(palette);
    if (background)
        widget->setAutoFillBackground(true);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    setColours(widget, std::nullopt, colour);
}

} // namespace design
