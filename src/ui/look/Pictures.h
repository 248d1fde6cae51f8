#pragma once

#include <QIcon>
#include <QString>

class QSvgRenderer;

// The program's pictures are SVG resources, drawn at the screen's pixel density so that they
// stay sharp at any scale. Each is loaded once per program and shared by every window that shows
// it: pictures built anew for each window would fill Qt's pixmap cache with copies under new keys.
namespace pictures {

inline const QString WindowIcon = QStringLiteral(":/pictures/lumex.svg");
inline const QString NotebookAndPen = QStringLiteral(":/pictures/notebook-pen.svg");
inline const QString PointingHand = QStringLiteral(":/pictures/pointing-hand.svg");
inline const QString SmallNotebook = QStringLiteral(":/pictures/small-notebook.svg");
QString emblemFrame(int frame); // frames 0, 1, 2

// Lumex's icon, as every window shows it: rendered once at the sizes a window system asks for.
// From a scalable icon, Qt would render those sizes again for every window it creates.
const QIcon& windowIcon();
// The picture as an icon of Qt's SVG icon engine, rendered at each size it is shown in.
const QIcon& icon(const QString& resource);
// The picture's renderer, for controls that draw it stretched to their size.
QSvgRenderer& renderer(const QString& resource);

} // namespace pictures
