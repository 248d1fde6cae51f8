#pragma once

#include "ui/gaptexts/GapTextDesign.h"

// The window of exercise 5, gyak5: an account in the first person ("Én") and questions in the
// second ("Te"). Verb gaps take a whole form and are centred; suffix gaps are narrow, left-aligned
// and follow a right-aligned fragment that ends in the stem, so stem and ending read as one word.
namespace gapdesign {

namespace gyak5 {

inline constexpr int RowHeight = 435;

constexpr Item fragment(const char* name, const char16_t* text, int left, int top, int width,
                        Align align, int height = RowHeight)
{
    return {name, Kind::Label, text, left, top, width, height, "MS Serif", 13.5, true, false,
            0x000000, 0xFFFFFF, align, true};
}

constexpr Item verbGap(const char* name, int left, int top, int width)
{
    return {name, Kind::Gap, u"", left, top, width, RowHeight, "MS Serif", 12, true, false,
            0x000000, 0xFFC0C0, Align::Centre, true};
}

constexpr Item suffixGap(const char* name, int left, int top, int width)
{
    return {name, Kind::Gap, u"", left, top, width, RowHeight, "MS Serif", 12, true, false,
            0x000000, 0xFFC0C0, Align::Left, true};
}

constexpr Item person(const char* name, const char16_t* text, int left, int top)
{
    return {name, Kind::Label, text, left, top, 735, 375, "MS Sans Serif", 13.5, true, false,
            0x000000, 0x80FF80, Align::Centre, true};
}

constexpr Item button(const char* name, const char16_t* caption, int left, int top)
{
    return {name, Kind::Button, caption, left, top, 1095, 495, "MS Sans Serif", 9.75, true, false,
            SystemColour, SystemColour, Align::Centre, true};
}

} // namespace gyak5

inline constexpr Window Gyak5Window = {"gyak5", 9210, 5880, 0xE0E0E0};

inline constexpr Frame Gyak5Frame = {
    {"Label4", Kind::Label, u"Go to exercise:", 4920, 120, 1935, 375, "Arial", 12, true, false,
     SystemColour, Transparent, Align::Centre, false},
    {"Command10", Kind::Button, u"&Char", 240, 4920, 735, 495, "MS Sans Serif", 9.75, true, false,
     SystemColour, SystemColour, Align::Centre, true},
    "Label3",
};

// The window's own controls, then the text row by row, each row left to right.
inline constexpr Item Gyak5Items[] = {
    gyak5::button("Command1", u"&Start", 0, 0),
    gyak5::button("Command4", u"Sol&ution", 1080, 0),
    gyak5::button("Command2", u"&Next", 3720, 4800),

    {"Label2(0)", Kind::Label, u"5. Put in the right suffixes.", 240, 720, 3735, 375, "Arial", 12,
     true, false, SystemColour, Transparent, Align::Left, false},
    gyak5::person("Label5", u"Én", 5880, 720),

    gyak5::fragment("Label1(0)", u"Külföldi mérnök", 360, 1200, 2295, Align::Centre),
    gyak5::verbGap("Text1(0)", 2640, 1200, 1095),
    gyak5::fragment("Label1(1)", u". Budapesten", 3720, 1200, 1815, Align::Left),
    gyak5::verbGap("Text1(1)", 5520, 1200, 1215),
    gyak5::fragment("Label1(3)", u"a XI. kerületben.", 6720, 1200, 2175, Align::Left),

    gyak5::fragment("Label1(2)", u"Egy kényelmes kis lakást bérel", 360, 1680, 4095, Align::Right),
    gyak5::suffixGap("Text1(2)", 4440, 1680, 615),
    gyak5::fragment("Label1(4)", u".  Az egyetemen", 5040, 1680, 2175, Align::Right),
    gyak5::verbGap("Text1(3)", 7200, 1680, 1455),
    gyak5::fragment("Label1(5)", u",", 8640, 1680, 375, Align::Left, 375),

    gyak5::fragment("Label1(6)", u"és magyarul tanul", 360, 2160, 2415, Align::Right),
    gyak5::suffixGap("Text1(4)", 2760, 2160, 615),
    gyak5::fragment("Label1(7)", u". Otthon", 3360, 2160, 1095, Align::Left),
    gyak5::verbGap("Text1(5)", 4440, 2160, 1695),
    gyak5::fragment("Label1(8)", u"a menzán ebédel", 6120, 2160, 2295, Align::Right),
    gyak5::suffixGap("Text1(6)", 8400, 2160, 495),
    gyak5::fragment("Label1(9)", u",", 8880, 2160, 255, Align::Left),

    gyak5::fragment("Label1(10)", u"és étteremben", 360, 2640, 1935, Align::Right),
    gyak5::verbGap("Text1(7)", 2280, 2640, 1695),
    gyak5::fragment("Label1(11)", u". Én nem főz", 3960, 2640, 1695, Align::Right),
    gyak5::suffixGap("Text1(8)", 5640, 2640, 495),
    gyak5::fragment("Label1(12)", u".", 6120, 2640, 255, Align::Left),

    gyak5::person("Label6", u"Te", 6720, 2880),

    gyak5::fragment("Label1(13)", u"Hol", 360, 3360, 735, Align::Centre),
    gyak5::verbGap("Text1(9)", 1080, 3360, 975),
    gyak5::fragment("Label1(14)", u"?  Hol", 2040, 3360, 975, Align::Centre),
    gyak5::verbGap("Text1(10)", 3000, 3360, 1455),
    gyak5::fragment("Label1(15)", u"?  Mit olvas", 4440, 3360, 1575, Align::Right),
    gyak5::suffixGap("Text1(11)", 6000, 3360, 495),
    // Right-aligned like every stem before a suffix gap, so that "Főz" meets its ending.
    gyak5::fragment("Label1(16)", u"?  Főz", 6480, 3360, 855, Align::Right),
    gyak5::suffixGap("Text1(12)", 7320, 3360, 495),
    gyak5::fragment("Label1(17)", u"otthon?", 7800, 3360, 1095, Align::Centre),

    gyak5::fragment("Label1(18)", u"Hol", 360, 3840, 735, Align::Centre),
    gyak5::verbGap("Text1(13)", 1080, 3840, 1695),
    gyak5::fragment("Label1(19)", u"?  Beszél", 2760, 3840, 1215, Align::Right),
    gyak5::suffixGap("Text1(14)", 3960, 3840, 495),
    gyak5::fragment("Label1(20)", u"németül?  Televíziót néz", 4440, 3840, 3255, Align::Right),
    gyak5::suffixGap("Text1(15)", 7680, 3840, 495),
    gyak5::fragment("Label1(21)", u"?", 8160, 3840, 375, Align::Left),

    gyak5::fragment("Label1(22)", u"Kit keres", 360, 4320, 1215, Align::Right),
    gyak5::suffixGap("Text1(16)", 1560, 4320, 615),
    gyak5::fragment("Label1(23)", u"?  Honnan", 2160, 4320, 1455, Align::Centre),
    gyak5::verbGap("Text1(17)", 3600, 4320, 1095),
    gyak5::fragment("Label1(24)", u"?  Hova", 4680, 4320, 1095, Align::Centre),
    gyak5::verbGap("Text1(18)", 5760, 4320, 1095),
    gyak5::fragment("Label1(25)", u"?", 6840, 4320, 375, Align::Left),
};

// The nineteen gaps take the first places of the tab order, in index order.
inline constexpr const char* Gyak5TabOrder[] = {
    "Text1(0)",  "Text1(1)",  "Text1(2)",  "Text1(3)",  "Text1(4)",  "Text1(5)",  "Text1(6)",
    "Text1(7)",  "Text1(8)",  "Text1(9)",  "Text1(10)", "Text1(11)", "Text1(12)", "Text1(13)",
    "Text1(14)", "Text1(15)", "Text1(16)", "Text1(17)", "Text1(18)",
};

inline constexpr GapLook Gyak5GapLook = {0x000000, 0xFFC0C0, 0xFFFFFF, 0xFF0000,
                                         14,       0x000000, 0xFFC0C0};

} // namespace gapdesign
