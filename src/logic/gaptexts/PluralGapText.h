#pragma once

#include "GapText.h"

// Exercise 2: the plural suffixes of five sentences, 16 gaps. Gap 15 follows the words
// "nem drága" in a box of their own, Text2, and is judged together with them.
class PluralGapText {
public:
    static constexpr int GapCount = 16;
    static constexpr int Text2Gap = 15;

    struct StartResult {
        GapText::StartResult gaps;
        // Text2 is open again and shows Text2Start().
        bool text2Rewritten = false;
    };

    PluralGapText();

    // Appended to Title for the window caption.
    static QString CaptionSuffix();
    // What Text2 holds when the window opens and after each Start.
    static QString Text2Start();

    const GapText& gaps() const { return gaps_; }
    bool text2Locked() const { return text2Locked_; }

    void gapFocused(int index) { gaps_.gapFocused(index); }
    StartResult Start();
    // The current gap's text; Text2's text counts only for gap 15.
    GapText::Judgement Next(const QString& gapText, const QString& text2);
    // "The correct suffix is: " and the current gap's key; gap 15 adds "(!! drágák)".
    QString SolutionText() const;

private:
    GapText gaps_;
    bool text2Locked_ = false;
};
