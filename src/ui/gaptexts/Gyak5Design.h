/*
 * Describes one gap text as constant data, with two kinds of gap that differ in alignment and
 * width but share their colours, font and GapLook. The builders in gyak5 fill in what pieces of a
 * kind have in common, so a row states little more than its name, text and place. Gyak5Rows puts
 * them in reading order between the two speaker labels, and Gyak5Design joins them to the gap
 * count of SuffixGapText and the list of parts. Gap numbers come from the box names and run on
 * across both paragraphs.
 */
#pragma once

#include "logic/gaptexts/SuffixGapText.h"
#include "ui/gaptexts/GapTextDesign.h"

// The window of exercise 5, gyak5: an account in the first person ("Én") and questions in the
// second ("Te"). Verb gaps take a whole form and are centred; suffix gaps are narrow, left-aligned
// and follow a right-aligned fragment that ends in the stem, so stem and ending read as one word.
namespace gapdesign {

namespace gyak5 {

// Rows within a paragraph start 480 twips apart, which leaves 45 between them. The step from 2640
// to 3360 is wider, to make room for the second speaker.
inline constexpr int RowHeight = 435;

// How a piece of the text stands in its box.
inline constexpr unsigned Left = design::Plain;
// The three alignments carry no border: fragment() and gap() add Bordered themselves, so a caller
// passes the alignment alone.
inline constexpr unsigned Centre = design::Centred;
inline constexpr unsigned Right = design::RightAligned;

// The caller picks the alignment by what follows: a fragment that ends in a stem has to be Right,
// or a space opens between the stem and its suffix gap. Only the comma in Label1(5) passes a
// height of its own, 375.
constexpr design::Row fragment(const char* name, const char* text, int left, int top, int width,
                               unsigned align, int height = RowHeight)
{
    return {.name = name, .caption = text, .left = left, .top = top, .width = width,
            .height = height, .font = {"MS Serif", 13.5, true}, .foreground = 0x000000,
            .background = 0xFFFFFF, .look = align | design::Bordered};
}

// Shared by both kinds of gap, which pass in nothing but their alignment. Rows go through
// verbGap() or suffixGap(), so that the kind of each gap can be read from the table.
constexpr design::Row gap(const char* name, int left, int top, int width, unsigned align)
{
    // Answers are set at 12, smaller than the 13.5 of the fragments around them. The gap index is
    // derived from the name, so the numbers in the Text1 names must stay unique and run from 0 to
    // 18.
    return {.kind = design::Kind::AnswerBox, .name = name, .left = left, .top = top,
            .width = width, .height = RowHeight, .font = {"MS Serif", 12, true},
            .foreground = 0x000000, .background = 0xFFC0C0, .look = align | design::Bordered,
            .gap = gapIndexOf(name)};
}

// Centred because the whole form is a word of its own and need not touch the text beside it; the
// widths run from 975 to 1695.
constexpr design::Row verbGap(const char* name, int left, int top, int width)
{
    return gap(name, left, top, width, Centre);
}

// Left-aligned so that the ending meets the stem: "Főz" ends at the right edge of Label1(16), and
// Text1(12) begins 15 twips before that edge. An ending needs only 495 or 615.
constexpr design::Row suffixGap(const char* name, int left, int top, int width)
{
    return gap(name, left, top, width, Left);
}

// Who speaks the paragraph under it.
constexpr design::Row person(const char* name, const char* text, int left, int top, Part part)
{
    // The label has to fit above its paragraph. "Te" runs from 2880 to 3255, clear of the row at
    // 3360, and although it overlaps the height of the row at 2640, that row ends at 6375, left of
    // the label's 6720.
    return {.name = name, .caption = text, .left = left, .top = top, .width = 735, .height = 375,
            .font = {"MS Sans Serif", 13.5, true}, .foreground = 0x000000, .background = 0x80FF80,
            .look = design::Centred | design::Bordered, .part = part};
}

} // namespace gyak5

inline constexpr Window Gyak5Window = {0xE0E0E0};

// The go-to buttons, in the order of the exercises.
inline constexpr const char* Gyak5GoToNames[] = {"Command5", "Command6", "Command7", "Command8", "Command11", "Command12", "Command14", "Command13"};

// The names go in by their order in the array, not by number: Command14 stands before Command13.
inline constexpr Frame Gyak5Frame = frameWithCharButtonWidth(735, Gyak5GoToNames);

// The window's own controls, then the text row by row, each row left to right.
inline constexpr design::Row Gyak5Rows[] = {
    StartButton,
    SolutionButton,
    NextButton,

    {.name = "Label2(0)", .caption = "5. Put in the right suffixes.", .left = 240, .top = 720,
     .width = 3735, .height = 375, .font = {"Arial", 12, true},
     .part = Heading},
    gyak5::person("Label5", "Én", 5880, 720, FirstSpeaker),

    gyak5::fragment("Label1(0)", "Külföldi mérnök", 360, 1200, 2295, gyak5::Centre),
    gyak5::verbGap("Text1(0)", 2640, 1200, 1095),
    gyak5::fragment("Label1(1)", ". Budapesten", 3720, 1200, 1815, gyak5::Left),
    gyak5::verbGap("Text1(1)", 5520, 1200, 1215),
    gyak5::fragment("Label1(3)", "a XI. kerületben.", 6720, 1200, 2175, gyak5::Left),

    gyak5::fragment("Label1(2)", "Egy kényelmes kis lakást bérel", 360, 1680, 4095, gyak5::Right),
    gyak5::suffixGap("Text1(2)", 4440, 1680, 615),
    gyak5::fragment("Label1(4)", ".  Az egyetemen", 5040, 1680, 2175, gyak5::Right),
    gyak5::verbGap("Text1(3)", 7200, 1680, 1455),
    gyak5::fragment("Label1(5)", ",", 8640, 1680, 375, gyak5::Left, 375),

    gyak5::fragment("Label1(6)", "és magyarul tanul", 360, 2160, 2415, gyak5::Right),
    gyak5::suffixGap("Text1(4)", 2760, 2160, 615),
    gyak5::fragment("Label1(7)", ". Otthon", 3360, 2160, 1095, gyak5::Left),
    gyak5::verbGap("Text1(5)", 4440, 2160, 1695),
    gyak5::fragment("Label1(8)", "a menzán ebédel", 6120, 2160, 2295, gyak5::Right),
    gyak5::suffixGap("Text1(6)", 8400, 2160, 495),
    gyak5::fragment("Label1(9)", ",", 8880, 2160, 255, gyak5::Left),

    gyak5::fragment("Label1(10)", "és étteremben", 360, 2640, 1935, gyak5::Right),
    gyak5::verbGap("Text1(7)", 2280, 2640, 1695),
    gyak5::fragment("Label1(11)", ". Én nem főz", 3960, 2640, 1695, gyak5::Right),
    gyak5::suffixGap("Text1(8)", 5640, 2640, 495),
    gyak5::fragment("Label1(12)", ".", 6120, 2640, 255, gyak5::Left),

    gyak5::person("Label6", "Te", 6720, 2880, SecondSpeaker),

    gyak5::fragment("Label1(13)", "Hol", 360, 3360, 735, gyak5::Centre),
    gyak5::verbGap("Text1(9)", 1080, 3360, 975),
    gyak5::fragment("Label1(14)", "?  Hol", 2040, 3360, 975, gyak5::Centre),
    gyak5::verbGap("Text1(10)", 3000, 3360, 1455),
    gyak5::fragment("Label1(15)", "?  Mit olvas", 4440, 3360, 1575, gyak5::Right),
    gyak5::suffixGap("Text1(11)", 6000, 3360, 495),
    // Right-aligned like every stem before a suffix gap, so that "Főz" meets its ending.
    gyak5::fragment("Label1(16)", "?  Főz", 6480, 3360, 855, gyak5::Right),
    gyak5::suffixGap("Text1(12)", 7320, 3360, 495),
    gyak5::fragment("Label1(17)", "otthon?", 7800, 3360, 1095, gyak5::Centre),

    gyak5::fragment("Label1(18)", "Hol", 360, 3840, 735, gyak5::Centre),
    gyak5::verbGap("Text1(13)", 1080, 3840, 1695),
    gyak5::fragment("Label1(19)", "?  Beszél", 2760, 3840, 1215, gyak5::Right),
    gyak5::suffixGap("Text1(14)", 3960, 3840, 495),
    gyak5::fragment("Label1(20)", "németül?  Televíziót néz", 4440, 3840, 3255, gyak5::Right),
    gyak5::suffixGap("Text1(15)", 7680, 3840, 495),
    gyak5::fragment("Label1(21)", "?", 8160, 3840, 375, gyak5::Left),

    gyak5::fragment("Label1(22)", "Kit keres", 360, 4320, 1215, gyak5::Right),
    gyak5::suffixGap("Text1(16)", 1560, 4320, 615),
    gyak5::fragment("Label1(23)", "?  Honnan", 2160, 4320, 1455, gyak5::Centre),
    gyak5::verbGap("Text1(17)", 3600, 4320, 1095),
    gyak5::fragment("Label1(24)", "?  Hova", 4680, 4320, 1095, gyak5::Centre),
    gyak5::verbGap("Text1(18)", 5760, 4320, 1095),
    gyak5::fragment("Label1(25)", "?", 6840, 4320, 375, gyak5::Left),
};



// The speakers are parts so that the window can find their labels. Which gaps belong to whom is
// not recorded here: 0 to 8 stand under "Én", 9 to 18 under "Te".
inline constexpr design::PartKind Gyak5Parts[] = {
    {Start, design::Kind::Button}, {Heading, design::Kind::Label}, {Next, design::Kind::Button}, {Solution, design::Kind::Button},
    {FirstSpeaker, design::Kind::Label}, {SecondSpeaker, design::Kind::Label}};
// Ten verb gaps and nine suffix gaps make 19, the number GapCount has to give. Adding or removing
// a gap means changing the rows and SuffixGapText together.
inline constexpr design::CheckedDesign Gyak5Design{Gyak5Rows, SuffixGapText::GapCount, Gyak5Parts};

// One look serves verb and suffix gaps alike, so there is no list of gaps by kind as in exercise
// 2. Its first two values, and again its last two, repeat the colours set in gap().
inline constexpr GapLook Gyak5GapLook = {0x000000, 0xFFC0C0, 0xFFFFFF, 0xFF0000,
                                         14,       0x000000, 0xFFC0C0};

} // namespace gapdesign
