#pragma once

#include "GapTextWindow.h"
#include "gaptexts/PluralGapText.h"

// `gyak2`: the plural suffixes of exercise 2. Noun and adjective gaps differ in colour, and the
// words before gap 15, Text2, are part of its answer.
class PluralGapTextWindow : public GapTextWindow {
    Q_OBJECT
public:
    // The catalog builds every window for its exercise; this one always runs exercise 2.
    PluralGapTextWindow(Program& program, Exercise exercise);

    const PluralGapText& text() const { return text_; }
    const GapText& gaps() const override { return text_.gaps(); }

protected:
    QString captionSuffix() const override { return PluralGapText::CaptionSuffix(); }
    void gapFocused(int gap) override { text_.gapFocused(gap); }
    GapText::StartResult startText() override;
    GapText::Judgement judge(const QString& gapText) override;
    QString solutionText() const override { return text_.SolutionText(); }
    const gapdesign::GapLook& lookOf(int gap) const override;
    void renderOwn() override;

private:
    PluralGapText text_;
    AnswerBox* text2_ = nullptr;
};
