#pragma once

#include "logic/drills/DrillRun.h"
#include "logic/drills/WordExercises.h"

#include <QString>

// The word-suffix drill of exercises 1a, 1b, 3a and 3b: one word at a time, drawn at random from
// the pending items of the running set, completed by the learner with its suffix. The history
// names the key of each item, entries separated by "; ".
class WordDrill : public DrillRun {
public:
    explicit WordDrill(int exerciseVariant);

    // Back to Ready with the standard set of the given exercise (variant buttons).
    void SwitchVariant(int exerciseVariant);
    // Judges the two boxes joined, each without its leading and trailing spaces.
    Outcome CheckAnswer(const QString& wordBox, const QString& suffixBox, QRandomGenerator& random);
    // "The correct solution is: " and every accepted answer of the item on show ("fotelok /
    // fotelek" for the one item with two plurals).
    QString SolutionText() const;

    int exerciseVariant() const { return exerciseVariant_; }

private:
    int exerciseVariant_;
};
