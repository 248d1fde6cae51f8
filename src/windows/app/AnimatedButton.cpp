/*
 * Fetches a button's two icons once, at construction, and only swaps the kept copies as the mouse
 * enters and leaves; QPushButton still gets each event afterwards.
 */
#include "AnimatedButton.h"

#include "Pictures.h"

AnimatedButton::AnimatedButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
    , restingIcon_(pictures::icon(pictures::NotebookAndPen))
    , hoverIcon_(pictures::icon(pictures::PointingHand))
{
    setIcon(restingIcon_);
    setIconSize(QSize(24, 24));
}

void AnimatedButton::enterEvent(QEnterEvent* event)
{
    setIcon(hoverIcon_);
    QPushButton::enterEvent(event);
}

void AnimatedButton::leaveEvent(QEvent* event)
{
    setIcon(restingIcon_);
    QPushButton::leaveEvent(event);
}
