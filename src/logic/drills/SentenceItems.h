#pragma once

#include "logic/drills/DrillItem.h"

// Exercise 4: singular sentences to be put into the plural, each with its key.

inline constexpr int SentenceItemCount = 21;
inline constexpr IndexRange SentenceStandardSet{0, 6};
inline constexpr IndexRange SentenceExtendedSet{0, 20};

// The one sentence with a second accepted plural (fotel takes -ok as well as -ek).
inline constexpr int TwoPluralsSentenceIndex = 4;

QList<DrillItem> BuildSentenceItems();
