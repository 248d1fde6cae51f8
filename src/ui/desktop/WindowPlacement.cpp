#include "ui/desktop/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

bool isFramed(const QWidget* window)
{
    return window->frameGeometry() != window->geometry();
}

QMargins frameOf(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(),
            outer.right() - inner.right(), outer.bottom() - inner.bottom()};
}

const QScreen* screenOf(const QWidget* window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// Where the top left corner of the frame goes to centre the window with that frame: in the middle
// of the screen, moved as little as it takes to stand in its available area (beside panels and
// docks). A window larger than that area keeps its title bar and its left edge on the screen.
QPoint centredFramePosition(const QWidget* window, const QMargins& frame)
{
    const QScreen* screen = screenOf(window);
    const QRect area = screen->geometry();
    const QRect available = screen->availableGeometry();
    const QSize outer = window->size().grownBy(frame);
    const QPoint centred{area.left() + (area.width() - outer.width()) / 2,
                         area.top() + (area.height() - outer.height()) / 2};
    const auto within = [](int wanted, int first, int room, int length) {
        return std::max(first, std::min(wanted, first + room - length));
    };
    return {within(centred.x(), available.left(), available.width(), outer.width()),
            within(centred.y(), available.top(), available.height(), outer.height())};
}

constexpr const char* FrameWatcherName = "FrameWatcher";

} // namespace

// Centres a window again once the window manager has framed it, if its frame differs from the
// one it was placed with.
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget* window, WindowPlacement& placement)
        : QObject(window)
        , window_(window)
        , placement_(placement)
    {
        setObjectName(QLatin1String(FrameWatcherName));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)
            && window_->isVisible() && isFramed(window_)) {
            placement_.knownFrame_ = frameOf(window_);
            const QPoint wanted = centredFramePosition(window_, placement_.knownFrame_);
            window_->removeEventFilter(this);
            deleteLater();
            if (window_->pos() != wanted)
                window_->move(wanted);
        }
        return false;
    }

private:
    QWidget* window_;
    WindowPlacement& placement_;
};

void WindowPlacement::CenterForm(QWidget* window)
{
    if (window->isVisible() && isFramed(window)) {
        window->move(centredFramePosition(window, frameOf(window)));
        return;
    }
    // Qt places a window that is not shown yet by the top left corner of its frame.
    window->move(centredFramePosition(window, knownFrame_));
    if (!window->findChild<QObject*>(QLatin1String(FrameWatcherName), Qt::FindDirectChildrenOnly))
        new FrameWatcher(window, *this);
}

QMargins WindowPlacement::frameOf(const QWidget* window) const
{
    return isFramed(window) ? ::frameOf(window) : knownFrame_;
}

QSize WindowPlacement::room(const QWidget* window) const
{
    return screenOf(window)->availableGeometry().size().shrunkBy(frameOf(window));
}

void setStaysOnTop(QWidget* window, bool onTop)
{
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const bool wasVisible = window->isVisible();
    const QPoint position = window->pos();
    // Changing the flags of a shown window hides it; show it again where it was.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible) {
        window->move(position);
        window->show();
    }
}
