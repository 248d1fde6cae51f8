/*
 * Looks up word-drill variants and button captions in the exercise table.
 */
#include "ui/frame/ExerciseTable.h"

#include <stdexcept>

std::optional<int> WordDrillVariant(Exercise exercise)
{
    // Ex3b gives 3; Ex2 holds NoVariant and gives none.
    const int variant = rowOf(exercise).wordDrillVariant;
    return variant == NoVariant ? std::nullopt : std::optional<int>(variant);
}

// The reverse lookup: 2 gives Ex3a. NoVariant and unknown numbers throw.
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
