#include "ui/look/Zoom.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Desktops set their general font at 9 to 11 points (Qt's own default is 12); the designs are
// drawn for that, and a larger font enlarges them in proportion to the largest ordinary one.
constexpr qreal OrdinaryLargestPoints = 11;

constexpr const char* ShownZoomProperty = "lumexShownZoom";

qreal pointsOf(const QFont& font)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96;
    return font.pixelSize() * 72.0 / dpi;
}

} // namespace

Zoom& Zoom::run()
{
    static Zoom zoom;
    return zoom;
}

void Zoom::startWithTheDesktop()
{
    set(zoomForDesktopFont(QApplication::font()));
}

void Zoom::zoomIn()
{
    set(factor_ + Step);
}

void Zoom::zoomOut()
{
    set(factor_ - Step);
}

void Zoom::actualSize()
{
    set(Smallest);
}

void Zoom::set(qreal factor)
{
    factor = std::clamp(factor, Smallest, Largest);
    if (factor == factor_)
        return;
    factor_ = factor;
    emit changed(factor_);
}

qreal zoomForDesktopFont(const QFont& font)
{
    const qreal points = pointsOf(font);
    const qreal steps = std::round((points / OrdinaryLargestPoints - Zoom::Smallest) / Zoom::Step);
    return std::clamp(Zoom::Smallest + steps * Zoom::Step, Zoom::Smallest, Zoom::Largest);
}

qreal shownZoom(const QWidget* widget)
{
    if (!widget)
        return 1.0;
    const QVariant zoom = widget->window()->property(ShownZoomProperty);
    return zoom.isValid() ? zoom.toReal() : 1.0;
}

void setShownZoom(QWidget* window, qreal zoom)
{
    window->setProperty(ShownZoomProperty, zoom);
}
