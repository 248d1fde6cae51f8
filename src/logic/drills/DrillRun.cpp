/*
 * Runs a drill set as a small state machine: Start makes the items pending and draws one, Judge
 * checks an answer against it, and a right answer goes through AcceptAnswer to the next draw or to
 * the end of the set. An item is pending while its entry in pendingShown_ is not empty, and
 * ItemIndex points into both that list and items_. The accessors for text, key and mark depend on
 * phase_, so they turn empty as soon as the set ends.
 */
#include "logic/drills/DrillRun.h"

#include "logic/drills/PendingDraw.h"

#include <utility>

DrillRun::DrillRun(QString separator, HistoryEntry historyEntry)
    : separator_(std::move(separator))
    , historyEntry_(historyEntry)
{
}

void DrillRun::LoadItems(QList<DrillItem> items, IndexRange standardSet, IndexRange extendedSet)
{
    items_ = std::move(items);
    standardSet_ = standardSet;
    extendedSet_ = extendedSet;
    ResetDrill();
}

void DrillRun::ResetDrill()
{
    phase_ = Phase::Ready;
    restartsNext_ = false;
    pendingShown_.clear();
    history_.clear();
    ItemIndex = 0;
    SolvedCount = 0;
    SetSize = 0;
    WrongFlag = false;
    ExtendedSet = false;
    TypedAnswer.clear();
}

void DrillRun::ChooseExtendedSet()
{
    ResetDrill();
    // Set after the reset, which clears it.
    ExtendedSet = true;
}

IndexRange DrillRun::runningRange() const
{
    return ExtendedSet ? extendedSet_ : standardSet_;
}

void DrillRun::Start(QRandomGenerator& random)
{
    if (phase_ == Phase::Running)
        return;
    history_.clear();
    pendingShown_.clear();
    for (const DrillItem& item : std::as_const(items_))
        pendingShown_.append(item.shown);
    WrongFlag = false;
    // SolvedCount is not reset here: ResetDrill and EndSet both leave it at 0, and a new set
    // relies on that.
    SetSize = runningRange().size();
    phase_ = Phase::Running;
    DrawNext(random);
}

void DrillRun::DrawNext(QRandomGenerator& random)
{
    // True at once for an empty set: the range {0, -1} has size 0, so Start goes straight to
    // Finished.
    if (SolvedCount >= SetSize) {
        EndSet();
        return;
    }
    const IndexRange range = runningRange();
    const int drawn = DrawPendingIndex(pendingShown_, range.lo, range.hi, random);
    // Nothing is left to draw although the count is short, as when an item of the range has an
    // empty shown text; without this exit the set could not end.
    if (drawn < 0) {
        EndSet();
        return;
    }
    ItemIndex = drawn;
}

void DrillRun::EndSet()
{
    phase_ = Phase::Finished;
    restartsNext_ = true;
    SolvedCount = 0;
    SetSize = 0;
}

DrillRun::Outcome DrillRun::Judge(const QString& typedAnswer, QRandomGenerator& random)
{
    if (phase_ != Phase::Running)
        return Outcome::Wrong;
    TypedAnswer = typedAnswer;
    if (!acceptedAnswers().contains(TypedAnswer)) {
        WrongFlag = true;
        return Outcome::Wrong;
    }
    AcceptAnswer(random);
    // AcceptAnswer may have ended the set: with 7 items, the seventh first-try answer raises
    // SolvedCount to 7, DrawNext calls EndSet, and the outcome is Accomplished.
    return phase_ == Phase::Finished ? Outcome::Accomplished : Outcome::Right;
}

void DrillRun::AcceptAnswer(QRandomGenerator& random)
{
    // Must come before DrawNext, which moves ItemIndex on or ends the set, so that
    // expectedAnswer() would no longer name this item's key.
    lastEntry_ = historyEntry_ == HistoryEntry::Key ? expectedAnswer() : TypedAnswer;
    lastEntryRetried_ = WrongFlag;
    history_ += lastEntry_;
    if (WrongFlag) {
        // A retried item is recorded but stays pending: it may come back at once.
        history_ += u'*';
        WrongFlag = false;
    } else {
        pendingShown_[ItemIndex].clear();
        ++SolvedCount;
    }
    history_ += separator_;
    DrawNext(random);
}

QStringList DrillRun::acceptedAnswers() const
{
    return phase_ == Phase::Running ? items_.at(ItemIndex).accepted : QStringList();
}

QString DrillRun::shownText() const
{
    return phase_ == Phase::Running ? items_.at(ItemIndex).shown : QString();
}

QString DrillRun::hungarianOnShow() const
{
    return phase_ == Phase::Finished ? lastEntry_ : shownText();
}

QString DrillRun::expectedAnswer() const
{
    const QStringList accepted = acceptedAnswers();
    return accepted.isEmpty() ? QString() : accepted.first();
}

QString DrillRun::mark() const
{
    return phase_ == Phase::Running ? items_.at(ItemIndex).mark : QString();
}
