#pragma once

#include "ui/look/PaletteSharingStyle.h"

#include <QHash>
#include <QIcon>
#include <QStyleOptionSlider>

// The palette-sharing style, keeping two more pictures: the standard icons (every menu bar asks
// for one as it is built, and the style would read it from its image files each time), and each
// scroll bar as last drawn. The style fills a tall scroll bar's gradients on a thread pool; handing
// those fills over costs more than the fills themselves, and a history box's scroll bar looks the
// same at every opening.
class PictureKeepingStyle : public PaletteSharingStyle {
    Q_OBJECT
public:
    explicit PictureKeepingStyle(const QString& baseStyle);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;

private:
    void drawScrollBar(const QStyleOptionSlider& option, QPainter* painter,
                       const QWidget* widget) const;

    mutable QHash<QPair<int, int>, QIcon> standardIcons_;
};
