#pragma once

#include "WordExercises.h"

#include <QRandomGenerator>
#include <QString>

// The word-suffix drill of exercises 1a, 1b, 3a and 3b: one word at a time, drawn at random from
// the pending items of the running set, completed by the learner with its suffix.
class WordDrill {
public:
    enum class Phase { Ready, Running, Finished };
    enum class Outcome { Right, Wrong, Accomplished };

    explicit WordDrill(int exerciseVariant);

    // Back to Ready with the standard set of the given exercise (variant buttons).
    void SwitchVariant(int exerciseVariant);
    // Back to Ready with the standard set of the current exercise.
    void ResetDrill();
    // Plus: back to Ready with the extended set, kept through every Restart.
    void ChooseExtendedSet();
    // Start or Restart: every item pending again, the first item drawn.
    void Start(QRandomGenerator& random);
    // Judges the two boxes joined, each without its leading and trailing spaces.
    Outcome CheckAnswer(const QString& wordBox, const QString& suffixBox, QRandomGenerator& random);
    // "The correct solution is: " and the answer of the item on screen.
    QString SolutionText() const;

    Phase phase() const { return phase_; }
    int exerciseVariant() const { return exerciseVariant_; }
    bool extendedSet() const { return ExtendedSet; }
    int solvedCount() const { return SolvedCount; }
    int setSize() const { return SetSize; }
    bool wrongFlag() const { return WrongFlag; }
    int itemIndex() const { return ItemIndex; }
    // The word and mark of the item on screen; empty while no item is on screen.
    QString shownWord() const;
    QString mark() const;
    const QString& expectedAnswer() const { return ExpectedAnswer; }
    // The answers accepted so far, each followed by "; " (and "*" before it after a retry).
    const QString& history() const { return history_; }

private:
    void DrawItem(IndexRange range, QRandomGenerator& random);
    void DrawNext(QRandomGenerator& random);
    void AcceptAnswer(QRandomGenerator& random);
    void RejectAnswer();
    void EndSet();

    int exerciseVariant_;
    Phase phase_ = Phase::Ready;
    ItemTables tables_;
    QString history_;

    int ItemIndex = 0;
    int SolvedCount = 0;
    int SetSize = 0;
    bool WrongFlag = false;
    bool ExtendedSet = false;
    QString PluralSuffix;
    QString ExpectedAnswer;
    QString TypedAnswer;
};
