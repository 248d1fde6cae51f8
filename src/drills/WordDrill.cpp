/*
 * Runs one drill set without any user interface. Start builds the tables and draws the first item;
 * CheckAnswer then judges each answer and, when it is right, draws the next, until the set ends
 * and the phase becomes Finished. An item is pending while its entry in tables_.words is not
 * empty, and an answer that is right without a preceding mistake clears that entry.
 */
#include "WordDrill.h"

#include "PendingDraw.h"
#include "input/AnswerText.h"

WordDrill::WordDrill(int exerciseVariant)
    : exerciseVariant_(exerciseVariant)
{
}

void WordDrill::SwitchVariant(int exerciseVariant)
{
    exerciseVariant_ = exerciseVariant;
    // tables_ still holds the old variant's words until Start rebuilds it.
    ResetDrill();
}

void WordDrill::ResetDrill()
{
    phase_ = Phase::Ready;
    WrongFlag = false;
    history_.clear();
    ItemIndex = 0;
    SolvedCount = 0;
    SetSize = 0;
    ExtendedSet = false;
    PluralSuffix.clear();
    ExpectedAnswer.clear();
}

void WordDrill::ChooseExtendedSet()
{
    ResetDrill();
    ExtendedSet = true;
}

void WordDrill::Start(QRandomGenerator& random)
{
    if (phase_ == Phase::Running)
        return;
    history_.clear();
    tables_ = BuildWordTables(exerciseVariant_);
    WrongFlag = false;
    const IndexRange range = WordSetRange(exerciseVariant_, ExtendedSet);
    SetSize = range.size();
    // SetSize and phase_ are set before drawing: with SetSize 0 DrawItem would end the set at
    // once, and DrawItem may itself move the phase to Finished.
    phase_ = Phase::Running;
    DrawItem(range, random);
}

void WordDrill::DrawNext(QRandomGenerator& random)
{
    DrawItem(WordSetRange(exerciseVariant_, ExtendedSet), random);
}

void WordDrill::DrawItem(IndexRange range, QRandomGenerator& random)
{
    if (SolvedCount >= SetSize) {
        EndSet();
        return;
    }
    const int drawn = DrawPendingIndex(tables_.words, range.lo, range.hi, random);
    if (drawn < 0) {
        EndSet();
        return;
    }
    ItemIndex = drawn;
    if (exerciseVariant_ == 0) {
        PluralSuffix = NounSuffix(ItemIndex);
        ExpectedAnswer = tables_.answers.at(ItemIndex) + PluralSuffix;
    } else {
        ExpectedAnswer = tables_.answers.at(ItemIndex);
    }
}

void WordDrill::EndSet()
{
    phase_ = Phase::Finished;
    // SolvedCount goes back to 0 here because Start does not reset it.
    SolvedCount = 0;
    SetSize = 0;
}

WordDrill::Outcome WordDrill::CheckAnswer(const QString& wordBox, const QString& suffixBox,
                                          QRandomGenerator& random)
{
    if (phase_ != Phase::Running)
        return Outcome::Wrong;
    // Each box is trimmed before joining, so " fotel " and " ok" give "fotelok".
    TypedAnswer = TrimSpaces(wordBox) + TrimSpaces(suffixBox);
    // This one noun accepts two plurals, so ExpectedAnswer alone cannot decide.
    const bool right = (exerciseVariant_ == 0 && ItemIndex == TwoPluralsIndex)
                           ? (TypedAnswer == u"fotelok" || TypedAnswer == u"fotelek")
                           : TypedAnswer == ExpectedAnswer;
    if (!right) {
        RejectAnswer();
        return Outcome::Wrong;
    }
    AcceptAnswer(random);
    // With a set of 10, the tenth clean answer brings SolvedCount to 10 and the draw inside
    // AcceptAnswer ends the set.
    return phase_ == Phase::Finished ? Outcome::Accomplished : Outcome::Right;
}

void WordDrill::AcceptAnswer(QRandomGenerator& random)
{
    if (WrongFlag) {
        // A retried item is recorded but stays pending: it may come back at once.
        history_ += ExpectedAnswer + QStringLiteral("*; ");
        WrongFlag = false;
    } else {
        history_ += ExpectedAnswer + QStringLiteral("; ");
        tables_.words[ItemIndex].clear();
        ++SolvedCount;
    }
    // Comes last because it overwrites the ItemIndex and ExpectedAnswer used above.
    DrawNext(random);
}

void WordDrill::RejectAnswer()
{
    WrongFlag = true;
}

QString WordDrill::SolutionText() const
{
    const QString answer = (exerciseVariant_ == 0 && ItemIndex == TwoPluralsIndex)
                               ? QStringLiteral("fotelok / fotelek")
                               : ExpectedAnswer;
    return QStringLiteral("The correct solution is: ") + answer;
}

QString WordDrill::shownWord() const
{
    return phase_ == Phase::Running ? tables_.words.at(ItemIndex) : QString();
}

QString WordDrill::mark() const
{
    // Only 1a and 1b carry marks; the place exercises never show one.
    return phase_ == Phase::Running ? ItemMark(exerciseVariant_, ItemIndex) : QString();
}
