#pragma once

#include <cstdint>

// One row of a gap-text window's design: a control or a piece of the text, in twips, with its font
// and colours. Plain data, so that the tables can be read and checked without any window.
namespace gapdesign {

enum class Kind {
    Label,     // a fixed piece of text or a heading
    FixedBox,  // a text box holding a piece of the text
    Gap,       // a gap box the learner answers in
    AnswerBox, // a piece of the text that is part of a gap's answer: keys are mapped as in a gap
    Button,
    List,      // a pick-only drop-down list
};

enum class Align { Left, Centre, Right };

// Colours are 0xRRGGBB; these two values lie outside that range.
inline constexpr std::uint32_t SystemColour = 0x01000000;
inline constexpr std::uint32_t Transparent = 0x02000000;

struct Item {
    const char* name;
    Kind kind;
    const char16_t* text;
    int left;
    int top;
    int width;
    int height;
    const char* fontFamily;
    double pointSize;
    bool bold;
    bool italic;
    std::uint32_t foreground;
    std::uint32_t background;
    Align align;
    bool border;
};

// What a window is: its size (outer, as designed) and background.
struct Window {
    const char* name;
    int width;
    int height;
    std::uint32_t background;
};

// What the frame that every exercise window shares needs from this window.
struct Frame {
    // "Go to exercise:" and the "&Char" button.
    Item goToLabel;
    Item charButton;
    const char* legendName;
};

// The look of a gap box in each of its states.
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
