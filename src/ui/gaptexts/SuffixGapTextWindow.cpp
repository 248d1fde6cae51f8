#include "ui/gaptexts/SuffixGapTextWindow.h"

#include "ui/gaptexts/Gyak5Design.h"
#include "logic/lesson/HelpTexts.h"

#include <QLabel>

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
// of its own: the paragraph of a gap is the one under the nearest person above it.
QString SuffixGapTextWindow::speakerOf(int gap) const
{
    const QLabel* speaker = nullptr;
    for (const gapdesign::Part part : {gapdesign::FirstSpeaker, gapdesign::SecondSpeaker}) {
        const auto* person = built().part<QLabel>(part);
        if (person->y() <= gapBox(gap)->y() && (!speaker || person->y() > speaker->y()))
            speaker = person;
    }
    return speaker ? speaker->text() : QString();
}
