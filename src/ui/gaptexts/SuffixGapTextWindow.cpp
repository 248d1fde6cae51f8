#include "ui/gaptexts/SuffixGapTextWindow.h"

#include "ui/gaptexts/Gyak5Design.h"
#include "logic/lesson/HelpTexts.h"

namespace {

GapTextDesign gyak5Design()
{
    return {
        .window = gapdesign::Gyak5Window,
        .frame = gapdesign::Gyak5Frame,
        .rows = gapdesign::Gyak5Rows,
        .exercise = Exercise::Ex5,
        .gapCount = SuffixGapText::GapCount,
        .instruction = help::InstructionAnyGapOrNext(help::NextButtonWording::ClickOnThe),
        .caretToEndInGaps = true,
    };
}

} // namespace

SuffixGapTextWindow::SuffixGapTextWindow(const WindowContext& context)
    : GapTextWindow(context, gyak5Design())
{
    setExercise(&text_);
}

const gapdesign::GapLook& SuffixGapTextWindow::lookOf(int) const
{
    return gapdesign::Gyak5GapLook;
}
