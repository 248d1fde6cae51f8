#pragma once

#include <QObject>

class QFont;
class QWidget;

// How large the program shows its windows: one zoom for the whole run, in steps of a quarter from
// the designs' own size to twice it. A window shows at the run's zoom unless the screen is too
// small for it; then at the largest zoom that fits, below the designs' size if it must.
class Zoom : public QObject {
    Q_OBJECT
public:
    static constexpr qreal Smallest = 1.0;
    static constexpr qreal Largest = 2.0;
    static constexpr qreal Step = 0.25;

    // The zoom of the run.
    static Zoom& run();

    qreal factor() const { return factor_; }
    // A new run starts at the zoom the desktop's general font asks for.
    void startWithTheDesktop();
    void zoomIn();
    void zoomOut();
    void actualSize();

signals:
    void changed(qreal factor);

private:
    void set(qreal factor);

    qreal factor_ = 1.0;
};

// The zoom a desktop font asks for: the designs' size for a font of an ordinary size, and in
// proportion to a larger one, to the nearest step.
qreal zoomForDesktopFont(const QFont& font);

// The zoom a window shows at, which every control in it is drawn at: 1 until it is set.
qreal shownZoom(const QWidget* widget);
void setShownZoom(QWidget* window, qreal zoom);
