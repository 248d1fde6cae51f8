/*
 * Turns each four-cell row of the sentence table into a SentenceItemRow, keeping the order of the
 * file.
 */
#include "SentenceItemFile.h"

#include "TableFile.h"

#include <QTest>

QList<SentenceItemRow> readSentenceItems()
{
    QList<SentenceItemRow> rows;
    for (const QStringList& cells :
         readTableFile(QFINDTESTDATA("../drills/sentence_items.tsv"), 4))
        rows.append({cells[0].toInt(), cells[1], cells[2], cells[3]});
    return rows;
}
