/*
 * Loads the word table into rows and finds a row by variant and index, or an answer by variant and
 * shown word.
 */
#include "WordItemFile.h"

#include "TableFile.h"

#include <QTest>

QList<WordItemRow> readWordItems()
{
    // The place in this list is the variant number: "3a" gives 2, and a name not listed gives -1.
    const QStringList variants = {"1a", "1b", "3a", "3b"};
    QList<WordItemRow> rows;
    for (const QStringList& cells : readTableFile(QFINDTESTDATA("../drills/word_items.tsv"), 6))
        rows.append({int(variants.indexOf(cells[0])), cells[1].toInt(), cells[2], cells[3],
                     cells[4], cells[5]});
    return rows;
}

WordItemRow wordItem(const QList<WordItemRow>& rows, int variant, int index)
{
    for (const WordItemRow& row : rows) {
        if (row.variant == variant && row.index == index)
            return row;
    }
    // Both numbers of this row are -1, which tells it from a row found.
    return {};
}

QString wordAnswer(const QList<WordItemRow>& rows, int variant, const QString& shown)
{
    // A word that stands twice in a table has the same answer both times.
    for (const WordItemRow& row : rows) {
        if (row.variant == variant && row.shown == shown)
            return row.answer;
    }
    return {};
}
