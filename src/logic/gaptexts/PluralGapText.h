#pragma once

#include "logic/gaptexts/GapExercise.h"

// Exercise 2: the plural suffixes of five sentences, 16 gaps. Gap 15 follows the words
// "nem drága" in a box of their own, Text2, and is judged together with them.
class PluralGapText : public GapExercise {
public:
    static constexpr int GapCount = 16;
    static constexpr int Text2Gap = 15;

    PluralGapText();

    QString CaptionSuffix() const override;
    // What Text2 holds when the window opens and after each Start.
    static QString Text2Start();

    const GapText& gaps() const override { return gaps_; }
    bool text2Locked() const { return text2Locked_; }

    // Rewrites Text2 (companionRewritten) unless gap 15 is solved.
    GapText::StartResult Start() override;
    // The current gap's text; Text2's text, the companion, counts only for gap 15. Every answer
    // hands Text2 over, so the interface's one-argument Next stays hidden here.
    GapText::Judgement Next(const QString& gapText, const QString& text2) override;
    // "The correct suffix is: " and the current gap's key; gap 15 adds "(!! drágák)".
    QString SolutionText(const QString& msgSolution) const override;

protected:
    GapText& mutableGaps() override { return gaps_; }

private:
    GapText gaps_;
    bool text2Locked_ = false;
};
