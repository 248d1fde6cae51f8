/*
 * Connects the gap text of exercise 2 to the window frame of GapTextWindow. The constructor hands
 * the base class its design and looks up the extra box Text2; after that the overrides pass a
 * start and an answer on to text_. Text2 is judged together with the gap's own text, so it is put
 * back when a start rewrote it, and its read-only state follows text2Locked().
 */
#include "PluralGapTextWindow.h"

#include "gaptexts/Gyak2Design.h"
#include "lesson/HelpTexts.h"
#include "input/AnswerBox.h"

#include <algorithm>

namespace {

GapTextDesign gyak2Design()
{
    return {
        .window = gapdesign::Gyak2Window,
        .frame = gapdesign::Gyak2Frame,
        .items = gapdesign::Gyak2Items,
        .tabOrder = gapdesign::Gyak2TabOrder,
        .exercise = Exercise::Ex2,
        .gapCount = PluralGapText::GapCount,
        .legendLeadingSpace = true,
        .instruction = help::InstructionAnyGapClickNext(),
    };
}

} // namespace

PluralGapTextWindow::PluralGapTextWindow(Program& program, Exercise)
    : GapTextWindow(program, gyak2Design())
{
    // The design has to supply an AnswerBox named Text2 directly under client(), because the
    // pointer is used at once and kept for the window's life.
    auto* text2 = client()->findChild<AnswerBox*>(QStringLiteral("Text2"), Qt::FindDirectChildrenOnly);
    // The learner changes the end of drága, so the caret waits there.
    text2->setCaretToEndOnFocus(true);
    text2_ = text2;
}

GapText::StartResult PluralGapTextWindow::startText()
{
    const PluralGapText::StartResult result = text_.Start();
    // Unless the start rewrote the words, the box keeps what it shows.
    if (result.text2Rewritten)
        text2_->showText(PluralGapText::Text2Start());
    return result.gaps;
}

GapText::Judgement PluralGapTextWindow::judge(const QString& gapText)
{
    return text_.Next(gapText, text2_->text());
}

const gapdesign::GapLook& PluralGapTextWindow::lookOf(int gap) const
{
    // A gap missing from the adjective list makes find return the end, and so gets the noun look.
    const bool adjective = std::ranges::find(gapdesign::Gyak2AdjectiveGaps, gap)
                           != std::end(gapdesign::Gyak2AdjectiveGaps);
    return adjective ? gapdesign::Gyak2AdjectiveGapLook : gapdesign::Gyak2NounGapLook;
}

void PluralGapTextWindow::renderOwn()
{
    text2_->setReadOnly(text_.text2Locked());
}
