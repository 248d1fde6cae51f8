#include "ui/widgets/ClickablePicture.h"

#include <QMouseEvent>

void ClickablePicture::click()
{
    emit clicked();
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clickedHere =
        event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    SvgPicture::mouseReleaseEvent(event);
    // Last: the click may close the window that holds this picture.
    if (clickedHere)
        click();
}
