#include "BackgroundWindow.h"

#include "Pictures.h"
#include "WindowDesign.h"

BackgroundWindow::BackgroundWindow()
{
    setObjectName(QStringLiteral("hatter"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   L U M E X  !"));
    setWindowIcon(pictures::icon(pictures::WindowIcon));
    design::setBackground(this, QColor(0xE0, 0xE0, 0xE0));
}
