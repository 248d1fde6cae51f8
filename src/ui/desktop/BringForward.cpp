/*
 * Clears only the minimised bit, so a maximised window returns maximised, then shows, raises and
 * activates it.
 */
#include "ui/desktop/BringForward.h"

#include <QWidget>

void bringForward(QWidget* window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
