#pragma once

#include "ui/gaptexts/GapTextDesign.h"

// The window of exercise 2, gyak2: five sentences, each word followed by a gap for its plural
// suffix. Every piece of a text row starts 15 twips before the previous one ends, so that a word
// and its suffix read as one.
namespace gapdesign {

namespace gyak2 {

inline constexpr const char* TextFont = "MS Serif";
inline constexpr double TextSize = 13.5;
inline constexpr int RowHeight = 435;

inline constexpr std::uint32_t SubjectBackground = 0xC0FFC0;
inline constexpr std::uint32_t PredicateBackground = 0xFFC0C0;
inline constexpr std::uint32_t FullStopBackground = 0xFFFFFF;

constexpr Item word(const char* name, const char16_t* text, int left, int top, int width,
                    std::uint32_t background, std::uint32_t foreground = SystemColour)
{
    return {name, Kind::Label, text, left, top, width, RowHeight, TextFont, TextSize, true, false,
            foreground, background, Align::Right, true};
}

constexpr Item fullStop(const char* name, int left, int top)
{
    return {name, Kind::Label, u".", left, top, 255, RowHeight, TextFont, TextSize, true, false,
            SystemColour, FullStopBackground, Align::Centre, true};
}

// Noun gaps lie in the subject, adjective gaps follow the predicate: they differ in colour.
constexpr Item nounGap(const char* name, int left, int top, int width)
{
    return {name, Kind::Gap, u"", left, top, width, RowHeight, TextFont, TextSize, true, false,
            0x008000, 0xC0FFC0, Align::Left, true};
}

constexpr Item adjectiveGap(const char* name, int left, int top, int width)
{
    return {name, Kind::Gap, u"", left, top, width, RowHeight, TextFont, TextSize, true, false,
            0xFF0000, 0xFFC0C0, Align::Left, true};
}

constexpr Item button(const char* name, const char16_t* caption, int left, int top)
{
    return {name, Kind::Button, caption, left, top, 1095, 495, "MS Sans Serif", 9.75, true, false,
            SystemColour, SystemColour, Align::Centre, true};
}

} // namespace gyak2

inline constexpr Window Gyak2Window = {"gyak2", 9210, 5880, 0xFFEEDD};

inline constexpr Frame Gyak2Frame = {
    {"Label4", Kind::Label, u"Go to exercise:", 4920, 120, 1935, 375, "Arial", 12, true, false,
     SystemColour, Transparent, Align::Centre, false},
    {"Command10", Kind::Button, u"&Char", 240, 4920, 975, 495, "MS Sans Serif", 9.75, true, false,
     SystemColour, SystemColour, Align::Centre, true},
    "Label3",
};

// The window's own controls, then the text row by row, each row left to right.
inline constexpr Item Gyak2Items[] = {
    {"Label2(0)", Kind::Label, u"2. Put in the right (plural) suffixes.", 240, 720, 4935, 375,
     "Arial", 12, true, false, SystemColour, Transparent, Align::Left, false},
    gyak2::button("Command1", u"&Start", 0, 0),
    gyak2::button("Command4", u"Sol&ution", 1080, 0),
    gyak2::button("Command2", u"&Next", 3720, 4800),

    gyak2::word("Label1(0)", u"Ez", 1080, 1200, 495, gyak2::SubjectBackground, 0x000000),
    gyak2::nounGap("Text1(0)", 1560, 1200, 735),
    gyak2::word("Label1(1)", u" a lakás", 2280, 1200, 1095, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(1)", 3360, 1200, 615),
    gyak2::word("Label1(2)", u" kényelmes", 3960, 1200, 1575, gyak2::PredicateBackground),
    gyak2::adjectiveGap("Text1(2)", 5520, 1200, 495),
    gyak2::fullStop("Label1(3)", 6000, 1200),

    gyak2::word("Label1(4)", u"A régi", 1080, 1920, 855, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(3)", 1920, 1920, 615),
    gyak2::word("Label1(5)", u"autó", 2520, 1920, 735, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(4)", 3240, 1920, 615),
    gyak2::word("Label1(6)", u"rossz", 3840, 1920, 975, gyak2::PredicateBackground),
    gyak2::adjectiveGap("Text1(5)", 4800, 1920, 495),
    gyak2::fullStop("Label1(7)", 5280, 1920),

    gyak2::word("Label1(8)", u"A budai", 1080, 2640, 1095, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(6)", 2160, 2640, 615),
    gyak2::word("Label1(9)", u"hegy", 2760, 2640, 855, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(7)", 3600, 2640, 615),
    gyak2::word("Label1(10)", u"nem magas", 4200, 2640, 1575, gyak2::PredicateBackground),
    gyak2::adjectiveGap("Text1(8)", 5760, 2640, 495),
    gyak2::fullStop("Label1(11)", 6240, 2640),

    gyak2::word("Label1(12)", u"Az", 1080, 3360, 495, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(9)", 1560, 3360, 615),
    gyak2::word("Label1(13)", u"az új", 2160, 3360, 735, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(10)", 2880, 3360, 615),
    gyak2::word("Label1(14)", u"ház", 3480, 3360, 615, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(11)", 4080, 3360, 615),
    gyak2::word("Label1(15)", u"szép", 4680, 3360, 735, gyak2::PredicateBackground),
    gyak2::adjectiveGap("Text1(12)", 5400, 3360, 495),
    gyak2::fullStop("Label1(16)", 5880, 3360),

    gyak2::word("Label1(17)", u"A magyar", 1080, 4080, 1335, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(13)", 2400, 4080, 615),
    gyak2::word("Label1(18)", u"gyümölcs", 3000, 4080, 1455, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(14)", 4440, 4080, 615),
    // The words before gap 15 are a box of their own: they are part of its answer.
    {"Text2", Kind::AnswerBox, u"nem drága", 5040, 4080, 1575, gyak2::RowHeight, gyak2::TextFont,
     gyak2::TextSize, true, false, SystemColour, 0xFFC0C0, Align::Right, true},
    gyak2::adjectiveGap("Text1(15)", 6600, 4080, 495),
    gyak2::fullStop("Label1(19)", 7080, 4080),
};

// The sixteen gaps first, in index order, then the words before gap 15.
inline constexpr const char* Gyak2TabOrder[] = {
    "Text1(0)",  "Text1(1)",  "Text1(2)",  "Text1(3)",  "Text1(4)",  "Text1(5)",
    "Text1(6)",  "Text1(7)",  "Text1(8)",  "Text1(9)",  "Text1(10)", "Text1(11)",
    "Text1(12)", "Text1(13)", "Text1(14)", "Text1(15)", "Text2",
};

inline constexpr int Gyak2AdjectiveGaps[] = {2, 5, 8, 12, 15};

inline constexpr GapLook Gyak2NounGapLook = {0x008000, 0xC0FFC0, 0xFFFFFF, 0x008001,
                                             13.5,     0x000000, 0xC0FFC0};
inline constexpr GapLook Gyak2AdjectiveGapLook = {0xFF0000, 0xFFC0C0, 0xFFFFFF, 0xFF0000,
                                                  13.5,     0x000000, 0xFFC0C0};

} // namespace gapdesign
