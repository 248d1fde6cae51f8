#pragma once

#include "ui/design/Units.h"

// The one vocabulary of every window design.
namespace design {

// The kinds of control the designs use.
enum class Kind {
    Button,     // a push button; Enter presses it while it has the focus
    Label,      // a caption
    Panel,      // a raised 3-D panel with a caption
    AnswerBox,  // a one-line box whose key presses type Hungarian letters
    TextBox,    // a one-line box that takes key presses as they are
    History,    // a read-only box of several lines with a vertical scroll bar
    List,       // a drop-down list whose items can only be picked; the window adds the items
};

// How a control looks beyond its kind; flags combine with |.
enum Look : unsigned {
    Plain = 0,
    Centred = 1u << 0,
    RightAligned = 1u << 1,
    Bordered = 1u << 2,
    Wraps = 1u << 3,
    Hidden = 1u << 4,
};

// A colour as #RRGGBB, or none: the control keeps the colour of what lies behind it.
inline constexpr int NoColour = -1;
// A row that is no gap, and a row that is none of the window's named parts.
inline constexpr int NoGap = -1;
inline constexpr int NoPart = -1;

// One row of a design table, the one vocabulary of every window: the control's kind, name,
// caption (UTF-8), place and size in twips, font, colours and look. Indexed groups of like
// controls carry their index in the name: "Text1(3)". A gap of a gap text carries its index; a
// control its window works with carries its part, a value of the window's own enum of parts.
struct Row {
    Kind kind = Kind::Label;
    const char* name = "";
    const char* caption = "";
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Font font;
    int foreground = NoColour;
    int background = NoColour;
    unsigned look = Plain;
    // What a screen reader calls a control that has no caption of its own.
    const char* spokenName = "";
    int gap = NoGap;
    int part = NoPart;
};

} // namespace design
