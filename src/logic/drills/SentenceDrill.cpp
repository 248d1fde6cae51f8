/*
 * Supplies the sentence items to the shared drill run and tidies each answer before it is judged,
 * so the history and the answer box get the tidied text.
 */
#include "logic/drills/SentenceDrill.h"

#include "logic/drills/SentenceItems.h"
#include "logic/lesson/ProgramValues.h"

// The base is built before values_, so NewLine has to be read from the parameter.
SentenceDrill::SentenceDrill(const ProgramValues& values)
    : DrillRun(values.NewLine, HistoryEntry::Typed)
    , values_(values)
{
    LoadItems(BuildSentenceItems(), SentenceStandardSet, SentenceExtendedSet);
}

SentenceDrill::Judgment SentenceDrill::CheckAnswer(const QString& answerBox,
                                                   QRandomGenerator& random)
{
    TidiedSentence tidied = TidySentence(answerBox);
    const Outcome outcome = Judge(tidied.text, random);
    // The text is moved out only after Judge has used it.
    return {std::move(tidied.text), std::move(tidied.warnings), outcome};
}

QString SentenceDrill::SolutionText() const
{
    return values_.MsgSolution + expectedAnswer();
}
