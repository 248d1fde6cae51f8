/*
 * Names the pictures of a window that are not drawn at the full resolution of the screen. Icons
 * are judged by the size of the pixmap they yield, an SvgPicture by comparing its pixels on the
 * window with a fresh rendering of its SVG. The second check hides and shows the picture, so it
 * works on the live window and may move the focus for a moment.
 */
#include "PictureSharpness.h"

#include "ui/look/FocusRing.h"
#include "ui/look/Zoom.h"
#include "ui/widgets/SvgPicture.h"

#include <QAbstractButton>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

namespace {

bool iconIsSharp(const QIcon& icon, QSize logicalSize, qreal devicePixelRatio)
{
    const QPixmap shown = icon.pixmap(logicalSize, devicePixelRatio);
    // QIcon may give a smaller pixmap than asked for. At ratio 2 an icon of 16 by 16 must give 32
    // by 32 pixels.
    return shown.size() == logicalSize * devicePixelRatio;
}

QImage grabbed(QWidget* parent, const QRect& area)
{
    return parent->grab(area).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Share of the pixels whose colour differs by more than a rounding step in any channel.
double differingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1.0;
    constexpr int step = 8;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = lineA[x];
            const QRgb q = lineB[x];
            if (qAbs(qRed(p) - qRed(q)) > step || qAbs(qGreen(p) - qGreen(q)) > step
                || qAbs(qBlue(p) - qBlue(q)) > step)
                ++differing;
        }
    }
    return double(differing) / (qint64(a.width()) * a.height());
}

bool pictureIsSharp(SvgPicture* picture)
{
    QWidget* parent = picture->parentWidget();
    const QRect area = picture->geometry();
    const bool focused = picture->hasFocus();
    // What lies behind the picture is grabbed first, so that transparent parts of the SVG compare
    // equal.
    picture->hide();
    QImage expected = grabbed(parent, area);
    picture->show();
    // Hidden, the picture gave the focus away.
    if (focused)
        picture->setFocus();
    QImage shown = grabbed(parent, area);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        // The grabbed image keeps its device pixel ratio, so the painter takes logical sizes and
        // still draws at full resolution.
        QSvgRenderer(picture->picture()).render(&painter, QRectF(QPointF(0, 0), area.size()));
    }
    if (shown.size() != area.size() * picture->devicePixelRatioF())
        return false;
    // The focus ring stands over the picture's edge.
    if (focused) {
        // Rounding up also drops a partly covered pixel: a ring of 1.5 at ratio 1.5 is 2.25, so 3
        // pixels go from each side.
        const int ring = qCeil(focusRingWidth(shownZoom(picture)) * picture->devicePixelRatioF());
        const QRect inside = shown.rect().adjusted(ring, ring, -ring, -ring);
        shown = shown.copy(inside);
        expected = expected.copy(inside);
    }
    // Of 100 by 100 pixels, 199 may differ; 200 fail.
    return differingShare(shown, expected) < 0.02;
}

} // namespace

QStringList blurredPictures(QWidget* window)
{
    QStringList blurred;
    const qreal ratio = window->devicePixelRatioF();
    for (const int size : {16, 32, 48})
        if (!iconIsSharp(window->windowIcon(), QSize(size, size), ratio)) {
            blurred << window->objectName();
            // One blurred size is enough, and the window is named once.
            break;
        }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->icon().isNull()
            && !iconIsSharp(button->icon(), button->iconSize(), ratio))
            blurred << button->objectName();
    for (SvgPicture* picture : window->findChildren<SvgPicture*>())
        if (picture->isVisible() && !pictureIsSharp(picture))
            blurred << picture->objectName();
    return blurred;
}
