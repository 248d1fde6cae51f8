#pragma once

#include "ui/frame/ExerciseWindow.h"

#include <span>

// What the frames of the two drill windows differ in; the rest of their frame is one design.
struct DrillFrameLook {
    QColor background;
    // "Go to exercise:": its left edge and width in twips.
    int goToLeft;
    int goToWidth;
    std::span<const char* const> goToNames;
    // The "&Char" button's width in twips and look (Hidden where it shows only later).
    int charWidth;
    unsigned charLook;
    design::Font legendFont;
    int legendColour;
    bool legendLeadingSpace;
};

// The frame of a drill window: "Go to exercise:" as Label4, "&Char" as Command11, the legend as
// Label6, the instruction of a one-answer exercise.
FrameDesign drillFrame(const DrillFrameLook& look);
