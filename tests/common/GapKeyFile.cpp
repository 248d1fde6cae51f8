/*
 * Turns the lesson's tables into the keys and start texts that the tests answer from. A first cell
 * "gap" marks a header that names persons; otherwise the number of columns decides the layout.
 * Each layout fills both lists in step, so one index serves both.
 */
#include "GapKeyFile.h"

#include "TableFile.h"

#include <QTest>

GapKeyTable readGapKeys(int exercise, const QString& person)
{
    const QList<QStringList> rows = readTableFile(
        QFINDTESTDATA(QStringLiteral("../gaptexts/gyak%1_keys.tsv").arg(exercise)), 0);
    if (rows.isEmpty())
        return {};
    const qsizetype columns = rows.constFirst().size();
    // A row of another width gives an empty table, so the at() calls below stay within each row.
    for (const QStringList& row : rows) {
        if (row.size() != columns)
            return {};
    }
    GapKeyTable table;
    if (rows.constFirst().constFirst() == u"gap") {
        // The header names the persons; the first two columns are the gap and its start text.
        const qsizetype column = rows.constFirst().indexOf(person);
        // An unknown person gives -1, and the headings of the first two columns give 0 or 1: none
        // of these is a key column.
        if (column < 2)
            return {};
        for (const QStringList& row : rows.mid(1)) {
            table.written.append(row.at(1));
            table.keys.append(row.at(column));
        }
    } else if (columns == 4) {
        for (const QStringList& row : rows) {
            table.written.append(row.at(2));
            table.keys.append(row.at(3));
        }
    } else if (columns == 3) {
        for (const QStringList& row : rows) {
            table.keys.append(row.at(2));
            // An empty string here keeps both lists equally long.
            table.written.append(QString());
        }
    }
    return table;
}

QStringList gapKeyPersons(int exercise)
{
    const QList<QStringList> rows = readTableFile(
        QFINDTESTDATA(QStringLiteral("../gaptexts/gyak%1_keys.tsv").arg(exercise)), 0);
    if (rows.isEmpty() || rows.constFirst().constFirst() != u"gap")
        return {};
    return rows.constFirst().mid(2);
}

QList<PersonWords> readPersonWords()
{
    QList<PersonWords> persons;
    for (const QStringList& row : readTableFile(QFINDTESTDATA("../gaptexts/gyak6_persons.tsv"), 5))
        persons.append({row.at(0), row.at(1), row.at(2), row.at(3), row.at(4)});
    return persons;
}
