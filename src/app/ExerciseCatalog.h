#pragma once

#include "Exercise.h"

class ExerciseWindow;
class Program;

// Which window runs each exercise. A new exercise window joins the program here.
bool hasExerciseWindow(Exercise exercise);
ExerciseWindow* createExerciseWindow(Exercise exercise, Program& program);
