/*
 * Builds a dark palette in two layers: colours for every group first, then greyer text for
 * disabled widgets.
 */
#include "DarkPalette.h"

QPalette darkDesktopPalette()
{
    const QColor window(0x2A, 0x2E, 0x32);
    const QColor button(0x31, 0x36, 0x3B);
    const QColor base(0x1B, 0x1E, 0x20);
    const QColor text(0xFC, 0xFC, 0xFC);
    // The arguments are window text, button, light, dark, mid, text, bright text, base and window,
    // in that order; swapping two would still compile.
    QPalette palette(text, button, button.lighter(130), button.darker(130), button.darker(110),
                     text, text, base, window);
    palette.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    palette.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0xA1, 0xA9, 0xB1));
    palette.setColor(QPalette::Link, QColor(0x1D, 0x99, 0xF3));
    const QColor disabledText(0x6E, 0x71, 0x73);
    // The constructor gave the Disabled group the bright text as well, so these three roles are
    // overwritten after it.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}
