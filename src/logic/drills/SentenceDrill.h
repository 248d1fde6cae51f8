#pragma once

#include "logic/drills/DrillRun.h"
#include "logic/input/SentenceTidying.h"

struct ProgramValues;

// The sentence drill of exercise 4: a singular sentence at a time, drawn at random from the
// pending items of the running set, typed by the learner in the plural. The answer is tidied
// before it is judged; the history holds each tidied right answer on a line of its own.
class SentenceDrill : public DrillRun {
public:
    struct Judgment {
        // The tidied answer: the answer box shows it once the warnings have been shown, and keeps
        // it after a wrong answer for correction.
        QString tidied;
        // To show before the outcome, in this order.
        QList<TidyWarning> warnings;
        Outcome outcome;
    };

    // Reads NewLine and MsgSolution from the program's values, which outlive the drill.
    explicit SentenceDrill(const ProgramValues& values);

    // Tidies the text of the answer box and judges it against the sentence on show.
    Judgment CheckAnswer(const QString& answerBox, QRandomGenerator& random);
    // MsgSolution directly followed by the key; the second form of item 4 is not named.
    QString SolutionText() const;

private:
    const ProgramValues& values_;
};
