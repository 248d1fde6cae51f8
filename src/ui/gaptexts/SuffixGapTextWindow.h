#pragma once

#include "ui/gaptexts/GapTextWindow.h"
#include "logic/gaptexts/SuffixGapText.h"

// `gyak5`: verb endings and verb forms of exercise 5, nine verb gaps prefilled at Start. A solved
// gap grows to 14 pt.
class SuffixGapTextWindow : public GapTextWindow {
    Q_OBJECT
public:
    // The exercise table builds every window for its exercise; this one always runs exercise 5.
    SuffixGapTextWindow(Program& program, Exercise exercise);

    const SuffixGapText& text() const { return text_; }

protected:
    const gapdesign::GapLook& lookOf(int gap) const override;

private:
    SuffixGapText text_;
};
