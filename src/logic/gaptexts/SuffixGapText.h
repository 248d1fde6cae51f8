#pragma once

#include "logic/gaptexts/GapExercise.h"

// Exercise 5: verb endings and verb forms of the first and second person singular, 19 gaps. Nine
// verb gaps are prefilled with the third-person form, which the learner rewrites.
class SuffixGapText : public GapExercise {
public:
    static constexpr int GapCount = 19;

    SuffixGapText();

    QString CaptionSuffix() const override;
    const GapText& gaps() const override { return gaps_; }
    // "The correct solution is: " and the current gap's key.
    QString SolutionText(const QString& msgSolution) const override;

protected:
    GapText& mutableGaps() override { return gaps_; }

private:
    GapText gaps_;
};
