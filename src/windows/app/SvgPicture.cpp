/*
 * Paints an SVG over the whole widget and reports a left click released inside it. The renderer
 * belongs to the cache in pictures and is shared by pictures of the same resource, so this class
 * never deletes it.
 */
#include "SvgPicture.h"

#include "Pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

SvgPicture::SvgPicture(const QString& objectName, const QString& resource, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    // Sets renderer_ before the first painting, which uses it unchecked.
    setPicture(resource);
}

void SvgPicture::setPicture(const QString& resource)
{
    resource_ = resource;
    renderer_ = &pictures::renderer(resource);
    update();
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    renderer_->render(&painter, QRectF(rect()));
}

void SvgPicture::mouseReleaseEvent(QMouseEvent* event)
{
    // A release after dragging off the picture does not count.
    const bool clickedHere =
        event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
    // Last: the click may close the window that holds this picture.
    if (clickedHere)
        emit clicked();
}
