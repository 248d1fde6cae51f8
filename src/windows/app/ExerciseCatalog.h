#pragma once

#include "lesson/Exercise.h"

class ExerciseWindow;
class Program;

// Which window runs each exercise: one table from exercise to the function that builds its window.
// A new exercise window joins the program here.
// The window of the exercise, built for it.
ExerciseWindow* createExerciseWindow(Exercise exercise, Program& program);
