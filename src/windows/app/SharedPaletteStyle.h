#pragma once

#include <QProxyStyle>

// The platform's style, except that the pictures it caches of button faces, scroll bars and
// drop-down lists are keyed by the colours they are drawn in. The style keys them by the palette's
// cache key, which is new for every widget whose window has a colour of its own, so each opening
// of a window would add its pictures to Qt's pixmap cache again; with the same colours they are
// now drawn once per program.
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

private:
    // The palette built first with these colours: its cache key stands for them.
    const QPalette& shared(const QPalette& palette) const;

    mutable QList<QPalette> palettes_;
};
