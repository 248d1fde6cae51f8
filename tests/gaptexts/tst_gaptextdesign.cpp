#include "TableFile.h"
#include "ui/gaptexts/Gyak2Design.h"
#include "ui/gaptexts/Gyak5Design.h"
#include "ui/gaptexts/Gyak6Design.h"
#include "logic/gaptexts/PersonGapText.h"

#include <QMap>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <span>

using gapdesign::Align;
using gapdesign::Item;
using gapdesign::Kind;

namespace {

struct Design {
    std::span<const Item> items;
    std::span<const char* const> tabOrder;
    int gapCount;
};

Design designOf(int exercise)
{
    if (exercise == 2)
        return {gapdesign::Gyak2Items, gapdesign::Gyak2TabOrder, 16};
    if (exercise == 5)
        return {gapdesign::Gyak5Items, gapdesign::Gyak5TabOrder, 19};
    return {gapdesign::Gyak6Items, gapdesign::Gyak6TabOrder, 10};
}

QString nameOf(const Item& item)
{
    return QString::fromLatin1(item.name);
}

QString gapName(int gap)
{
    return QStringLiteral("Text1(%1)").arg(gap);
}

// The pieces of the text (fragments and gaps, not headings or person labels), row by row from the
// top, each row left to right.
QList<QList<Item>> textRows(const Design& design)
{
    QMap<int, QList<Item>> rows;
    for (const Item& item : design.items) {
        const QString name = nameOf(item);
        if (name.startsWith(u"Label1(") || name.startsWith(u"Text1(") || name.startsWith(u"Text2"))
            rows[item.top].append(item);
    }
    for (QList<Item>& row : rows)
        std::sort(row.begin(), row.end(),
                  [](const Item& a, const Item& b) { return a.left < b.left; });
    return rows.values();
}

int gapIndex(const Item& item)
{
    const QString name = nameOf(item);
    return name.startsWith(u"Text1(") ? name.mid(6).chopped(1).toInt() : -1;
}

void addWindowRows()
{
    QTest::addColumn<int>("exercise");
    QTest::newRow("gyak2") << 2;
    QTest::newRow("gyak5") << 5;
    QTest::newRow("gyak6") << 6;
}

} // namespace

// The three window designs against the lesson's texts (the .tsv files here) and against the
// rules of their layout.
class GapTextDesignTest : public QObject {
    Q_OBJECT

private slots:
    void namesAreUnique_data();
    void namesAreUnique();
    void gapsComeFirstInTabOrder_data();
    void gapsComeFirstInTabOrder();
    void piecesOfARowTouch_data();
    void piecesOfARowTouch();
    void completedTextReadsAsTheLesson_data();
    void completedTextReadsAsTheLesson();
    void exerciseTwoColoursGapsByKind();
    void exerciseFiveAlignsGapsByKind();
};

void GapTextDesignTest::namesAreUnique_data()
{
    addWindowRows();
}

void GapTextDesignTest::namesAreUnique()
{
    QFETCH(int, exercise);
    QSet<QString> names;
    for (const Item& item : designOf(exercise).items) {
        QVERIFY2(!names.contains(nameOf(item)), item.name);
        names.insert(nameOf(item));
    }
}

void GapTextDesignTest::gapsComeFirstInTabOrder_data()
{
    addWindowRows();
}

void GapTextDesignTest::gapsComeFirstInTabOrder()
{
    QFETCH(int, exercise);
    const Design design = designOf(exercise);
    QSet<int> gaps;
    for (const Item& item : design.items) {
        if (item.kind == Kind::Gap)
            gaps.insert(gapIndex(item));
    }
    QCOMPARE(gaps.size(), design.gapCount);
    for (int gap = 0; gap < design.gapCount; ++gap) {
        QVERIFY(gaps.contains(gap));
        QCOMPARE(QString::fromLatin1(design.tabOrder[gap]), gapName(gap));
    }
    // Exercise 2's Text2 comes straight after gap 15, whose answer it is part of.
    QCOMPARE(int(design.tabOrder.size()), design.gapCount + (exercise == 2 ? 1 : 0));
    if (exercise == 2)
        QCOMPARE(QString::fromLatin1(design.tabOrder.back()), QStringLiteral("Text2"));
}

void GapTextDesignTest::piecesOfARowTouch_data()
{
    addWindowRows();
}

void GapTextDesignTest::piecesOfARowTouch()
{
    QFETCH(int, exercise);
    const QList<QList<Item>> rows = textRows(designOf(exercise));
    QCOMPARE(rows.size(), 5 + (exercise == 5 ? 2 : 0));
    for (const QList<Item>& row : rows) {
        for (qsizetype each = 1; each < row.size(); ++each) {
            const Item& before = row.at(each - 1);
            QVERIFY2(row.at(each).left == before.left + before.width - 15, row.at(each).name);
        }
    }
}

void GapTextDesignTest::completedTextReadsAsTheLesson_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("completed");
    for (const QStringList& row :
         readTableFile(QFINDTESTDATA("gaptexts/completed_texts.tsv"))) {
        QTest::addRow("%s %s", qPrintable(row.value(0)), qPrintable(row.value(1)))
            << row.value(0).toInt() << row.value(1) << row.value(2);
    }
}

void GapTextDesignTest::completedTextReadsAsTheLesson()
{
    QFETCH(int, exercise);
    QFETCH(QString, person);
    QFETCH(QString, completed);

    QStringList keys;
    if (exercise == 2) {
        for (const QStringList& row : readTableFile(QFINDTESTDATA("gaptexts/gyak2_keys.tsv")))
            keys.append(row.value(2));
    } else if (exercise == 5) {
        for (const QStringList& row : readTableFile(QFINDTESTDATA("gaptexts/gyak5_keys.tsv")))
            keys.append(row.value(3));
    } else {
        const QList<QStringList> rows = readTableFile(QFINDTESTDATA("gaptexts/gyak6_keys.tsv"));
        const qsizetype column = rows.value(0).indexOf(person);
        QVERIFY(column > 1);
        for (const QStringList& row : rows.mid(1))
            keys.append(row.value(column));
    }

    // Exercise 6 shows the chosen person's words in four of its boxes.
    PersonGapText personText;
    QVERIFY(exercise != 6 || personText.ChoosePerson(person));
    const gapdesign::Person& chosen = personText.person();
    const QMap<QString, const char16_t*> personWords = {
        {QStringLiteral("Text2(0)"), chosen.subject},
        {QStringLiteral("Text2(1)"), chosen.girl},
        {QStringLiteral("Text2(2)"), chosen.notStudent},
        {QStringLiteral("Text2(4)"), chosen.journalist},
    };

    QString read;
    for (const QList<Item>& row : textRows(designOf(exercise))) {
        for (const Item& item : row) {
            if (item.kind == Kind::Gap)
                read += keys.value(gapIndex(item));
            else if (exercise == 2 && nameOf(item) == u"Text2")
                read += QStringLiteral("nem drágá"); // the learner lengthens the a before k
            else if (exercise == 6 && personWords.contains(nameOf(item)))
                read += QString::fromUtf16(personWords.value(nameOf(item)));
            else
                read += QString::fromUtf16(item.text);
        }
    }
    // The lesson's spacing between pieces is loose, and it marks the keys with brackets.
    const auto bare = [](QString text) {
        return text.remove(u' ').remove(u'[').remove(u']');
    };
    QCOMPARE(bare(read), bare(completed));
}

void GapTextDesignTest::exerciseTwoColoursGapsByKind()
{
    QList<int> adjectives;
    for (const QStringList& row : readTableFile(QFINDTESTDATA("gaptexts/gyak2_keys.tsv"))) {
        if (row.value(1) == u"adjective")
            adjectives.append(row.value(0).toInt());
    }
    QCOMPARE(QList<int>(std::begin(gapdesign::Gyak2AdjectiveGaps),
                        std::end(gapdesign::Gyak2AdjectiveGaps)),
             adjectives);
    for (const Item& item : gapdesign::Gyak2Items) {
        if (item.kind != Kind::Gap)
            continue;
        const gapdesign::GapLook& look = adjectives.contains(gapIndex(item))
                                             ? gapdesign::Gyak2AdjectiveGapLook
                                             : gapdesign::Gyak2NounGapLook;
        QCOMPARE(item.foreground, look.openForeground);
        QCOMPARE(item.background, look.openBackground);
    }
}

void GapTextDesignTest::exerciseFiveAlignsGapsByKind()
{
    QStringList kinds;
    for (const QStringList& row : readTableFile(QFINDTESTDATA("gaptexts/gyak5_keys.tsv")))
        kinds.append(row.value(1));
    QCOMPARE(kinds.size(), 19);

    // A verb gap holds a whole form, centred; a suffix gap follows its stem, which ends at the
    // right edge of the piece before it.
    for (const QList<Item>& row : textRows(designOf(5))) {
        for (qsizetype each = 0; each < row.size(); ++each) {
            const int gap = gapIndex(row.at(each));
            if (gap < 0)
                continue;
            if (kinds.at(gap) == u"verb") {
                QVERIFY2(row.at(each).align == Align::Centre, row.at(each).name);
            } else {
                QVERIFY2(row.at(each).align == Align::Left, row.at(each).name);
                QVERIFY(each > 0);
                QVERIFY2(row.at(each - 1).align == Align::Right, row.at(each - 1).name);
            }
        }
    }
}

QTEST_GUILESS_MAIN(GapTextDesignTest)
#include "tst_gaptextdesign.moc"
