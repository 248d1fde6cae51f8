/*
 * Takes the palette from a temporary Fusion style on the first call and keeps it for later ones.
 */
#include "ui/look/ClassicPalette.h"

#include <QStyle>
#include <QStyleFactory>

#include <memory>

const QPalette& classicPalette()
{
    static const QPalette palette = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return fusion->standardPalette();
    }();
    return palette;
}
