/*
 * Lays out one gap text as compile-time data. Small constexpr builders turn a name, a position and
 * a width into a row, Gyak2Rows strings these together with the heading and buttons, and
 * Gyak2Design joins the rows to the gap count of PluralGapText and the list of parts. The gap
 * index is the link between the pieces: gap() derives it from the box name, and Gyak2AdjectiveGaps
 * uses it to tell which gaps belong to the predicate. Several colours stand both in a builder and
 * in a GapLook, so the two places have to change together.
 */
#pragma once

#include "logic/gaptexts/PluralGapText.h"
#include "ui/gaptexts/GapTextDesign.h"

// The window of exercise 2, gyak2: five sentences, each word followed by a gap for its plural
// suffix. Every piece of a text row starts 15 twips before the previous one ends, so that a word
// and its suffix read as one.
namespace gapdesign {

namespace gyak2 {

// Words, gaps, full stops and the Text2 box share this font, so a suffix is set like the word it
// completes. Both GapLooks below repeat the 13.5.
inline constexpr design::Font TextFont{"MS Serif", 13.5, true};
// Text rows start 720 twips apart, from 1200 to 4080, so a height of 435 leaves 285 between one
// sentence and the next.
inline constexpr int RowHeight = 435;

inline constexpr int SubjectBackground = 0xC0FFC0;
// adjectiveGap(), the Text2 row and Gyak2AdjectiveGapLook write this value out as a literal, so a
// new colour here must be carried to all three or the predicate no longer has one background.
inline constexpr int PredicateBackground = 0xFFC0C0;
inline constexpr int FullStopBackground = 0xFFFFFF;

// Takes the background before the foreground, while gap() takes them the other way round. Both are
// plain ints, so the compiler accepts swapped colours without a word.
constexpr design::Row word(const char* name, const char* text, int left, int top, int width,
                           int background, int foreground = design::NoColour)
{
    return {.name = name, .caption = text, .left = left, .top = top, .width = width,
            .height = RowHeight, .font = TextFont, .foreground = foreground,
            .background = background, .look = design::RightAligned | design::Bordered};
}

constexpr design::Row fullStop(const char* name, int left, int top)
{
    // The width is fixed, so the caller only works out the left edge: after Text1(2), at 5520 and
    // 495 wide, the full stop goes to 5520 + 495 - 15 = 6000.
    return {.name = name, .caption = ".", .left = left, .top = top, .width = 255,
            .height = RowHeight, .font = TextFont, .background = FullStopBackground,
            .look = design::Centred | design::Bordered};
}

constexpr design::Row gap(const char* name, int left, int top, int width, int foreground,
                          int background)
{
    // No alignment is set, so the suffix starts at the left edge, right against its right-aligned
    // word. The index comes from the name, so renaming a box changes which gap it is: Text1(12) is
    // the gap that Gyak2AdjectiveGaps lists as 12.
    return {.kind = design::Kind::AnswerBox, .name = name, .left = left, .top = top,
            .width = width, .height = RowHeight, .font = TextFont, .foreground = foreground,
            .background = background, .look = design::Bordered, .gap = gapIndexOf(name)};
}

// Noun gaps lie in the subject, adjective gaps follow the predicate: they differ in colour.
constexpr design::Row nounGap(const char* name, int left, int top, int width)
{
    return gap(name, left, top, width, 0x008000, 0xC0FFC0);
}

constexpr design::Row adjectiveGap(const char* name, int left, int top, int width)
{
    return gap(name, left, top, width, 0xFF0000, 0xFFC0C0);
}

} // namespace gyak2

inline constexpr Window Gyak2Window = {0xFFEEDD};

// The go-to buttons, in the order of the exercises.
inline constexpr const char* Gyak2GoToNames[] = {"Command5", "Command6", "Command9", "Command7", "Command8", "Command11", "Command12", "Command13"};

inline constexpr Frame Gyak2Frame = frameWithCharButtonWidth(975, Gyak2GoToNames);

// The window's own controls, then the text row by row, each row left to right.
inline constexpr design::Row Gyak2Rows[] = {
    {.name = "Label2(0)", .caption = "2. Put in the right (plural) suffixes.", .left = 240,
     .top = 720, .width = 4935, .height = 375, .font = {"Arial", 12, true},
     .part = Heading},
    StartButton,
    SolutionButton,
    NextButton,

    gyak2::word("Label1(0)", "Ez", 1080, 1200, 495, gyak2::SubjectBackground, 0x000000),
    gyak2::nounGap("Text1(0)", 1560, 1200, 735),
    gyak2::word("Label1(1)", " a lakás", 2280, 1200, 1095, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(1)", 3360, 1200, 615),
    gyak2::word("Label1(2)", " kényelmes", 3960, 1200, 1575, gyak2::PredicateBackground),
    gyak2::adjectiveGap("Text1(2)", 5520, 1200, 495),
    gyak2::fullStop("Label1(3)", 6000, 1200),

    gyak2::word("Label1(4)", "A régi", 1080, 1920, 855, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(3)", 1920, 1920, 615),
    gyak2::word("Label1(5)", "autó", 2520, 1920, 735, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(4)", 3240, 1920, 615),
    gyak2::word("Label1(6)", "rossz", 3840, 1920, 975, gyak2::PredicateBackground),
    gyak2::adjectiveGap("Text1(5)", 4800, 1920, 495),
    gyak2::fullStop("Label1(7)", 5280, 1920),

    gyak2::word("Label1(8)", "A budai", 1080, 2640, 1095, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(6)", 2160, 2640, 615),
    gyak2::word("Label1(9)", "hegy", 2760, 2640, 855, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(7)", 3600, 2640, 615),
    gyak2::word("Label1(10)", "nem magas", 4200, 2640, 1575, gyak2::PredicateBackground),
    gyak2::adjectiveGap("Text1(8)", 5760, 2640, 495),
    gyak2::fullStop("Label1(11)", 6240, 2640),

    gyak2::word("Label1(12)", "Az", 1080, 3360, 495, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(9)", 1560, 3360, 615),
    gyak2::word("Label1(13)", "az új", 2160, 3360, 735, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(10)", 2880, 3360, 615),
    gyak2::word("Label1(14)", "ház", 3480, 3360, 615, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(11)", 4080, 3360, 615),
    gyak2::word("Label1(15)", "szép", 4680, 3360, 735, gyak2::PredicateBackground),
    gyak2::adjectiveGap("Text1(12)", 5400, 3360, 495),
    gyak2::fullStop("Label1(16)", 5880, 3360),

    gyak2::word("Label1(17)", "A magyar", 1080, 4080, 1335, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(13)", 2400, 4080, 615),
    gyak2::word("Label1(18)", "gyümölcs", 3000, 4080, 1455, gyak2::SubjectBackground),
    gyak2::nounGap("Text1(14)", 4440, 4080, 615),
    // The words before gap 15 are a box of their own: they are part of its answer.
    {.kind = design::Kind::AnswerBox, .name = "Text2", .caption = "nem drága", .left = 5040,
     .top = 4080, .width = 1575, .height = gyak2::RowHeight, .font = gyak2::TextFont,
     .background = 0xFFC0C0, .look = design::RightAligned | design::Bordered, .part = Companion},
    gyak2::adjectiveGap("Text1(15)", 6600, 4080, 495),
    gyak2::fullStop("Label1(19)", 7080, 4080),
};


// Companion is an answer box like the gaps, but its row sets no gap index: the window reaches
// Text2 as a part, and it does not count towards GapCount.
inline constexpr design::PartKind Gyak2Parts[] = {
    {Start, design::Kind::Button}, {Heading, design::Kind::Label},
    {Next, design::Kind::Button},
    {Solution, design::Kind::Button},
    {Companion, design::Kind::AnswerBox},
};
// The rows hold gaps 0 to 15. A sentence with another gap needs its row here and a matching
// GapCount in PluralGapText.
inline constexpr design::CheckedDesign Gyak2Design{Gyak2Rows, PluralGapText::GapCount, Gyak2Parts};

// The last gap of each sentence, which must match the rows built with adjectiveGap(). The fourth
// sentence has three noun gaps, 9 to 11, so its adjective is 12 and the step from 8 is four
// instead of three.
inline constexpr int Gyak2AdjectiveGaps[] = {2, 5, 8, 12, 15};

// The first two values repeat the foreground and background that nounGap() gives the box.
inline constexpr GapLook Gyak2NounGapLook = {0x008000, 0xC0FFC0, 0xFFFFFF, 0x008001,
                                             13.5,     0x000000, 0xC0FFC0};
inline constexpr GapLook Gyak2AdjectiveGapLook = {0xFF0000, 0xFFC0C0, 0xFFFFFF, 0xFF0000,
                                                  13.5,     0x000000, 0xFFC0C0};

} // namespace gapdesign
