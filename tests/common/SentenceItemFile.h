#pragma once

#include <QList>
#include <QString>

// The sentences of exercise 4 as the lesson lists them (drills/sentence_items.tsv): the oracle
// the tests answer from, never the program's own table.
struct SentenceItemRow {
    int index = -1;
    QString shown;
    QString key;
    // The second accepted plural; empty for all but one sentence.
    QString alsoAccepted;
};

// Every row of the file, in index order; empty when it cannot be read.
QList<SentenceItemRow> readSentenceItems();
