#pragma once

#include <QString>

class WordDrillWindow;

// The accepted answer of the word the drill window shows, looked up in word_items.tsv.
QString answerOnScreen(WordDrillWindow* window);
// Answers as a learner does, by keyboard alone: Shift+Tab back to the word box to fix its end
// where the stem changes, Tab to the suffix box, the rest typed on an English keyboard, Enter.
void typeAnswer(WordDrillWindow* window, const QString& answer);
// Answers right until the set ends, at most `limit` times, so a fault cannot keep a test
// answering for ever; gives the number of answers.
[[nodiscard]] int answerToTheEnd(WordDrillWindow* window, int limit);
// Answers right until the word is on screen; false when the set ended first.
[[nodiscard]] bool answerUntilShown(WordDrillWindow* window, const QString& word);
