#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleOptionSlider>

// The platform's style, except that the pictures it caches of button faces, scroll bars and
// drop-down lists are keyed by the colours they are drawn in. The style keys them by the palette's
// cache key, which is new for every widget whose window has a colour of its own, so each opening
// of a window would add its pictures to Qt's pixmap cache again; with the same colours they are
// now drawn once per program.
//
// Two more pictures are kept: the standard icons (every menu bar asks for one as it is built, and
// the style would read it from its image files each time), and each scroll bar as last drawn. The
// style fills a tall scroll bar's gradients on a thread pool; handing those fills over costs more
// than the fills themselves, and a history box's scroll bar looks the same at every opening.
class SharedPaletteStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps the style of the given name.
    explicit SharedPaletteStyle(const QString& baseStyle);

    // Wraps the application's style, once.
    static void install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;

private:
    void drawScrollBar(const QStyleOptionSlider& option, QPainter* painter,
                       const QWidget* widget) const;

    // The palette built first with these colours: its cache key stands for them.
    const QPalette& shared(const QPalette& palette) const;

    mutable QList<QPalette> palettes_;
    mutable QHash<QPair<int, int>, QIcon> standardIcons_;
};
