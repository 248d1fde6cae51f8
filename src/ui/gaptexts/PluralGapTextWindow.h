#pragma once

#include "ui/gaptexts/GapTextWindow.h"
#include "logic/gaptexts/PluralGapText.h"

// `gyak2`: the plural suffixes of exercise 2. Noun and adjective gaps differ in colour, and the
// words before gap 15, Text2, are part of its answer.
class PluralGapTextWindow : public GapTextWindow {
    Q_OBJECT
public:
    PluralGapTextWindow(const WindowContext& context, Exercise exercise);

    const PluralGapText& text() const { return text_; }

protected:
    const gapdesign::GapLook& lookOf(int gap) const override;
    QString companionText() const override;
    void rewriteCompanion() override;
    void renderOwn() override;

private:
    PluralGapText text_;
    AnswerBox* text2_ = nullptr;
};
