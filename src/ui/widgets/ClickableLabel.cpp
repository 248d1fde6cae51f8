#include "ui/widgets/ClickableLabel.h"

#include <QMouseEvent>

void ClickableLabel::click()
{
    emit clicked();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clickedHere =
        event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    QLabel::mouseReleaseEvent(event);
    // Last: the click may close the window that holds this label.
    if (clickedHere)
        click();
}
