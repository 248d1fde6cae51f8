/*
 * Loads the items of one exercise variant into the shared drill run and judges word and suffix as
 * a single string.
 */
#include "logic/drills/WordDrill.h"

#include "logic/input/AnswerText.h"

WordDrill::WordDrill(int exerciseVariant)
    : DrillRun(QStringLiteral("; "), HistoryEntry::Key)
    , exerciseVariant_(exerciseVariant)
{
    // The base constructor leaves the item list empty, so the items are loaded here.
    SwitchVariant(exerciseVariant);
}

void WordDrill::SwitchVariant(int exerciseVariant)
{
    exerciseVariant_ = exerciseVariant;
    LoadItems(BuildWordItems(exerciseVariant), WordSetRange(exerciseVariant, false),
              WordSetRange(exerciseVariant, true));
}

WordDrill::Outcome WordDrill::CheckAnswer(const QString& wordBox, const QString& suffixBox,
                                          QRandomGenerator& random)
{
    // Joined without a gap, so only the whole form counts: "asztal" with "ok" and "asztalo" with
    // "k" both give "asztalok".
    return Judge(TrimSpaces(wordBox) + TrimSpaces(suffixBox), random);
}

QString WordDrill::SolutionText() const
{
    // Outside a running set the list is empty and only the lead-in remains.
    return QStringLiteral("The correct solution is: ")
           + acceptedAnswers().join(QStringLiteral(" / "));
}
