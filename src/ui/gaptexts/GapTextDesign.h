#pragma once

#include "ui/design/DesignCheck.h"
#include "ui/design/Row.h"

#include <cstdint>
#include <span>
#include <vector>

// What the gap-text windows are built from: design rows like every window's, plain data that can
// be read and checked without any window.
namespace gapdesign {

// The controls a gap-text window works with besides its gaps: the buttons and the heading of
// every gap text, then those of single windows (exercise 2's Text2, exercise 5's persons who
// speak, exercise 6's person list and the pieces of its text that change with the person).
enum Part {
    Start,
    Next,
    Solution,
    Heading,
    Companion,
    FirstSpeaker,
    SecondSpeaker,
    PersonList,
    Subject,
    Girl,
    NotStudent,
    Journalist,
};

// A gap box is named after its index, "Text1(12)"; the row carries the index it names.
constexpr int gapIndexOf(const char* name)
{
    int index = 0;
    const char* digit = name;
    while (*digit && *digit != '(')
        ++digit;
    for (++digit; *digit >= '0' && *digit <= '9'; ++digit)
        index = index * 10 + (*digit - '0');
    return index;
}

// Start, Solution and Next stand in the same place in every gap text.
constexpr design::Row button(const char* name, const char* caption, int left, int top, Part part)
{
    return {.kind = design::Kind::Button, .name = name, .caption = caption, .left = left,
            .top = top, .width = 1095, .height = 495, .font = {"MS Sans Serif", 9.75, true},
            .part = part};
}
inline constexpr design::Row StartButton = button("Command1", "&Start", 0, 0, Start);
inline constexpr design::Row SolutionButton = button("Command4", "Sol&ution", 1080, 0, Solution);
inline constexpr design::Row NextButton = button("Command2", "&Next", 3720, 4800, Next);

// The tab order begins with the gaps in index order, then any box whose words belong to a gap's
// answer.
std::vector<const design::Row*> leadingTabOrder(std::span<const design::Row> rows);

// The rows that form the text, in reading order (line by line, each line left to right): the
// gaps and every caption or box on a line of the gaps. The heading and the persons who speak
// stand on lines of their own.
std::vector<const design::Row*> textRows(std::span<const design::Row> rows);
// Whether a gap holds the end of the word before it: such a gap is not centred.
constexpr bool endsTheWordBefore(const design::Row& row)
{
    return row.gap != design::NoGap && !(row.look & design::Centred);
}

// What a window is besides its controls: its background. Its size follows from its controls, its
// name from its row in ExerciseWindows.
struct Window {
    std::uint32_t background;
};

// What the frame that every exercise window shares needs from this window.
struct Frame {
    // "Go to exercise:" and the "&Char" button.
    design::Row goToLabel;
    design::Row charButton;
    const char* legendName;
    std::span<const char* const> goToNames;
};

// The gap texts' frames differ only in the width of "&Char" and the names of their go-to buttons.
constexpr Frame frameWithCharButtonWidth(int width, std::span<const char* const> goToNames)
{
    return {
        {.name = "Label4", .caption = "Go to exercise:", .left = 4920, .top = 120, .width = 1935,
         .height = 375, .font = {"Arial", 12, true}, .look = design::Centred},
        {.kind = design::Kind::Button, .name = "Command10", .caption = "&Char", .left = 240,
         .top = 4920, .width = width, .height = 495, .font = {"MS Sans Serif", 9.75, true}},
        "Label3",
        goToNames,
    };
}

// The look of a gap box in each of its states, as 0xRRGGBB.
struct GapLook {
    std::uint32_t openForeground;
    std::uint32_t openBackground;
    std::uint32_t solvedForeground;
    std::uint32_t solvedBackground;
    double solvedPointSize;
    // Open gaps after a Restart.
    std::uint32_t restartedForeground;
    std::uint32_t restartedBackground;
};

} // namespace gapdesign
