/*
 * Holds the word drill to its word list: the items it loads, the raw tables behind them, the index
 * ranges its sets cover and the random draw. Rows from readWordItems serve two checks, one from
 * row to item and one from row numbers to the drawable range, so both a wrong word and a missing
 * row show up. A variant number from 0 to 3 stands for 1a, 1b, 3a and 3b throughout. The draw
 * tests blank words in a table to mark them done, then call DrawPendingIndex with fixed seeds so
 * that a run repeats exactly.
 */
#include "logic/drills/PendingDraw.h"
#include "logic/drills/WordExercises.h"
#include "logic/drills/WordTables.h"

#include "WordItemFile.h"

#include <QSet>
#include <QTest>

#include <algorithm>

// The drill's items against the lesson's own list of them (word_items.tsv): every word shown, every
// accepted answer and every mark, letter for letter.
class WordTablesTest : public QObject {
    Q_OBJECT

private slots:
    void everyItemGivesItsAnswer_data();
    void everyItemGivesItsAnswer();
    void fileCoversEveryDrawableItem_data();
    void fileCoversEveryDrawableItem();
    void tablesHaveTheirSizes();
    void setsCoverTheirRanges_data();
    void setsCoverTheirRanges();

    void drawGivesOnlyPendingItemsOfTheRange();
    void drawReachesEveryIndexOfTheRange();
    void drawWithNothingPendingGivesNone();
};

void WordTablesTest::everyItemGivesItsAnswer_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QString>("mark");

    const QList<WordItemRow> rows = readWordItems();
    // 257 rows in all. Without this count a shortened file would simply yield fewer test rows, and
    // those left would still pass.
    QCOMPARE(rows.size(), 135 + 51 + 71);
    const QStringList variants = {"1a", "1b", "3a", "3b"};
    for (const WordItemRow& row : rows) {
        // The variant indexes the list of names below, so a negative one stops the data function
        // here and reports the row's word.
        QVERIFY2(row.variant >= 0, qPrintable(row.shown));
        // The main answer goes first and the alternative second; the lists are later compared in
        // order, so swapping them would fail.
        QStringList accepted{row.answer};
        if (!row.alsoAccepted.isEmpty())
            accepted.append(row.alsoAccepted);
        QTest::addRow("%s %d %s", qPrintable(variants[row.variant]), row.index,
                      qPrintable(row.shown))
            << row.variant << row.index << row.shown << accepted << row.mark;
    }
}

// The items as the drill loads them, so a wrong word, stem, suffix range or mark fails here.
void WordTablesTest::everyItemGivesItsAnswer()
{
    QFETCH(int, variant);
    QFETCH(int, index);
    QFETCH(QString, shown);
    QFETCH(QStringList, accepted);
    QFETCH(QString, mark);

    const QList<DrillItem> items = BuildWordItems(variant);
    // The index counts from the start of the variant's whole item list, not of its set: the first
    // 3b row has index 52.
    QVERIFY(index >= 0 && index < items.size());
    const DrillItem& item = items.at(index);
    QCOMPARE(item.shown, shown);
    QCOMPARE(item.accepted, accepted);
    QCOMPARE(item.mark, mark);
    // The raw table that marks done items by emptying them shows the same word.
    QCOMPARE(BuildWordTables(variant).words.at(index), shown);
}

// The file lists every item the exercise's extended set can draw, and no other.
void WordTablesTest::fileCoversEveryDrawableItem_data()
{
    QTest::addColumn<int>("variant");
    QTest::newRow("1a") << 0;
    QTest::newRow("1b") << 1;
    QTest::newRow("3a") << 2;
    QTest::newRow("3b") << 3;
}

void WordTablesTest::fileCoversEveryDrawableItem()
{
    QFETCH(int, variant);
    QList<int> listed;
    for (const WordItemRow& row : readWordItems()) {
        if (row.variant == variant)
            listed.append(row.index);
    }
    // Rows may stand in any order in the file. An index listed twice still fails, because the
    // sorted list is then longer than the range.
    std::sort(listed.begin(), listed.end());
    const IndexRange range = WordSetRange(variant, true);
    QList<int> drawable;
    for (int index = range.lo; index <= range.hi; ++index)
        drawable.append(index);
    QCOMPARE(listed, drawable);
    // range.hi is itself drawable, so it must be a valid index: for 3b it is 52 + 19 - 1 = 70, the
    // last of 71 items.
    QVERIFY(range.hi < BuildWordItems(variant).size());
}

void WordTablesTest::tablesHaveTheirSizes()
{
    for (const auto& [tables, size] : {std::pair{BuildNounTables(), 135},
                                       std::pair{BuildAdjectiveTables(), 51},
                                       std::pair{BuildPlaceTables(), 71}}) {
        QCOMPARE(tables.words.size(), size);
        QCOMPARE(tables.answers.size(), size);
        // An empty word means a done item, so a fresh table with one would hide that item from the
        // draw. Qt treats a null and an empty string as equal, so this finds both.
        QVERIFY(!tables.words.contains(QString()));
    }
}

void WordTablesTest::setsCoverTheirRanges_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("size");
    QTest::newRow("1a standard") << 0 << false << 0 << 33;
    QTest::newRow("1a extended") << 0 << true << 0 << 135;
    QTest::newRow("1b standard") << 1 << false << 0 << 20;
    QTest::newRow("1b extended") << 1 << true << 0 << 51;
    QTest::newRow("3a standard") << 2 << false << 0 << 15;
    QTest::newRow("3a extended") << 2 << true << 0 << 52;
    // 3b starts where extended 3a ends: 3a covers 0 to 51, and 3b covers 52 to 61 or, extended, 52
    // to 70.
    QTest::newRow("3b standard") << 3 << false << 52 << 10;
    QTest::newRow("3b extended") << 3 << true << 52 << 19;
}

void WordTablesTest::setsCoverTheirRanges()
{
    QFETCH(int, variant);
    QFETCH(bool, extended);
    QFETCH(int, lo);
    QFETCH(int, size);
    const IndexRange range = WordSetRange(variant, extended);
    QCOMPARE(range.lo, lo);
    QCOMPARE(range.size(), size);
}

void WordTablesTest::drawGivesOnlyPendingItemsOfTheRange()
{
    QStringList words = BuildNounTables().words;
    // Leaves two pending words inside the drawn range 0 to 32, so any other result means that a
    // done word was drawn.
    for (int index = 0; index < words.size(); ++index) {
        if (index != 3 && index != 17)
            words[index].clear();
    }
    QRandomGenerator random(1);
    QSet<int> drawn;
    // 200 draws make it practically certain that a fair draw meets both words at least once.
    for (int i = 0; i < 200; ++i)
        drawn.insert(DrawPendingIndex(words, 0, 32, random));
    QCOMPARE(drawn, (QSet<int>{3, 17}));
}

void WordTablesTest::drawReachesEveryIndexOfTheRange()
{
    const QStringList words = BuildPlaceTables().words;
    QRandomGenerator random(2);
    QList<int> hits(words.size(), 0);
    // No word is cleared between draws, so an index can come up again. Both bounds count: 70 - 52
    // + 1 = 19 indices share the 1900 draws.
    for (int i = 0; i < 1900; ++i)
        ++hits[DrawPendingIndex(words, 52, 70, random)];
    for (int index = 0; index < words.size(); ++index) {
        if (index < 52)
            QCOMPARE(hits[index], 0);
        else // 100 expected for each of the 19; a wide margin keeps the check exact in spirit.
            QVERIFY2(hits[index] > 50 && hits[index] < 150, qPrintable(QString::number(index)));
    }
}

void WordTablesTest::drawWithNothingPendingGivesNone()
{
    QStringList words = BuildAdjectiveTables().words;
    // Clears the 20 words of the standard 1b set and leaves 20 to 50 pending for the last check.
    for (int index = 0; index <= 19; ++index)
        words[index].clear();
    QRandomGenerator random(3);
    QCOMPARE(DrawPendingIndex(words, 0, 19, random), -1);
    // A range whose end lies before its start holds no index, so the answer is -1 although word 5
    // would be in the table; the next call asks the same of an empty table.
    QCOMPARE(DrawPendingIndex(words, 5, 4, random), -1);
    QCOMPARE(DrawPendingIndex(QStringList(), 0, 10, random), -1);
    const int index = DrawPendingIndex(words, 0, 50, random);
    QVERIFY(index >= 20 && index <= 50);
}

QTEST_GUILESS_MAIN(WordTablesTest)
#include "tst_wordtables.moc"
