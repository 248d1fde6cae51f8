#pragma once

class QFont;
class QWidget;

// Keeps the text of a label, button or box whole in the room its design gives it. The
// designs were drawn for fonts of set widths; where the installed fonts have no face of those
// widths, a fallback face may be wider. Before each painting, a text that does not fit at the
// font the program gave the control shrinks by half points until it fits, and takes that font
// again once it fits in it. The font grows and shrinks with the zoom of the control's window.
void keepTextWhole(QWidget* control);
// The font of a control whose text scrolls (a history, a list) only follows the zoom.
void keepTextZoomed(QWidget* control);

// Whether the text of a label, button or one-line box fits the room of the control at `font`: the
// one rule by which a text is kept whole, and by which a text counts as cut off. Any other
// control, and an empty text, fits.
bool textFitsAt(const QWidget& control, const QFont& font);
