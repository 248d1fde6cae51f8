#pragma once

#include "ui/look/PictureKeepingStyle.h"

// Fusion as the designs' controls are drawn: faces in their design colours and pictures shared per
// set of colours (PictureKeepingStyle), and a focus ring on every control that has the keyboard focus
// (boxes, buttons, drop-down lists, labels and read-only boxes that take the focus).
class ClassicStyle : public PictureKeepingStyle {
    Q_OBJECT
public:
    ClassicStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};
