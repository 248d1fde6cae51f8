#include "ui/program/ExerciseWindows.h"

#include "ui/drills/SentenceDrillWindow.h"
#include "ui/drills/WordDrillWindow.h"
#include "ui/gaptexts/PersonGapTextWindow.h"
#include "ui/gaptexts/PluralGapTextWindow.h"
#include "ui/gaptexts/SuffixGapTextWindow.h"

#include <stdexcept>

ExerciseWindow* buildExerciseWindow(Exercise exercise, const WindowContext& context)
{
    // No default: a window of the table without its case here does not compile (-Werror=switch).
    // Each window takes the exercise it runs from here, from its row in Exercises.
    switch (rowOf(exercise).window) {
    case ExerciseWindowId::Gyak1:
        return new WordDrillWindow(context, exercise);
    case ExerciseWindowId::Gyak2:
        return new PluralGapTextWindow(context, exercise);
    case ExerciseWindowId::Gyak4:
        return new SentenceDrillWindow(context, exercise);
    case ExerciseWindowId::Gyak5:
        return new SuffixGapTextWindow(context, exercise);
    case ExerciseWindowId::Gyak6:
        return new PersonGapTextWindow(context, exercise);
    case ExerciseWindowId::Count:
        break;
    }
    throw std::out_of_range("no window for this exercise");
}
