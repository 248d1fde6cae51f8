#include "ui/desktop/WaylandStacking.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// The compositor learns the transient parent when the window's surface is made, at every showing
// (a change of window flags, On Top, makes a new one). The window handle exists from the first
// showing on, and the background may have closed since: so it is set on every Show.
class TransientOnShow : public QObject {
public:
    TransientOnShow(QWidget* window, QWidget* background)
        : QObject(window)
        , background_(background)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        QWindow* window = static_cast<QWidget*>(watched)->windowHandle();
        const bool backgroundOpen = background_ && background_->isVisible();
        if (window)
            window->setTransientParent(backgroundOpen ? background_->windowHandle() : nullptr);
        return false;
    }

private:
    QPointer<QWidget> background_;
};

} // namespace

void keepInFrontOf(QWidget* window, QWidget* background)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        new TransientOnShow(window, background);
}
