#include "ui/look/ClassicLook.h"

#include <QStyle>
#include <QStyleFactory>

#include <memory>

const QStyle& classicStyle()
{
    static const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return *fusion;
}

const QPalette& classicPalette()
{
    static const QPalette palette = classicStyle().standardPalette();
    return palette;
}
