#pragma once

#include "GapText.h"

// Exercise 5: verb endings and verb forms of the first and second person singular, 19 gaps. Nine
// verb gaps are prefilled with the third-person form, which the learner rewrites.
class SuffixGapText {
public:
    static constexpr int GapCount = 19;

    SuffixGapText();

    // Appended to Title for the window caption.
    static QString CaptionSuffix();

    const GapText& gaps() const { return gaps_; }

    void gapFocused(int index) { gaps_.gapFocused(index); }
    GapText::StartResult Start() { return gaps_.Start(); }
    GapText::Judgement Next(const QString& gapText) { return gaps_.Next(gapText); }
    // "The correct solution is: " and the current gap's key.
    QString SolutionText() const;

private:
    GapText gaps_;
};
