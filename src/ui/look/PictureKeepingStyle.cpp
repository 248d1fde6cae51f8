/*
 * Paints scroll bars from stored pictures and hands out standard icons from a table, passing other
 * complex controls on to the palette-sharing style. A scroll bar is looked up in Qt's pixmap cache
 * by a key made from its look; on a miss it is painted into a new pixmap, which is stored and then
 * drawn. The icons are held by the style itself, so they last as long as it does.
 */
#include "ui/look/PictureKeepingStyle.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>

PictureKeepingStyle::PictureKeepingStyle(const QString& baseStyle)
    : PaletteSharingStyle(baseStyle)
{
}

void PictureKeepingStyle::drawComplexControl(ComplexControl control,
                                             const QStyleOptionComplex* option, QPainter* painter,
                                             const QWidget* widget) const
{
    if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        slider && control == CC_ScrollBar) {
        drawScrollBar(*slider, painter, widget);
        return;
    }
    PaletteSharingStyle::drawComplexControl(control, option, painter, widget);
}

void PictureKeepingStyle::drawScrollBar(const QStyleOptionSlider& option, QPainter* painter,
                                       const QWidget* widget) const
{
    QStyleOptionSlider atOrigin = option;
    // Equal palettes get the one stored palette, so the cache key used below is the same for bars
    // of the same colours. With the corner moved to (0, 0), bars that differ only in position
    // share a picture.
    atOrigin.palette = shared(option.palette);
    atOrigin.rect.moveTo(0, 0);
    const qreal pixelRatio = painter->device()->devicePixelRatioF();
    // Everything the picture depends on: its size and pixels, its colours, and the bar's state.
    const QString key = QString::asprintf(
        "lumex-scrollbar-%dx%d@%g-%lld-%d-%d-%d-%d-%d-%d-%d-%d-%d-%d-%d", atOrigin.rect.width(),
        atOrigin.rect.height(), pixelRatio, atOrigin.palette.cacheKey(), int(atOrigin.state),
        int(atOrigin.subControls), int(atOrigin.activeSubControls), int(atOrigin.orientation),
        int(atOrigin.direction), atOrigin.minimum, atOrigin.maximum, atOrigin.sliderPosition,
        atOrigin.pageStep, int(atOrigin.upsideDown), int(atOrigin.sliderValue));
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        // The pixmap is sized in device pixels: a 16 by 200 bar at ratio 1.5 takes 24 by 300,
        // while the style still draws in 16 by 200.
        picture = QPixmap(atOrigin.rect.size() * pixelRatio);
        picture.setDevicePixelRatio(pixelRatio);
        picture.fill(Qt::transparent);
        QPainter picturePainter(&picture);
        QProxyStyle::drawComplexControl(CC_ScrollBar, &atOrigin, &picturePainter, widget);
        // Painting ends before the insert, since a pixmap still being painted on cannot share its
        // data with the cache's copy.
        picturePainter.end();
        QPixmapCache::insert(key, picture);
    }
    painter->drawPixmap(option.rect.topLeft(), picture);
}

QIcon PictureKeepingStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                       const QWidget* widget) const
{
    // An icon asked for with an option may depend on it; without one, only on the direction.
    if (option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    const QPair<int, int> key{int(standardIcon), int(QGuiApplication::layoutDirection())};
    auto icon = standardIcons_.constFind(key);
    if (icon == standardIcons_.cend())
        icon = standardIcons_.insert(key, QProxyStyle::standardIcon(standardIcon, option, widget));
    return *icon;
}
