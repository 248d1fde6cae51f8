#include "ui/design/Units.h"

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
    const QString sans = QStringLiteral("Liberation Sans");
    const QString serif = QStringLiteral("Liberation Serif");
    QFont::insertSubstitution(QStringLiteral("Arial"), sans);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), serif);
    QFont::insertSubstitution(QStringLiteral("MS Serif"), serif);
}

} // namespace design
