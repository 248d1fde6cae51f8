#pragma once

#include "logic/drills/DrillItem.h"

#include <QRandomGenerator>

// How a drill set runs, the same for the word drill and the sentence drill: items drawn at
// random from the pending ones of the set until each has been answered right at the first
// attempt of one of its presentations. A right answer after a wrong one is written to the
// history with "*" and leaves the item pending. The exercises add how an answer is prepared and
// what their texts say.
class DrillRun {
public:
    enum class Phase { Ready, Running, Finished };
    enum class Outcome { Right, Wrong, Accomplished };

    // Back to Ready with the standard set; the history and the counters emptied.
    void ResetDrill();
    // Plus: back to Ready with the extended set, kept through every Restart.
    void ChooseExtendedSet();
    // Start or Restart: the history emptied, every item pending again, the first item drawn.
    // Ignored while a set runs.
    void Start(QRandomGenerator& random);

    Phase phase() const { return phase_; }
    // Start reads "&Restart" from the end of a set until the drill is made ready again.
    bool restartsNext() const { return restartsNext_; }
    bool extendedSet() const { return ExtendedSet; }
    int solvedCount() const { return SolvedCount; }
    int setSize() const { return SetSize; }
    bool wrongFlag() const { return WrongFlag; }
    int itemIndex() const { return ItemIndex; }
    // The text, key and mark of the item on show; empty while no item is on show.
    QString shownText() const;
    QString expectedAnswer() const;
    QString mark() const;
    // The Hungarian on show, for Listen: the item while a set runs, the last right answer once
    // the set is done; nothing before the first Start.
    QString hungarianOnShow() const;
    // The answer as last judged.
    const QString& typedAnswer() const { return TypedAnswer; }
    // One entry per right answer, each followed by the exercise's separator ("*" before it
    // after a retry).
    const QString& history() const { return history_; }
    // The history entry of the last right answer, without its "*", and whether a wrong answer
    // to the same presentation came before it.
    const QString& lastEntry() const { return lastEntry_; }
    bool lastEntryRetried() const { return lastEntryRetried_; }

protected:
    // Whether a right answer goes to the history as the item's key or as it was typed.
    enum class HistoryEntry { Key, Typed };

    DrillRun(QString separator, HistoryEntry historyEntry);
    ~DrillRun() = default;

    // A new item table and its two sets; back to Ready with the standard set.
    void LoadItems(QList<DrillItem> items, IndexRange standardSet, IndexRange extendedSet);
    // Judges an answer the exercise has prepared against the accepted answers of the item on
    // show. Outside a running set it changes nothing and is wrong.
    Outcome Judge(const QString& typedAnswer, QRandomGenerator& random);
    // The accepted answers of the item on show; empty while no item is on show.
    QStringList acceptedAnswers() const;

private:
    IndexRange runningRange() const;
    void DrawNext(QRandomGenerator& random);
    void AcceptAnswer(QRandomGenerator& random);
    void EndSet();

    QString separator_;
    HistoryEntry historyEntry_;
    QList<DrillItem> items_;
    IndexRange standardSet_{0, -1};
    IndexRange extendedSet_{0, -1};

    Phase phase_ = Phase::Ready;
    bool restartsNext_ = false;
    // The shown text of every item, emptied once the item is done in the running set.
    QStringList pendingShown_;
    QString history_;
    QString lastEntry_;
    bool lastEntryRetried_ = false;

    int ItemIndex = 0;
    int SolvedCount = 0;
    int SetSize = 0;
    bool WrongFlag = false;
    bool ExtendedSet = false;
    QString TypedAnswer;
};
