#pragma once

#include "logic/drills/WordExercises.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

class ExerciseWindow;
class Program;

// The eight exercises of the lesson, in the order of the chooser and of the "Go to exercise:" grid.
enum class Exercise { Ex1a, Ex1b, Ex2, Ex3a, Ex3b, Ex4, Ex5, Ex6 };
inline constexpr std::size_t ExerciseCount = std::size_t(Exercise::Ex6) + 1;

// The windows that run them: the word drill gyak1 runs four, every other window one.
enum class ExerciseWindowId { Gyak1, Gyak2, Gyak4, Gyak5, Gyak6 };
inline constexpr std::size_t ExerciseWindowCount = std::size_t(ExerciseWindowId::Gyak6) + 1;

// Builds an exercise's window, ready to open.
using WindowBuilder = ExerciseWindow* (*)(Program&, Exercise);
ExerciseWindow* buildWordDrillWindow(Program& program, Exercise exercise);
ExerciseWindow* buildPluralGapTextWindow(Program& program, Exercise exercise);
ExerciseWindow* buildSentenceDrillWindow(Program& program, Exercise exercise);
ExerciseWindow* buildSuffixGapTextWindow(Program& program, Exercise exercise);
ExerciseWindow* buildPersonGapTextWindow(Program& program, Exercise exercise);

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
    WindowBuilder build;
    // Its row in the chooser: the animated button, the instruction label and the two texts.
    const char* chooserButton;
    const char* instructionLabel;
    const char* instruction;
    const char* topic;
    // A click on the instruction opens the exercise, as its button does.
    bool instructionOpens;
    // The name of its go-to button on each exercise window, in the order of ExerciseWindowId.
    std::array<const char*, ExerciseWindowCount> goToButtonOn;
};

// The one list of the exercises: the chooser, the go-to grid of every window, the switching rule
// and the windows all derive from it. A new exercise is a new row (and a new window a new column).
inline constexpr ExerciseRow Exercises[] = {
    {Exercise::Ex1a, "&1a", 0, ExerciseWindowId::Gyak1, buildWordDrillWindow, "AniButton1",
     "Label1", "Put in the correct plural suffixes.", "(Plural forms of nouns.)", false,
     {"Command10", "Command5", "Command10", "Command5", "Command5"}},
    {Exercise::Ex1b, "1&b", 1, ExerciseWindowId::Gyak1, buildWordDrillWindow, "AniPushButton1",
     "Label2", "Put in the correct plural suffixes.", "(Plural forms of adjectives.)", false,
     {"Command5", "Command6", "Command5", "Command6", "Command6"}},
    {Exercise::Ex2, "&2", NoVariant, ExerciseWindowId::Gyak2, buildPluralGapTextWindow,
     "AniPushButton2", "Label6", "Fill in the gaps with plural suffixes if needed.",
     "(The plural in sentences.)", false,
     {"Command13", "Command9", "Command13", "Command7", "Command7"}},
    {Exercise::Ex3a, "3&a", 2, ExerciseWindowId::Gyak1, buildWordDrillWindow, "AniPushButton3",
     "Label3", "Put in the correct suffixes.", "(Adverbs of place: Honnan?  -ból/-ből)", false,
     {"Command6", "Command7", "Command6", "Command8", "Command8"}},
    {Exercise::Ex3b, "&3b", 3, ExerciseWindowId::Gyak1, buildWordDrillWindow, "AniPushButton4",
     "Label4", "Put in the correct suffixes.", "(Adverbs of place: Honnan?  -ról/-ről)", false,
     {"Command7", "Command8", "Command7", "Command11", "Command11"}},
    {Exercise::Ex4, "&4", NoVariant, ExerciseWindowId::Gyak4, buildSentenceDrillWindow,
     "AniPushButton5", "Label5", "Put the sentences into the plural.",
     "(The plural in sentences.)", true,
     {"Command15", "Command11", "Command12", "Command12", "Command12"}},
    {Exercise::Ex5, "&5", NoVariant, ExerciseWindowId::Gyak5, buildSuffixGapTextWindow,
     "AniPushButton6", "Label7", "Put in the  missing verbs or suffixes.",
     "(Special verb groups: -ik; -s, -sz, -z; megy)", false,
     {"Command8", "Command12", "Command8", "Command14", "Command13"}},
    {Exercise::Ex6, "&6", NoVariant, ExerciseWindowId::Gyak6, buildPersonGapTextWindow,
     "AniPushButton7", "Label8", "Put in the  missing verbs or suffixes.",
     "(Verb forms in Singular and Plural)", false,
     {"Command14", "Command13", "Command14", "Command13", "Command14"}},
};
static_assert(std::size(Exercises) == ExerciseCount, "one row for every exercise");

// The names of the exercise windows, in the order of ExerciseWindowId.
inline constexpr std::array<const char*, ExerciseWindowCount> ExerciseWindowNames{
    "gyak1", "gyak2", "gyak4", "gyak5", "gyak6"};

namespace exercisetable {

consteval bool rowsInOrder()
{
    for (std::size_t index = 0; index < ExerciseCount; ++index) {
        if (Exercises[index].exercise != Exercise(index))
            return false;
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

static_assert(exercisetable::rowsInOrder(), "rows in the order of Exercise");
static_assert(exercisetable::variantsInOrder(), "a word-drill variant for each exercise of gyak1");

constexpr const ExerciseRow& rowOf(Exercise exercise)
{
    return Exercises[std::size_t(exercise)];
}

// The ExerciseVariant of an exercise that the word drill runs; none for the other windows.
std::optional<int> WordDrillVariant(Exercise exercise);
Exercise ExerciseOfWordDrillVariant(int variant);
// The caption of the exercise's go-to and chooser button, with its access key.
QString GoToCaption(Exercise exercise);
// The window of the exercise, built for it.
ExerciseWindow* createExerciseWindow(Exercise exercise, Program& program);
