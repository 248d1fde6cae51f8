#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures are SVG resources, drawn at the screen's pixel density so that they
// stay sharp at any scale.
namespace pictures {

inline const QString WindowIcon = QStringLiteral(":/pictures/lumex.svg");
inline const QString NotebookAndPen = QStringLiteral(":/pictures/notebook-pen.svg");
inline const QString PointingHand = QStringLiteral(":/pictures/pointing-hand.svg");
inline const QString SmallNotebook = QStringLiteral(":/pictures/small-notebook.svg");
QString emblemFrame(int frame); // frames 0, 1, 2

QIcon icon(const QString& resource);
QPixmap pixmap(const QString& resource, QSize logicalSize, qreal devicePixelRatio);

} // namespace pictures
