#include "ui/widgets/SvgPicture.h"

#include "ui/look/FocusRing.h"
#include "ui/look/Pictures.h"
#include "ui/look/Zoom.h"

#include <QPainter>
#include <QSvgRenderer>

SvgPicture::SvgPicture(const QString& objectName, const QString& resource, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(objectName);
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
    // A picture that acts as a button shows the keyboard focus as every control does.
    if (hasFocus())
        drawFocusRing(&painter, rect(), shownZoom(this));
}
