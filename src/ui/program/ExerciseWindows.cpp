#include "ui/program/ExerciseWindows.h"

#include "ui/drills/SentenceDrillWindow.h"
#include "ui/drills/WordDrillWindow.h"
#include "ui/gaptexts/PersonGapTextWindow.h"
#include "ui/gaptexts/PluralGapTextWindow.h"
#include "ui/gaptexts/SuffixGapTextWindow.h"

#include <stdexcept>

ExerciseWindow* buildExerciseWindow(Exercise exercise, const WindowContext& context)
{
    // No default: a window of the table without its case here does not compile (-Wswitch).
    switch (rowOf(exercise).window) {
    case ExerciseWindowId::Gyak1:
        return new WordDrillWindow(context, exercise);
    case ExerciseWindowId::Gyak2:
        return new PluralGapTextWindow(context);
    case ExerciseWindowId::Gyak4:
        return new SentenceDrillWindow(context);
    case ExerciseWindowId::Gyak5:
        return new SuffixGapTextWindow(context);
    case ExerciseWindowId::Gyak6:
        return new PersonGapTextWindow(context);
    }
    throw std::out_of_range("no window for this exercise");
}
