#include "GapKeyFile.h"

#include "TableFile.h"

#include <QTest>

GapKeyTable readGapKeys(int exercise, const QString& person)
{
    GapKeyTable table;
    if (exercise == 2) {
        for (const QStringList& row : readTableFile(QFINDTESTDATA("../gaptexts/gyak2_keys.tsv"), 3)) {
            table.keys.append(row.at(2));
            table.written.append(QString());
        }
    } else if (exercise == 5) {
        for (const QStringList& row : readTableFile(QFINDTESTDATA("../gaptexts/gyak5_keys.tsv"), 4)) {
            table.written.append(row.at(2));
            table.keys.append(row.at(3));
        }
    } else if (exercise == 6) {
        const QList<QStringList> rows =
            readTableFile(QFINDTESTDATA("../gaptexts/gyak6_keys.tsv"), 8);
        // The header names the persons; the first two columns are the gap and its start text.
        const qsizetype column = rows.value(0).indexOf(person);
        if (column < 2)
            return {};
        for (const QStringList& row : rows.mid(1)) {
            table.written.append(row.at(1));
            table.keys.append(row.at(column));
        }
    }
    return table;
}

QList<PersonWords> readPersonWords()
{
    QList<PersonWords> persons;
    for (const QStringList& row : readTableFile(QFINDTESTDATA("../gaptexts/gyak6_persons.tsv"), 5))
        persons.append({row.at(0), row.at(1), row.at(2), row.at(3), row.at(4)});
    return persons;
}
