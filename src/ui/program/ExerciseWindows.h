#pragma once

#include "ui/desktop/WindowContext.h"
#include "ui/frame/ExerciseTable.h"

class ExerciseWindow;

// The window of the exercise, built for it and ready to open.
ExerciseWindow* buildExerciseWindow(Exercise exercise, const WindowContext& context);
