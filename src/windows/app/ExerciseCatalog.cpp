/*
 * Turns an exercise into a new window by using its numeric value as an index into a table of
 * builder functions.
 */
#include "ExerciseCatalog.h"

#include "drills/SentenceDrillWindow.h"
#include "drills/WordDrillWindow.h"
#include "gaptexts/PersonGapTextWindow.h"
#include "gaptexts/PluralGapTextWindow.h"
#include "gaptexts/SuffixGapTextWindow.h"

#include <array>

namespace {

using WindowBuilder = ExerciseWindow* (*)(Program&, Exercise);

// Gives every window class the same function signature, so that one array can hold them all. The
// exercise is passed on because one class may serve several entries.
template <typename Window>
ExerciseWindow* build(Program& program, Exercise exercise)
{
    return new Window(program, exercise);
}

// In the order of AllExercises.
constexpr std::array<WindowBuilder, 8> Catalog{
    build<WordDrillWindow>,     // 1a
    build<WordDrillWindow>,     // 1b
    build<PluralGapTextWindow>, // 2
    build<WordDrillWindow>,     // 3a
    build<WordDrillWindow>,     // 3b
    build<SentenceDrillWindow>, // 4
    build<SuffixGapTextWindow>, // 5
    build<PersonGapTextWindow>, // 6
};

} // namespace

ExerciseWindow* createExerciseWindow(Exercise exercise, Program& program)
{
    // Value 2, for example, builds a PluralGapTextWindow; at() throws for a value beyond the
    // table.
    return Catalog.at(std::size_t(exercise))(program, exercise);
}
