#include "Pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace pictures {

QString emblemFrame(int frame)
{
    return QStringLiteral(":/pictures/emblem-%1.svg").arg(frame + 1);
}

QPixmap pixmap(const QString& resource, QSize logicalSize, qreal devicePixelRatio)
{
    QPixmap result(logicalSize * devicePixelRatio);
    result.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&result);
    renderer.render(&painter);
    painter.end();
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

QIcon icon(const QString& resource)
{
    QIcon result;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        result.addPixmap(pixmap(resource, QSize(size, size), 1.0));
    return result;
}

} // namespace pictures
