/*
 * Merges a window's own look with the positions and captions fixed here.
 */
#include "ui/drills/DrillFrame.h"

#include "logic/lesson/HelpTexts.h"

FrameDesign drillFrame(const DrillFrameLook& look)
{
    // Top 4800 and height 495 put Command11 in one row with the sentence drill's Next and Plus; at
    // charWidth 975 it ends at 240 + 975 = 1215, left of Next at 3120.
    return {
        .background = look.background,
        .goToLabel = {.name = "Label4", .caption = "Go to exercise:", .left = look.goToLeft,
                      .top = 120, .width = look.goToWidth, .height = 375,
                      .font = {"Arial", 12, true}, .look = design::Centred},
        .goToNames = look.goToNames,
        .charButton = {.name = "Command11", .caption = "&Char", .left = 240, .top = 4800,
                       .width = look.charWidth, .height = 495,
                       .font = {"MS Sans Serif", 9.75, true}, .look = look.charLook},
        .legend = {.name = "Label6", .font = look.legendFont, .foreground = look.legendColour},
        .legendLeadingSpace = look.legendLeadingSpace,
        .instruction = help::InstructionOneGap(),
    };
}
