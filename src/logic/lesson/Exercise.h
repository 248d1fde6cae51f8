#pragma once

#include <optional>
#include <QString>

// The eight exercises of the lesson, in the order of the chooser.
enum class Exercise { Ex1a, Ex1b, Ex2, Ex3a, Ex3b, Ex4, Ex5, Ex6 };

inline constexpr Exercise AllExercises[] = {Exercise::Ex1a, Exercise::Ex1b, Exercise::Ex2,
                                            Exercise::Ex3a, Exercise::Ex3b, Exercise::Ex4,
                                            Exercise::Ex5,  Exercise::Ex6};

// The ExerciseVariant of an exercise that the word drill runs; none for the other windows.
std::optional<int> WordDrillVariant(Exercise exercise);
Exercise ExerciseOfWordDrillVariant(int variant);

// The caption of the exercise's button in the "Go to exercise:" grid, with its access key.
QString GoToCaption(Exercise exercise);
