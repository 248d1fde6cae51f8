#include "ui/design/Colours.h"

#include "ui/look/HighContrast.h"

#include <QAbstractScrollArea>
#include <QLineEdit>

namespace design {

namespace {

// Where the desktop asks for high contrast, a control shows the desktop's colours, which its area
// already gives it; what a design tells by a strong face alone, it tells by an underline.
void showInDesktopColours(QWidget* widget, std::optional<QColor> background)
{
    if (!background)
        return;
    QFont font = widget->font();
    font.setUnderline(isStrongFace(*background));
    if (font != widget->font())
        widget->setFont(font);
    widget->setAutoFillBackground(true);
}

} // namespace

void setColours(QWidget* widget, std::optional<QColor> text, std::optional<QColor> background)
{
    if (desktopAsksForHighContrast()) {
        showInDesktopColours(widget, background);
        return;
    }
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
