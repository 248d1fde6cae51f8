#pragma once

#include <QList>
#include <QString>

// The items of the word drill as the lesson lists them (drills/word_items.tsv): the oracle the
// tests answer from, never the program's own tables.
struct WordItemRow {
    int variant = -1; // 0 = 1a, 1 = 1b, 2 = 3a, 3 = 3b
    int index = -1;
    QString shown;
    QString answer;
    QString mark;
    // A second accepted answer (only fotel has one); empty for the others.
    QString alsoAccepted;
};

// Every row of the file; empty when it cannot be read.
QList<WordItemRow> readWordItems();
// The row of the item, or an empty row when the file has none.
WordItemRow wordItem(const QList<WordItemRow>& rows, int variant, int index);
// The answer to a shown word of the exercise; empty when the file has no such word.
QString wordAnswer(const QList<WordItemRow>& rows, int variant, const QString& shown);
