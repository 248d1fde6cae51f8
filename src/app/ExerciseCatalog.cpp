/*
 * Word-drill exercises all get the same window class; for others no window exists and creation
 * returns nullptr.
 */
#include "ExerciseCatalog.h"

#include "drills/WordDrillWindow.h"

bool hasExerciseWindow(Exercise exercise)
{
    return WordDrillVariant(exercise).has_value();
}

ExerciseWindow* createExerciseWindow(Exercise exercise, Program& program)
{
    if (WordDrillVariant(exercise))
        return new WordDrillWindow(program);
    return nullptr;
}
