#include "ui/frame/ExerciseTable.h"

#include "ui/drills/SentenceDrillWindow.h"
#include "ui/drills/WordDrillWindow.h"
#include "ui/gaptexts/PersonGapTextWindow.h"
#include "ui/gaptexts/PluralGapTextWindow.h"
#include "ui/gaptexts/SuffixGapTextWindow.h"

#include <stdexcept>

ExerciseWindow* buildWordDrillWindow(Program& program, Exercise exercise)
{
    return new WordDrillWindow(program, exercise);
}

ExerciseWindow* buildPluralGapTextWindow(Program& program, Exercise exercise)
{
    return new PluralGapTextWindow(program, exercise);
}

ExerciseWindow* buildSentenceDrillWindow(Program& program, Exercise exercise)
{
    return new SentenceDrillWindow(program, exercise);
}

ExerciseWindow* buildSuffixGapTextWindow(Program& program, Exercise exercise)
{
    return new SuffixGapTextWindow(program, exercise);
}

ExerciseWindow* buildPersonGapTextWindow(Program& program, Exercise exercise)
{
    return new PersonGapTextWindow(program, exercise);
}

std::optional<int> WordDrillVariant(Exercise exercise)
{
    const int variant = rowOf(exercise).wordDrillVariant;
    return variant == NoVariant ? std::nullopt : std::optional<int>(variant);
}

Exercise ExerciseOfWordDrillVariant(int variant)
{
    for (const ExerciseRow& row : Exercises) {
        if (row.wordDrillVariant == variant && variant != NoVariant)
            return row.exercise;
    }
    throw std::out_of_range("no exercise has this word-drill variant");
}

QString GoToCaption(Exercise exercise)
{
    return QString::fromUtf8(rowOf(exercise).goToCaption);
}

ExerciseWindow* createExerciseWindow(Exercise exercise, Program& program)
{
    return rowOf(exercise).build(program, exercise);
}
