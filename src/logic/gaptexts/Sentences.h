#pragma once

#include <QList>
#include <QString>

// Where the sentences of a text end: for each sentence, the index just after its last stop. A
// sentence ends at ".", "?" or "!" followed by a space and a capital, or at the end of the text;
// "a XI. kerületben" goes on, as the capital is missing.
QList<qsizetype> SentenceEnds(const QString& text);
