/*
 * Resizes a finished window and its controls together as the zoom of the run or the room on the
 * screen changes. The constructor records the places the design gives, and every later pass
 * computes from those records, not from the current geometry, so rounding errors do not build up
 * over repeated zooming. A pass starts from the change signal of the run's zoom, or from a window
 * event that finds the window's frame margins changed. Both ways end in the same routine, which
 * picks a zoom that fits, places the controls, fixes the window's size and updates the zoom
 * actions.
 */
#include "ui/design/WindowZoom.h"

#include "ui/desktop/HandlerGuard.h"
#include "ui/desktop/WindowPlacement.h"
#include "ui/look/Zoom.h"
#include "ui/widgets/FittedText.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace design {

namespace {

int scaled(int length, qreal zoom)
{
    return int(std::lround(length * zoom));
}

// Edges are scaled, not sizes, so that controls that touch in the design still touch.
QRect scaled(const QRect& rect, qreal zoom)
{
    // Uses left + width, as QRect::right() is one less. At zoom 1.5, controls 3 wide at 0 and 3
    // get edges 0, 5 and 9, so widths 5 and 4; scaling each width to 5 would make the second end
    // at 10.
    const int left = scaled(rect.left(), zoom);
    const int top = scaled(rect.top(), zoom);
    return QRect(left, top, scaled(rect.left() + rect.width(), zoom) - left,
                 scaled(rect.top() + rect.height(), zoom) - top);
}

// A control of the design, as the design places it.
struct Place {
    // Becomes null if the control is deleted before the window; apply() then skips the entry.
    QPointer<QWidget> control;
    QRect rect;
    int lineWidth = 0;
    int midLineWidth = 0;
    // Stays invalid, as QSize is by default, unless the control is a button with an icon; apply()
    // relies on that for its cast.
    QSize iconSize;
};

// Controls hold others only where the design puts controls on a panel; the parts of a list or a
// box are placed by the control itself.
bool holdsDesignControls(const QWidget* widget)
{
    // A cast would accept every subclass of QWidget or QFrame, so these two are matched by exact
    // class; labels of derived classes do count.
    return qobject_cast<const QLabel*>(widget) || widget->metaObject() == &QWidget::staticMetaObject
           || widget->metaObject() == &QFrame::staticMetaObject;
}

// A child of its window, so it is deleted with it; the placement is held by reference and must
// outlive it.
class WindowZoom : public QObject {
public:
    WindowZoom(QWidget* window, WindowPlacement& placement, QMenu* items)
        : QObject(window)
        , window_(window)
        , placement_(placement)
    {
        auto* mainWindow = qobject_cast<QMainWindow*>(window);
        client_ = mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget() : window;
        // Size and places must be read before the first apply(), which overwrites them on the
        // widgets. The actions must exist by then too, as showState() uses them.
        designSize_ = client_->size();
        record(client_);
        buildItems(items);
        window->installEventFilter(this);
        connect(&Zoom::run(), &Zoom::changed, this, [this] { guarded([this] { followTheRun(); }); });
        apply();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Once the window manager has framed the window, the room for it is known exactly.
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)
            && window_->isVisible() && placement_.frameOf(window_) != frame_) {
            // Centres again only if the new frame altered the size, so a window keeps its position
            // otherwise.
            const QSize before = window_->size();
            apply();
            if (window_->size() != before)
                placement_.CenterForm(window_);
        }
        return false;
    }

private:
    // Geometry is relative to the parent, so controls on a panel are recorded and scaled in the
    // panel's own coordinates.
    void record(QWidget* container)
    {
        for (QObject* child : container->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            // Child windows, such as menus and dialogs, are not part of the layout.
            if (!control || control->isWindow())
                continue;
            Place place{control, control->geometry()};
            if (auto* label = qobject_cast<QLabel*>(control)) {
                place.lineWidth = label->lineWidth();
                place.midLineWidth = label->midLineWidth();
            }
            if (auto* button = qobject_cast<QAbstractButton*>(control); button && !button->icon().isNull())
                place.iconSize = button->iconSize();
            places_.append(place);
            keepTextZoomed(control);
            if (holdsDesignControls(control))
                record(control);
        }
    }

    void buildItems(QMenu* items)
    {
        const auto item = [&](const char* name, const QString& text, QList<QKeySequence> keys,
                              void (Zoom::*change)()) {
            auto* action = new QAction(text, window_);
            action->setObjectName(QLatin1String(name));
            action->setShortcuts(keys);
            connectGuarded(action, &QAction::triggered, this, [change] { (Zoom::run().*change)(); });
            // A shortcut works only while its action belongs to a widget, so without a menu the
            // window itself takes the action.
            if (items)
                items->addAction(action);
            else
                window_->addAction(action);
            return action;
        };
        if (items)
            items->addSeparator();
        zoomIn_ = item("mnuZoomIn", QStringLiteral("Zoom &In"),
                       // "+" is a shifted key on many layouts; where the platform keeps Shift
                       // in the key, Ctrl+Shift++ is that same key.
                       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
                        QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))},
                       &Zoom::zoomIn);
        zoomOut_ = item("mnuZoomOut", QStringLiteral("Zoom &Out"),
                        {QKeySequence(Qt::CTRL | Qt::Key_Minus),
                         QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))},
                        &Zoom::zoomOut);
        actualSize_ = item("mnuActualSize", QStringLiteral("&Actual Size"),
                           {QKeySequence(Qt::CTRL | Qt::Key_0),
                            QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0))},
                           &Zoom::actualSize);
    }

    void followTheRun()
    {
        const QSize before = window_->size();
        apply();
        if (window_->isVisible() && window_->size() != before)
            placement_.CenterForm(window_);
    }

    // The client's design size leaves out the menu bar, so its height is taken from the room and
    // added back to the window's height.
    int menuHeight() const
    {
        auto* mainWindow = qobject_cast<QMainWindow*>(window_);
        return mainWindow && mainWindow->menuWidget() ? mainWindow->menuWidget()->sizeHint().height() : 0;
    }

    // The run's zoom, or the largest that lets the window stand whole on its screen, in hundredths.
    qreal fittingZoom() const
    {
        const QSize room = placement_.room(window_);
        const qreal across = qreal(room.width()) / designSize_.width();
        const qreal down = qreal(room.height() - menuHeight()) / designSize_.height();
        // Rounds down so that the result still fits: a room of 1000 by 700 with a menu of 20 and a
        // design of 800 by 600 gives 1.25 across and 1.133 down, hence 1.13. The lower bound of
        // 0.1 wins even where that is too large for the room.
        const qreal fits = std::floor(std::min(across, down) * 100) / 100;
        return std::max(0.1, std::min(Zoom::run().factor(), fits));
    }

    void apply()
    {
        // Stored before any resizing: setFixedSize() can send a Resize event into eventFilter(),
        // which would start another pass if the old margins were still here.
        frame_ = placement_.frameOf(window_);
        const qreal zoom = fittingZoom();
        setShownZoom(window_, zoom);
        for (const Place& place : std::as_const(places_)) {
            if (!place.control)
                continue;
            place.control->setGeometry(scaled(place.rect, zoom));
            if (auto* label = qobject_cast<QLabel*>(place.control.data()); label && place.lineWidth > 0) {
                // A frame line keeps at least one pixel, as a width of 1 at zoom 0.4 would round
                // to 0 and vanish.
                label->setLineWidth(std::max(1, scaled(place.lineWidth, zoom)));
                label->setMidLineWidth(scaled(place.midLineWidth, zoom));
            }
            if (place.iconSize.isValid())
                static_cast<QAbstractButton*>(place.control.data())
                    ->setIconSize(QSize(scaled(place.iconSize.width(), zoom), scaled(place.iconSize.height(), zoom)));
        }
        const QSize size(scaled(designSize_.width(), zoom), scaled(designSize_.height(), zoom));
        if (client_ != window_) {
            client_->setFixedSize(size);
            window_->setFixedSize(size.width(), size.height() + menuHeight());
        } else {
            window_->setFixedSize(size);
        }
        showState(zoom);
    }

    void showState(qreal zoom)
    {
        const qreal run = Zoom::run().factor();
        const bool limited = zoom < run;
        const QString state =
            limited ? QStringLiteral("Shown at %1 %, the largest size that fits the screen")
                    : QStringLiteral("Shown at %1 %");
        for (QAction* action : {zoomIn_, zoomOut_, actualSize_})
            action->setStatusTip(state.arg(std::lround(zoom * 100)));
        // While the screen sets the limit, a higher run zoom would not enlarge this window.
        // Zooming out goes by the run's zoom, so the shown size stays the same until that falls
        // below what fits.
        zoomIn_->setEnabled(!limited && run < Zoom::Largest);
        zoomOut_->setEnabled(run > Zoom::Smallest);
        actualSize_->setEnabled(run != Zoom::Smallest);
    }

    QWidget* window_;
    QWidget* client_ = nullptr;
    WindowPlacement& placement_;
    QSize designSize_;
    QList<Place> places_;
    QMargins frame_;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* actualSize_ = nullptr;
};

} // namespace

void zoomWithTheRun(QWidget* window, WindowPlacement& placement, QMenu* items)
{
    new WindowZoom(window, placement, items);
}

} // namespace design
