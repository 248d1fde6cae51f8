/*
 * Builds icons and SVG renderers on first request and keeps them by resource path for later
 * callers.
 */
#include "Pictures.h"

#include <QHash>
#include <QSvgRenderer>

#include <memory>
#include <unordered_map>

namespace pictures {

QString emblemFrame(int frame)
{
    // Frames count from 0 but the files from 1: frame 0 is emblem-1.svg.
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

QSvgRenderer& renderer(const QString& resource)
{
    static std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    // A new path gets a null entry here, filled below. The renderer lives on the heap, so pointers
    // to it stay valid as the map grows.
    std::unique_ptr<QSvgRenderer>& renderer = renderers[resource];
    if (!renderer)
        renderer = std::make_unique<QSvgRenderer>(resource);
    return *renderer;
}

} // namespace pictures
