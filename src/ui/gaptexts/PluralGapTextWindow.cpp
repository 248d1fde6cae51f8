/*
 * Runs a gap text in which one extra box, text2_, accompanies the gaps. The base window reaches
 * that box through the overrides here, which read it, put back its starting words and lock it.
 * Whether it is locked is decided by text_, and the box only mirrors that.
 */
#include "ui/gaptexts/PluralGapTextWindow.h"

#include "ui/gaptexts/Gyak2Design.h"
#include "logic/lesson/HelpTexts.h"
#include "ui/widgets/AnswerBox.h"

#include <algorithm>

namespace {

GapTextDesign gyak2Design()
{
    return {
        .window = gapdesign::Gyak2Window,
        .frame = gapdesign::Gyak2Frame,
        .table = gapdesign::Gyak2Design,
        .legendLeadingSpace = true,
        .instruction = help::InstructionAnyGapOrNext(help::NextButtonWording::ClickThe),
    };
}

} // namespace

PluralGapTextWindow::PluralGapTextWindow(const WindowContext& context, Exercise exercise)
    : GapTextWindow(context, exercise, gyak2Design())
{
    text2_ = built().part<AnswerBox>(gapdesign::Companion);
    // The learner changes the end of drága, so the caret waits there.
    text2_->setCaretToEndOnFocus(true);
    // text2_ is fetched before this call because the overrides below use it without a null check.
    setExercise(&text_);
}

QString PluralGapTextWindow::companionText() const
{
    return text2_->text();
}

void PluralGapTextWindow::rewriteCompanion()
{
    text2_->showText(PluralGapText::Text2Start());
}

const gapdesign::GapLook& PluralGapTextWindow::lookOf(int gap) const
{
    // A gap number missing from the adjective list counts as a noun gap.
    const bool adjective = std::ranges::find(gapdesign::Gyak2AdjectiveGaps, gap)
                           != std::end(gapdesign::Gyak2AdjectiveGaps);
    return adjective ? gapdesign::Gyak2AdjectiveGapLook : gapdesign::Gyak2NounGapLook;
}

void PluralGapTextWindow::renderOwn()
{
    text2_->setReadOnly(text_.text2Locked());
}
