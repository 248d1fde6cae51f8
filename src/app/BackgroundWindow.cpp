/*
 * Gives a plain top-level window its name, title and light grey background.
 */
#include "BackgroundWindow.h"

#include "WindowDesign.h"

BackgroundWindow::BackgroundWindow()
{
    design::setUpWindow(this, "hatter", Qt::Window);
    setWindowTitle(QStringLiteral("   L U M E X  !"));
    design::setBackground(this, QColor(0xE0, 0xE0, 0xE0));
}
