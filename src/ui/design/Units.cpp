#include "ui/design/Units.h"

#include <QStringList>

#include <cmath>

namespace design {

int px(int twips)
{
    return int(std::lround(twips / 15.0));
}

QRect rect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

QFont font(const Font& font)
{
    return design::font(font.family, font.points, font.bold, font.italic);
}

QFont font(const char* family, qreal pointSize, bool bold, bool italic)
{
    QFont result{QString::fromLatin1(family)};
    result.setPointSizeF(pointSize);
    result.setBold(bold);
    result.setItalic(italic);
    return result;
}

void installFontSubstitutions()
{
    // Faces of the same widths, in order: the Liberation fonts, then the other metric clones that
    // Debian packages. Where none is installed, the texts shrink to fit their controls.
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                           QStringLiteral("Nimbus Sans")};
    const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                            QStringLiteral("Nimbus Roman")};
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), serif);
    QFont::insertSubstitutions(QStringLiteral("MS Serif"), serif);
}

} // namespace design
