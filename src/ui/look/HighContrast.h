#pragma once

class QColor;
class QPalette;

// Whether the learner's desktop asks for high contrast: a high-contrast style (Adwaita-HighContrast,
// -HighContrastInverse), a GTK theme named HighContrast..., GNOME's high-contrast setting, or a
// palette whose window and text are black and white. Read once, when first asked.
bool desktopAsksForHighContrast();

// The desktop's high-contrast colours, which the designs are drawn in then: the palette the desktop
// gave the program, or black on white where only a setting asked for high contrast.
const QPalette& highContrastPalette();

// A design colour a high-contrast scheme cannot show, which tells something beside its neighbours
// (white text on a strong face: a solved gap, a hint): shown there by an underline.
bool isStrongFace(const QColor& background);
