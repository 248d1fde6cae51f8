#include "ui/gaptexts/SuffixGapTextWindow.h"

#include "ui/gaptexts/Gyak5Design.h"
#include "logic/lesson/HelpTexts.h"


namespace {

GapTextDesign gyak5Design()
{
    return {
        .window = gapdesign::Gyak5Window,
        .frame = gapdesign::Gyak5Frame,
        .table = gapdesign::Gyak5Design,
        .instruction = help::InstructionAnyGapOrNext(help::NextButtonWording::ClickOnThe),
        .caretToEndInGaps = true,
    };
}

} // namespace

SuffixGapTextWindow::SuffixGapTextWindow(const WindowContext& context, Exercise exercise)
    : GapTextWindow(context, exercise, gyak5Design())
{
    setExercise(&text_);
}

const gapdesign::GapLook& SuffixGapTextWindow::lookOf(int) const
{
    return gapdesign::Gyak5GapLook;
}

// The person over a paragraph ("Én" over the account, "Te" over the questions) stands on a row
// of its own: the paragraph of a gap is the one under the nearest person above it in the design.
QString SuffixGapTextWindow::speakerOf(int gap) const
{
    const design::Row* speaker = nullptr;
    const design::Row* gapRow = nullptr;
    for (const design::Row& row : gapdesign::Gyak5Rows) {
        if (row.gap == gap)
            gapRow = &row;
    }
    for (const design::Row& row : gapdesign::Gyak5Rows) {
        const bool person = row.part == gapdesign::FirstSpeaker || row.part == gapdesign::SecondSpeaker;
        if (person && gapRow && row.top <= gapRow->top && (!speaker || row.top > speaker->top))
            speaker = &row;
    }
    return speaker ? QString::fromUtf8(speaker->caption) : QString();
}
