#pragma once

#include "logic/gaptexts/PersonGapText.h"
#include "ui/gaptexts/GapTextDesign.h"

// The window of exercise 6, gyak6: a text about Karin whose person the learner picks from the
// list `Karin`. The pieces of the text are text boxes; the four that depend on the person show the
// chosen person's words, Karin's when the window opens.
namespace gapdesign {

namespace gyak6 {

inline constexpr int RowHeight = 435;

// A piece of the text; the pieces that change with the person are parts of the window, which
// shows the chosen person's words in them.
constexpr design::Row fragment(const char* name, const char* text, int left, int top, int width,
                               int background = 0xFFFFFF, int part = design::NoPart)
{
    return {.kind = design::Kind::TextBox, .name = name, .caption = text, .left = left,
            .top = top, .width = width, .height = RowHeight, .font = {"MS Serif", 13.5, true},
            .background = background, .look = design::Centred | design::Bordered, .part = part};
}

constexpr design::Row personWords(const char* name, Part part, int left, int top, int width,
                                  int background = 0xFFFFFF)
{
    return fragment(name, "", left, top, width, background, part);
}

constexpr design::Row gap(const char* name, int left, int top, int width)
{
    return {.kind = design::Kind::AnswerBox, .name = name, .left = left, .top = top,
            .width = width, .height = RowHeight, .font = {"MS Serif", 12, true},
            .foreground = 0x000000, .background = 0xFFC0C0,
            .look = design::Centred | design::Bordered, .gap = gapIndexOf(name)};
}

} // namespace gyak6

inline constexpr Window Gyak6Window = {0xE0E0E0};

// The go-to buttons, in the order of the exercises.
inline constexpr const char* Gyak6GoToNames[] = {"Command5", "Command6", "Command7", "Command8", "Command11", "Command12", "Command13", "Command14"};

inline constexpr Frame Gyak6Frame = frameWithCharButtonWidth(735, Gyak6GoToNames);

// The window's own controls, then the text row by row, each row left to right.
inline constexpr design::Row Gyak6Rows[] = {
    StartButton,
    SolutionButton,
    NextButton,

    {.name = "Label2(0)", .caption = "6. Put in the right suffixes.", .left = 240, .top = 840,
     .width = 3735, .height = 375, .font = {"Arial", 12, true},
     .part = Heading},
    // The window fills it with the persons' list texts, Karin chosen.
    {.kind = design::Kind::List, .name = "Karin", .left = 4680, .top = 600, .width = 1455,
     .height = 420, .font = {"MS Sans Serif", 9.75, true}, .background = 0x00FF00,
     .look = design::Bordered, .part = PersonList},

    gyak6::personWords("Text2(0)", Subject, 360, 1200, 855, 0x00FF00),
    gyak6::personWords("Text2(1)", Girl, 1200, 1200, 1815),
    gyak6::gap("Text1(0)", 3000, 1200, 1335),
    gyak6::personWords("Text2(2)", NotStudent, 4320, 1200, 2295),
    gyak6::gap("Text1(1)", 6600, 1200, 1215),
    gyak6::fragment("Text2(3)", ",  hanem", 7800, 1200, 1215),

    gyak6::personWords("Text2(4)", Journalist, 360, 1920, 1455),
    gyak6::fragment("Text2(5)", "Budapesten.  A Belvárosban", 1800, 1920, 3855),
    gyak6::gap("Text1(2)", 5640, 1920, 1215),
    gyak6::fragment("Text2(6)", ",  egy régi kis ", 6840, 1920, 1935),

    gyak6::fragment("Text2(7)", "lakást", 360, 2640, 975),
    gyak6::gap("Text1(3)", 1320, 2640, 1335),
    gyak6::fragment("Text2(8)", ". Otthon is sokat", 2640, 2640, 2295),
    gyak6::gap("Text1(4)", 4920, 2640, 1575),
    gyak6::fragment("Text2(9)", ":", 6480, 2640, 375),
    gyak6::gap("Text1(5)", 6840, 2640, 1455),
    gyak6::fragment("Text2(10)", ",", 8280, 2640, 375),

    gyak6::gap("Text1(6)", 360, 3360, 1695),
    gyak6::fragment("Text2(11)", ",", 2040, 3360, 375),
    gyak6::gap("Text1(7)", 2400, 3360, 1335),
    gyak6::fragment("Text2(12)", ".  Nem", 3720, 3360, 975),
    gyak6::gap("Text1(8)", 4680, 3360, 1215),
    gyak6::fragment("Text2(13)", "étterembe, otthon", 5880, 3360, 2535),

    gyak6::gap("Text1(9)", 360, 4080, 1695),
    gyak6::fragment("Text2(14)", ".", 2040, 4080, 375),
};


inline constexpr design::PartKind Gyak6Parts[] = {
    {Start, design::Kind::Button}, {Heading, design::Kind::Label},    {Next, design::Kind::Button},
    {Solution, design::Kind::Button}, {PersonList, design::Kind::List},
    {Subject, design::Kind::TextBox}, {Girl, design::Kind::TextBox},
    {NotStudent, design::Kind::TextBox}, {Journalist, design::Kind::TextBox},
};
inline constexpr design::CheckedDesign Gyak6Design{Gyak6Rows, PersonGapText::GapCount, Gyak6Parts};

inline constexpr GapLook Gyak6GapLook = {0x000000, 0xFFC0C0, 0xFFFFFF, 0xFF0000,
                                         14,       0x000000, 0xFFC0C0};

} // namespace gapdesign
