/*
 * Swaps a push button's icon as the mouse enters and leaves, then passes the event on to
 * QPushButton.
 */
#include "ui/widgets/AnimatedButton.h"

#include "ui/look/Pictures.h"

AnimatedButton::AnimatedButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setIcon(pictures::icon(pictures::NotebookAndPen));
    // Set once, so both pictures are asked for at the same size.
    setIconSize(QSize(24, 24));
}

void AnimatedButton::enterEvent(QEnterEvent* event)
{
    setIcon(pictures::icon(pictures::PointingHand));
    QPushButton::enterEvent(event);
}

void AnimatedButton::leaveEvent(QEvent* event)
{
    setIcon(pictures::icon(pictures::NotebookAndPen));
    QPushButton::leaveEvent(event);
}
