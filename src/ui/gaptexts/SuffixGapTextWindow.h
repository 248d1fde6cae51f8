#pragma once

#include "ui/gaptexts/GapTextWindow.h"
#include "logic/gaptexts/SuffixGapText.h"

// `gyak5`: verb endings and verb forms of exercise 5, nine verb gaps prefilled at Start. A solved
// gap grows to 14 pt.
class SuffixGapTextWindow : public GapTextWindow {
    Q_OBJECT
public:
    SuffixGapTextWindow(const WindowContext& context, Exercise exercise);

    const SuffixGapText& text() const { return text_; }

protected:
    const gapdesign::GapLook& lookOf(int gap) const override;
    QString speakerOf(int gap) const override;

private:
    SuffixGapText text_;
};
