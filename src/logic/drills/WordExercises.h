#pragma once

#include "logic/drills/DrillItem.h"
#include "logic/drills/WordTables.h"

#include <QString>

// What distinguishes the four exercises of the word drill, by ExerciseVariant
// (0 = 1a, 1 = 1b, 2 = 3a, 3 = 3b).

inline constexpr int WordVariantCount = 4;

IndexRange WordSetRange(int variant, bool extendedSet);
ItemTables BuildWordTables(int variant);
// The exercise's items as the drill runs them: each word with its accepted plurals or place
// forms and its mark.
QList<DrillItem> BuildWordItems(int variant);

// Appended to Title for the window caption: " 1/a.", " 1/b.", " 3/a.", " 3/b.".
QString WordCaptionSuffix(int variant);

// The heading that the opener of the window sets, and the one a variant button sets (3a differs
// by a second space before "suffixes").
QString WordHeadingOnOpening(int variant);
QString WordHeadingOnSwitch(int variant);

// The place-suffix pair shown beside the word in 3a and 3b; empty for 1a and 1b.
QString PlaceSuffixHint(int variant);

// "!!" for a stem that changes, "!" for an irregular suffix, "?" for two accepted plurals.
QString ItemMark(int variant, int index);

// A mark in words, as the lesson uses it: a screen reader at its default level reads no
// punctuation. Empty for no mark.
QString SpokenMark(int variant, const QString& mark);

// The 1a item with two accepted plurals: fotel.
inline constexpr int TwoPluralsIndex = 134;
