#pragma once

#include <QString>

// The sentence of a text that holds the character at `position`, without the spaces around it.
// A sentence ends at ".", "?" or "!" followed by a space and a capital, or at the end of the
// text; "a XI. kerületben" goes on, as the capital is missing.
QString SentenceAround(const QString& text, qsizetype position);

// How many sentences of the text end before the character at `position`: two positions with
// the same count stand in one sentence.
qsizetype SentenceIndexAt(const QString& text, qsizetype position);
