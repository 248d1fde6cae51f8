#pragma once

#include "logic/gaptexts/GapText.h"

#include <QString>

// What a gap-text window asks of its exercise. The three gap texts share the rules of GapText and
// answer through this one interface, as the drills share DrillRun.
class GapExercise {
public:
    virtual ~GapExercise() = default;

    // Appended to Title for the window caption.
    virtual QString CaptionSuffix() const = 0;
    // The gaps as they stand: keys, the current gap, which are solved, the phase.
    virtual const GapText& gaps() const = 0;

    // A gap box received the focus: it becomes current.
    virtual void gapFocused(int index) { mutableGaps().gapFocused(index); }
    virtual GapText::StartResult Start() { return mutableGaps().Start(); }
    // Judges the current gap, which holds gapText. The companion is the text box beside a gap
    // whose words belong to its answer (Text2 of exercise 2); other exercises have none and
    // leave it empty.
    virtual GapText::Judgement Next(const QString& gapText, const QString& companion)
    {
        Q_UNUSED(companion);
        return mutableGaps().Next(gapText);
    }
    GapText::Judgement Next(const QString& gapText) { return Next(gapText, {}); }
    // The Solution message for the current gap; exercises whose message begins with MsgSolution
    // take it from here.
    virtual QString SolutionText(const QString& msgSolution) const = 0;

protected:
    virtual GapText& mutableGaps() = 0;
};
