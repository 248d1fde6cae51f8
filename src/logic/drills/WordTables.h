#pragma once

#include <QStringList>

// A pair of item tables indexed from 0: the word shown, and what the answer is built from
// (the stem for nouns, the whole answer for adjectives and places). An emptied entry in
// `words` marks its item as done in the running set.
struct ItemTables {
    QStringList words;
    QStringList answers;
};

inline constexpr int NounItemCount = 135;
inline constexpr int AdjectiveItemCount = 51;
inline constexpr int PlaceItemCount = 71;

// Exercise 1a: NounWords and NounStems. The answer of item i is its stem followed by NounSuffix(i).
ItemTables BuildNounTables();
// Exercise 1b: AdjectiveWords and AdjectivePlurals.
ItemTables BuildAdjectiveTables();
// Exercises 3a (indices 0-51) and 3b (52-70): PlaceWords and PlaceAnswers.
ItemTables BuildPlaceTables();

// The plural suffix of noun i.
QString NounSuffix(int index);
