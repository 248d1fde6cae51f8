#pragma once

#include <QFont>
#include <QRect>

// Window designs are laid out in twips; one logical pixel is 15 twips. Qt scales logical pixels
// on high-DPI screens.
namespace design {

int px(int twips);
QRect rect(int left, int top, int width, int height);

// A font as the designs name it; see installFontSubstitutions.
struct Font {
    const char* family = "MS Sans Serif";
    qreal points = 8.25;
    bool bold = false;
    bool italic = false;
};
QFont font(const Font& font);
QFont font(const char* family, qreal pointSize, bool bold = false, bool italic = false);
// Maps the Windows font names of the designs to metric-compatible faces, Liberation first.
void installFontSubstitutions();

} // namespace design
