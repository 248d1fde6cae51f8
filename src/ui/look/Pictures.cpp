/*
 * Loads the SVG pictures on first request and keeps them in function-local statics, keyed by
 * resource path where there are several. The window icon is drawn through the same shared renderer
 * that widgets get from renderer().
 */
#include "ui/look/Pictures.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>
#include <unordered_map>

namespace pictures {

QString emblemFrame(int frame)
{
    return QStringLiteral(":/pictures/emblem-%1.svg").arg(frame + 1);
}

const QIcon& icon(const QString& resource)
{
    static QHash<QString, QIcon> icons;
    auto found = icons.find(resource);
    if (found == icons.end())
        found = icons.insert(resource, QIcon(resource));
    return *found;
}

const QIcon& windowIcon()
{
    static const QIcon rendered = [] {
        QIcon icon;
        for (const int side : {16, 32, 48, 64, 128}) {
            QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds uninitialised pixels, so it is cleared before the picture is
            // drawn over it.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer(WindowIcon).render(&painter);
            painter.end();
            icon.addPixmap(QPixmap::fromImage(image));
        }
        return icon;
    }();
    return rendered;
}

QSvgRenderer& renderer(const QString& resource)
{
    static std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    // The first request for a path inserts a null pointer, filled just below. The map owns the
    // renderer through that pointer, so its address stays the same when the map grows.
    std::unique_ptr<QSvgRenderer>& renderer = renderers[resource];
    if (!renderer)
        renderer = std::make_unique<QSvgRenderer>(resource);
    return *renderer;
}

} // namespace pictures
