/*
 * Assigns the caption and the five message texts afresh on each call, so it can be repeated at
 * will; ExerciseVariant, AboutSeen and NewLine keep their values.
 */
#include "logic/lesson/ProgramValues.h"

void ProgramValues::InitMessages()
{
    MsgWrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    Title = QStringLiteral("  Lumex!  ---  6. lecke");
    MsgCapital = QStringLiteral("Attention to capital letters!");
    MsgDone = QStringLiteral("This exercise has been accomplished. If you want to restart it, "
                             "click on the \"Restart\" button.");
    MsgFullStop = QStringLiteral("Don't forget to use a full stop at the end of the sentence.");
    MsgSolution = QStringLiteral("The correct solution is:");
}
