#include "PlatformChoice.h"

#include "ui/desktop/X11.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// The compositor's socket, where libwayland looks for it: WAYLAND_DISPLAY as a path, or as a name
// in XDG_RUNTIME_DIR.
QByteArray waylandSocketPath(const QByteArray& display)
{
    if (display.startsWith('/'))
        return display;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QByteArray() : runtime + '/' + display;
}

bool waylandDisplayAnswers(const QByteArray& display)
{
    const QByteArray path = waylandSocketPath(display);
    sockaddr_un address{};
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

QByteArray described(const char* variable, const QByteArray& value, const char* whenSet)
{
    if (value.isEmpty())
        return QByteArray(variable) + " is not set";
    return QByteArray(variable) + '=' + value + ' ' + whenSet;
}

} // namespace

bool choosePlatform(bool platformNamed)
{
    if (platformNamed || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    const QByteArray x = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const bool waylandAnswers = !wayland.isEmpty() && waylandDisplayAnswers(wayland);
    // Beside a Wayland display Qt tries X first and gives way when it cannot connect; alone, the X
    // display is asked first, so that a dead one is reported rather than ending in Qt's abort.
    // Built without X11, the program cannot ask it and leaves the display to Qt.
    const std::optional<bool> xAnswers = x.isEmpty() || waylandAnswers
        ? std::optional<bool>(!x.isEmpty())
        : x11::displayAnswers(x);
    if (!xAnswers)
        return true;
    if (*xAnswers) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
        return true;
    }
    if (waylandAnswers) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("wayland"));
        return true;
    }
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray waylandWhere = wayland.startsWith('/') ? QByteArray("does not answer")
        : runtime.isEmpty() ? QByteArray("is set, but XDG_RUNTIME_DIR is not")
                            : "does not answer in XDG_RUNTIME_DIR=" + runtime;
    std::fprintf(stderr,
                 "lumex: Lumex needs a graphical desktop, and none can be reached: %s, %s, and "
                 "QT_QPA_PLATFORM names no platform.\n",
                 described("DISPLAY", x, "does not answer").constData(),
                 described("WAYLAND_DISPLAY", wayland, waylandWhere.constData()).constData());
    return false;
}
