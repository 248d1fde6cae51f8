#include "ui/program/PlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>

void choosePlatform()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    // Qt tries the platforms in turn; xcb gives way when it cannot connect to the display.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}
