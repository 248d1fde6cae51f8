#pragma once

#include <QString>

class SentenceDrillWindow;

// The key of the sentence the drill window shows, looked up in sentence_items.tsv.
QString keyOnScreen(SentenceDrillWindow* window);
// Types the sentence into the answer box on an English keyboard, key by key, and presses Enter.
void typeSentence(SentenceDrillWindow* window, const QString& sentence);
// Answers right until the set ends, at most `limit` times, so a fault cannot keep a test
// answering for ever; gives the number of answers.
[[nodiscard]] int answerSentencesToTheEnd(SentenceDrillWindow* window, int limit);
// Answers right until the sentence is on show; false when the set ended first.
[[nodiscard]] bool answerUntilSentenceShown(SentenceDrillWindow* window, const QString& sentence);
