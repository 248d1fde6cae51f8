#include "logic/drills/PendingDraw.h"
#include "logic/drills/WordExercises.h"
#include "logic/drills/WordTables.h"

#include <QFile>
#include <QSet>
#include <QTest>

// The tables against the lesson's own list of items (word_items.tsv): every word shown, every
// accepted answer and every mark, letter for letter.
class WordTablesTest : public QObject {
    Q_OBJECT

private slots:
    void everyItemGivesItsAnswer_data();
    void everyItemGivesItsAnswer();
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
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("mark");

    QFile items(QFINDTESTDATA("drills/word_items.tsv"));
    QVERIFY(items.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList variants = {"1a", "1b", "3a", "3b"};
    int rows = 0;
    while (!items.atEnd()) {
        const QString line = QString::fromUtf8(items.readLine()).chopped(1);
        if (line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'\t');
        QCOMPARE(cells.size(), 5);
        QTest::addRow("%s %s %s", qPrintable(cells[0]), qPrintable(cells[1]), qPrintable(cells[2]))
            << int(variants.indexOf(cells[0])) << cells[1].toInt() << cells[2] << cells[3]
            << cells[4];
        ++rows;
    }
    QCOMPARE(rows, 135 + 51 + 71);
}

void WordTablesTest::everyItemGivesItsAnswer()
{
    QFETCH(int, variant);
    QFETCH(int, index);
    QFETCH(QString, shown);
    QFETCH(QString, answer);
    QFETCH(QString, mark);

    const ItemTables tables = BuildWordTables(variant);
    QCOMPARE(tables.words.at(index), shown);
    const QString built = variant == 0 ? tables.answers.at(index) + NounSuffix(index)
                                       : tables.answers.at(index);
    QCOMPARE(built, answer);
    QCOMPARE(ItemMark(variant, index), mark);
}

void WordTablesTest::tablesHaveTheirSizes()
{
    for (const auto& [tables, size] : {std::pair{BuildNounTables(), 135},
                                       std::pair{BuildAdjectiveTables(), 51},
                                       std::pair{BuildPlaceTables(), 71}}) {
        QCOMPARE(tables.words.size(), size);
        QCOMPARE(tables.answers.size(), size);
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
    for (int index = 0; index < words.size(); ++index) {
        if (index != 3 && index != 17)
            words[index].clear();
    }
    QRandomGenerator random(1);
    QSet<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(DrawPendingIndex(words, 0, 32, random));
    QCOMPARE(drawn, (QSet<int>{3, 17}));
}

void WordTablesTest::drawReachesEveryIndexOfTheRange()
{
    const QStringList words = BuildPlaceTables().words;
    QRandomGenerator random(2);
    QList<int> hits(words.size(), 0);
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
    for (int index = 0; index <= 19; ++index)
        words[index].clear();
    QRandomGenerator random(3);
    QCOMPARE(DrawPendingIndex(words, 0, 19, random), -1);
    QCOMPARE(DrawPendingIndex(words, 5, 4, random), -1);
    QCOMPARE(DrawPendingIndex(QStringList(), 0, 10, random), -1);
    const int index = DrawPendingIndex(words, 0, 50, random);
    QVERIFY(index >= 20 && index <= 50);
}

QTEST_GUILESS_MAIN(WordTablesTest)
#include "tst_wordtables.moc"
