#pragma once

#include "GapTextWindow.h"
#include "gaptexts/SuffixGapText.h"

// `gyak5`: verb endings and verb forms of exercise 5, nine verb gaps prefilled at Start. A solved
// gap grows to 14 pt.
class SuffixGapTextWindow : public GapTextWindow {
    Q_OBJECT
public:
    // The catalog builds every window for its exercise; this one always runs exercise 5.
    SuffixGapTextWindow(Program& program, Exercise exercise);

    const SuffixGapText& text() const { return text_; }
    const GapText& gaps() const override { return text_.gaps(); }

protected:
    QString captionSuffix() const override { return SuffixGapText::CaptionSuffix(); }
    void gapFocused(int gap) override { text_.gapFocused(gap); }
    GapText::StartResult startText() override { return text_.Start(); }
    GapText::Judgement judge(const QString& gapText) override { return text_.Next(gapText); }
    QString solutionText() const override { return text_.SolutionText(); }
    const gapdesign::GapLook& lookOf(int gap) const override;

private:
    SuffixGapText text_;
};
