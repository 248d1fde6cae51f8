#pragma once

#include "ui/gaptexts/GapTextDesign.h"
#include "logic/gaptexts/Gyak6Persons.h"

// The window of exercise 6, gyak6: a text about Karin whose person the learner picks from the
// list `Karin`. The pieces of the text are text boxes; the four that depend on the person show
// Karin's words as designed.
namespace gapdesign {

namespace gyak6 {

inline constexpr int RowHeight = 435;

constexpr Item fragment(const char* name, const char16_t* text, int left, int top, int width,
                        std::uint32_t background = SystemColour)
{
    return {name, Kind::FixedBox, text, left, top, width, RowHeight, "MS Serif", 13.5, true, false,
            SystemColour, background, Align::Centre, true};
}

constexpr Item gap(const char* name, int left, int top, int width)
{
    return {name, Kind::Gap, u"", left, top, width, RowHeight, "MS Serif", 12, true, false,
            0x000000, 0xFFC0C0, Align::Centre, true};
}

constexpr Item button(const char* name, const char16_t* caption, int left, int top)
{
    return {name, Kind::Button, caption, left, top, 1095, 495, "MS Sans Serif", 9.75, true, false,
            SystemColour, SystemColour, Align::Centre, true};
}

} // namespace gyak6

inline constexpr Window Gyak6Window = {"gyak6", 9210, 5880, 0xE0E0E0};

inline constexpr Frame Gyak6Frame = {
    {"Label4", Kind::Label, u"Go to exercise:", 4920, 120, 1935, 375, "Arial", 12, true, false,
     SystemColour, Transparent, Align::Centre, false},
    {"Command10", Kind::Button, u"&Char", 240, 4920, 735, 495, "MS Sans Serif", 9.75, true, false,
     SystemColour, SystemColour, Align::Centre, true},
    "Label3",
};

// The window's own controls, then the text row by row, each row left to right.
inline constexpr Item Gyak6Items[] = {
    gyak6::button("Command1", u"&Start", 0, 0),
    gyak6::button("Command4", u"Sol&ution", 1080, 0),
    gyak6::button("Command2", u"&Next", 3720, 4800),

    {"Label2(0)", Kind::Label, u"6. Put in the right suffixes.", 240, 840, 3735, 375, "Arial", 12,
     true, false, SystemColour, Transparent, Align::Left, false},
    // Its items are the persons' list texts, Karin chosen.
    {"Karin", Kind::List, Persons[0].item, 4680, 600, 1455, 420, "MS Sans Serif", 9.75, true,
     false, SystemColour, 0x00FF00, Align::Left, true},

    gyak6::fragment("Text2(0)", Persons[0].subject, 360, 1200, 855, 0x00FF00),
    gyak6::fragment("Text2(1)", Persons[0].girl, 1200, 1200, 1815),
    gyak6::gap("Text1(0)", 3000, 1200, 1335),
    gyak6::fragment("Text2(2)", Persons[0].notStudent, 4320, 1200, 2295),
    gyak6::gap("Text1(1)", 6600, 1200, 1215),
    gyak6::fragment("Text2(3)", u",  hanem", 7800, 1200, 1215),

    gyak6::fragment("Text2(4)", Persons[0].journalist, 360, 1920, 1455),
    gyak6::fragment("Text2(5)", u"Budapesten.  A Belvárosban", 1800, 1920, 3855),
    gyak6::gap("Text1(2)", 5640, 1920, 1215),
    gyak6::fragment("Text2(6)", u",  egy régi kis ", 6840, 1920, 1935),

    gyak6::fragment("Text2(7)", u"lakást", 360, 2640, 975),
    gyak6::gap("Text1(3)", 1320, 2640, 1335),
    gyak6::fragment("Text2(8)", u". Otthon is sokat", 2640, 2640, 2295),
    gyak6::gap("Text1(4)", 4920, 2640, 1575),
    gyak6::fragment("Text2(9)", u":", 6480, 2640, 375),
    gyak6::gap("Text1(5)", 6840, 2640, 1455),
    gyak6::fragment("Text2(10)", u",", 8280, 2640, 375),

    gyak6::gap("Text1(6)", 360, 3360, 1695),
    gyak6::fragment("Text2(11)", u",", 2040, 3360, 375),
    gyak6::gap("Text1(7)", 2400, 3360, 1335),
    gyak6::fragment("Text2(12)", u".  Nem", 3720, 3360, 975),
    gyak6::gap("Text1(8)", 4680, 3360, 1215),
    gyak6::fragment("Text2(13)", u"étterembe, otthon", 5880, 3360, 2535),

    gyak6::gap("Text1(9)", 360, 4080, 1695),
    gyak6::fragment("Text2(14)", u".", 2040, 4080, 375),
};

// The ten gaps take the first places of the tab order, in index order.
inline constexpr const char* Gyak6TabOrder[] = {
    "Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)",
    "Text1(5)", "Text1(6)", "Text1(7)", "Text1(8)", "Text1(9)",
};

inline constexpr GapLook Gyak6GapLook = {0x000000, 0xFFC0C0, 0xFFFFFF, 0xFF0000,
                                         14,       0x000000, 0xFFC0C0};

} // namespace gapdesign
