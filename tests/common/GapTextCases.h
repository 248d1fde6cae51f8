#pragma once

#include "logic/gaptexts/GapExercise.h"
#include "ui/design/Row.h"
#include "ui/frame/ExerciseTable.h"

#include <QString>

#include <memory>
#include <span>

// The gap texts as the tests know them from the lesson, one row each; every gap-text test takes
// its exercises from here.
struct GapTextCase {
    // The exercise's number in the lesson, as the tests' table files name it.
    int number;
    Exercise exercise;
    const char* windowName;
    int gapCount;
    // What the window's caption adds to the program's title.
    const char* captionSuffix;
    // The go-to button of the window's own exercise, which the window disables.
    const char* ownGoTo;
    // What is tested: the window's design table and a new instance of its logic.
    std::span<const design::Row> rows;
    std::unique_ptr<GapExercise> (*makeText)();
};

std::span<const GapTextCase> gapTextCases();

// The case of gap-text exercise `number`, or none.
const GapTextCase* findGapTextCase(int number);
// The case of gap-text exercise `number`. A number no case has stops the test program with a
// message that names it: a test of a new gap text needs its row here.
const GapTextCase& gapTextCase(int number);

// The caption of the window of gap-text exercise `number`.
QString gapTextCaption(int number);

// A data row for every gap text of the table, tagged with its window's name, in the column
// "exercise" (its number).
void addGapTextRows();
