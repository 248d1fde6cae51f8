/*
 * Keeps the state of one gap text: the current gap, the solved gaps and the phase. Start opens a
 * run, gapFocused moves the current gap, and Next judges that gap against its key and moves on to
 * an open one. Before the first Start, and again once the last gap is solved, an answer changes
 * nothing.
 */
#include "logic/gaptexts/GapText.h"

#include "logic/input/AnswerText.h"

#include <utility>

GapText::GapText(QStringList gapKeys, QStringList prefills)
    : GapKeys_(std::move(gapKeys))
    , prefills_(std::move(prefills))
    , solved_(GapKeys_.size(), false)
{
    // The lists share one index, so a short or missing prefill list is padded with empty strings;
    // Start reads an entry for every gap.
    prefills_.resize(GapKeys_.size());
}

void GapText::SetGapKeys(const QStringList& keys)
{
    // Keys of another count are ignored, as solved_ and prefills_ keep the size set by the
    // constructor.
    if (keys.size() == GapKeys_.size())
        GapKeys_ = keys;
}

bool GapText::isSolved(int gap) const
{
    return gap >= 0 && gap < gapCount() && solved_.at(gap);
}

void GapText::gapFocused(int index)
{
    if (index >= 0 && index < gapCount())
        CurrentGap_ = index;
}

GapText::StartResult GapText::Start()
{
    StartResult result;
    // restartsNext_ is never reset: after the first accomplishment each Start clears the gaps,
    // even halfway through a run.
    if (restartsNext_) {
        solved_.fill(false);
        RightGaps_ = 0;
        restarted_ = true;
        result.cleared = true;
    }
    // A solved gap keeps its answer: writing the prefilled form over it would show a wrong form
    // as solved, locked where the learner cannot mend it.
    for (int gap = 0; gap < gapCount(); ++gap) {
        if (!solved_.at(gap) && !prefills_.at(gap).isEmpty())
            result.written.append({gap, prefills_.at(gap)});
    }
    phase_ = Phase::Running;
    CurrentGap_ = 0;
    result.focusGap = 0;
    return result;
}

GapText::Judgement GapText::Next(const QString& gapText)
{
    return NextAgainst(gapText, GapKeys_.at(CurrentGap_));
}

GapText::Judgement GapText::NextAgainst(const QString& answer, const QString& key)
{
    // A solved gap stays focusable; judging it again must not count it twice.
    if (phase_ != Phase::Running || solved_.at(CurrentGap_))
        return {};
    if (TrimSpaces(answer) != key)
        return {Verdict::Wrong, CurrentGap_};

    solved_[CurrentGap_] = true;
    ++RightGaps_;
    if (RightGaps_ == gapCount()) {
        phase_ = Phase::Accomplished;
        restartsNext_ = true;
        return {Verdict::Accomplished, -1};
    }
    // With four gaps, gap 2 current and only gap 1 open, the search tries 3, 0, then 1.
    const int next = NextOpenGap();
    if (next >= 0)
        CurrentGap_ = next;
    return {Verdict::Right, next};
}

int GapText::NextOpenGap() const
{
    for (int step = 1; step < gapCount(); ++step) {
        const int gap = (CurrentGap_ + step) % gapCount();
        if (!solved_.at(gap))
            return gap;
    }
    return -1;
}
