#pragma once

#include "logic/drills/WordExercises.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

// The eight exercises of the lesson, in the order of the chooser and of the "Go to exercise:" grid.
// Count stays last: it is no exercise but the number of them, against which the table below is
// checked.
enum class Exercise { Ex1a, Ex1b, Ex2, Ex3a, Ex3b, Ex4, Ex5, Ex6, Count };

// The windows that run them: the word drill gyak1 runs four, every other window one. The program
// builds each in a switch over this enum, so a window without its case does not compile. Count
// stays last, as in Exercise.
enum class ExerciseWindowId { Gyak1, Gyak2, Gyak4, Gyak5, Gyak6, Count };

// A window and its name (its objectName), in the order of ExerciseWindowId.
struct ExerciseWindowRow {
    ExerciseWindowId window;
    const char* name;
};

inline constexpr ExerciseWindowRow ExerciseWindows[] = {
    {ExerciseWindowId::Gyak1, "gyak1"},
    {ExerciseWindowId::Gyak2, "gyak2"},
    {ExerciseWindowId::Gyak4, "gyak4"},
    {ExerciseWindowId::Gyak5, "gyak5"},
    {ExerciseWindowId::Gyak6, "gyak6"},
};

// ExerciseVariant of an exercise that gyak1 does not run.
inline constexpr int NoVariant = -1;

// Everything the program knows of an exercise outside its own window.
struct ExerciseRow {
    Exercise exercise;
    // The caption of its go-to button and of its chooser button, with the access key.
    const char* goToCaption;
    // ExerciseVariant while gyak1 runs it, or NoVariant.
    int wordDrillVariant;
    ExerciseWindowId window;
    // Its row in the chooser: the animated button, the instruction label and the two texts.
    const char* chooserButton;
    const char* instructionLabel;
    const char* instruction;
    const char* topic;
    // A click on the instruction opens the exercise, as its button does.
    bool instructionOpens;
};

// The one list of the exercises: the chooser, the go-to grid of every window, the switching rule
// and the windows all derive from it. A new exercise is a new row.
inline constexpr ExerciseRow Exercises[] = {
    {Exercise::Ex1a, "&1a", 0, ExerciseWindowId::Gyak1, "AniButton1",
     "Label1", "Put in the correct plural suffixes.", "(Plural forms of nouns.)", false},
    {Exercise::Ex1b, "1&b", 1, ExerciseWindowId::Gyak1, "AniPushButton1",
     "Label2", "Put in the correct plural suffixes.", "(Plural forms of adjectives.)", false},
    {Exercise::Ex2, "&2", NoVariant, ExerciseWindowId::Gyak2,
     "AniPushButton2", "Label6", "Fill in the gaps with plural suffixes if needed.",
     "(The plural in sentences.)", false},
    {Exercise::Ex3a, "3&a", 2, ExerciseWindowId::Gyak1, "AniPushButton3",
     "Label3", "Put in the correct suffixes.", "(Adverbs of place: Honnan?  -ból/-ből)", false},
    {Exercise::Ex3b, "&3b", 3, ExerciseWindowId::Gyak1, "AniPushButton4",
     "Label4", "Put in the correct suffixes.", "(Adverbs of place: Honnan?  -ról/-ről)", false},
    {Exercise::Ex4, "&4", NoVariant, ExerciseWindowId::Gyak4,
     "AniPushButton5", "Label5", "Put the sentences into the plural.",
     "(The plural in sentences.)", true},
    {Exercise::Ex5, "&5", NoVariant, ExerciseWindowId::Gyak5,
     "AniPushButton6", "Label7", "Put in the  missing verbs or suffixes.",
     "(Special verb groups: -ik; -s, -sz, -z; megy)", false},
    {Exercise::Ex6, "&6", NoVariant, ExerciseWindowId::Gyak6,
     "AniPushButton7", "Label8", "Put in the  missing verbs or suffixes.",
     "(Verb forms in Singular and Plural)", false},
};
inline constexpr std::size_t ExerciseCount = std::size(Exercises);

namespace exercisetable {

consteval bool rowsInOrder()
{
    for (std::size_t index = 0; index < ExerciseCount; ++index) {
        if (Exercises[index].exercise != Exercise(index))
            return false;
    }
    return true;
}

consteval bool windowRowsInOrder()
{
    for (std::size_t index = 0; index < std::size(ExerciseWindows); ++index) {
        if (ExerciseWindows[index].window != ExerciseWindowId(index))
            return false;
    }
    return true;
}

consteval bool sameText(const char* a, const char* b)
{
    return std::string_view(a) == std::string_view(b);
}

consteval bool windowNamesUnique()
{
    for (std::size_t a = 0; a < std::size(ExerciseWindows); ++a) {
        for (std::size_t b = a + 1; b < std::size(ExerciseWindows); ++b) {
            if (sameText(ExerciseWindows[a].name, ExerciseWindows[b].name))
                return false;
        }
    }
    return true;
}

consteval bool everyWindowRunsAnExercise()
{
    for (const ExerciseWindowRow& window : ExerciseWindows) {
        bool runs = false;
        for (const ExerciseRow& row : Exercises)
            runs = runs || row.window == window.window;
        if (!runs)
            return false;
    }
    return true;
}

// The chooser's button and instruction label of every exercise: no name twice.
consteval bool chooserNamesUnique()
{
    for (std::size_t a = 0; a < ExerciseCount; ++a) {
        const char* names[] = {Exercises[a].chooserButton, Exercises[a].instructionLabel};
        if (sameText(names[0], names[1]))
            return false;
        for (std::size_t b = a + 1; b < ExerciseCount; ++b) {
            for (const char* name : names) {
                if (sameText(name, Exercises[b].chooserButton)
                    || sameText(name, Exercises[b].instructionLabel))
                    return false;
            }
        }
    }
    return true;
}

// ExerciseVariant 0, 1, 2, ... name gyak1's exercises in their order, and only those; the word
// drill has a variant for each.
consteval bool variantsInOrder()
{
    int next = 0;
    for (const ExerciseRow& row : Exercises) {
        if ((row.window == ExerciseWindowId::Gyak1) != (row.wordDrillVariant != NoVariant))
            return false;
        if (row.wordDrillVariant != NoVariant && row.wordDrillVariant != next++)
            return false;
    }
    return next == WordVariantCount;
}

} // namespace exercisetable

static_assert(ExerciseCount == std::size_t(Exercise::Count),
              "every Exercise value has its row in Exercises");
static_assert(exercisetable::rowsInOrder(), "rows in the order of Exercise");
static_assert(std::size(ExerciseWindows) == std::size_t(ExerciseWindowId::Count),
              "every ExerciseWindowId value has its row in ExerciseWindows");
static_assert(exercisetable::windowRowsInOrder(), "window rows in the order of ExerciseWindowId");
static_assert(exercisetable::windowNamesUnique(), "every window has a name of its own");
static_assert(exercisetable::everyWindowRunsAnExercise(),
              "every window of ExerciseWindows runs an exercise of Exercises");
static_assert(exercisetable::chooserNamesUnique(),
              "every chooser button and instruction label has a name of its own");
static_assert(exercisetable::variantsInOrder(), "a word-drill variant for each exercise of gyak1");

constexpr const ExerciseRow& rowOf(Exercise exercise)
{
    return Exercises[std::size_t(exercise)];
}

// The objectName of a window.
constexpr const char* windowNameOf(ExerciseWindowId window)
{
    return ExerciseWindows[std::size_t(window)].name;
}

// The ExerciseVariant of an exercise that the word drill runs; none for the other windows.
std::optional<int> WordDrillVariant(Exercise exercise);
Exercise ExerciseOfWordDrillVariant(int variant);
// The caption of the exercise's go-to and chooser button, with its access key.
QString GoToCaption(Exercise exercise);
