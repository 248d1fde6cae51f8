#pragma once

#include <QProxyStyle>

// A style whose pictures of button faces and drop-down lists are keyed by the colours they are
// drawn in. The style keys them by the palette's cache key, which is new for every widget whose
// window has a colour of its own, so each opening of a window would add its pictures to Qt's pixmap
// cache again; with the same colours they are now drawn once per program. A face in a design
// colour is flat, in that colour.
class PaletteSharingStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps the style of the given name.
    explicit PaletteSharingStyle(const QString& baseStyle);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;

protected:
    // The palette built first with these colours: its cache key stands for them.
    const QPalette& shared(const QPalette& palette) const;

private:
    mutable QList<QPalette> palettes_;
};
