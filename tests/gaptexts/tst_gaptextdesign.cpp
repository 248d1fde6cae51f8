/*
 * Checks the layout tables of the gap texts as plain data, without opening a window. A table is a
 * flat list of named pieces with positions; textRows puts them back into reading order, and
 * gapIndex gets a gap's number from its name. With the keys filled in, the pieces must read as the
 * completed lesson text. Names, tab order, spacing, colours and alignment are checked as well,
 * with expected texts and gap kinds taken from .tsv files.
 */
#include "GapKeyFile.h"
#include "GapTextCases.h"
#include "OracleRows.h"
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

using design::Row;

namespace {

// The span only refers to the table and does not own it, so the table has to outlive each Design
// made from it.
struct Design {
    std::span<const Row> rows;
    int gapCount;
};

// The design of gap text `exercise`, with the number of gaps the lesson gives it.
Design designOf(int exercise)
{
    const GapTextCase& known = gapTextCase(exercise);
    return {known.rows, known.gapCount};
}

QString nameOf(const Row& item)
{
    return QString::fromLatin1(item.name);
}

// The reverse of gapIndex: gap 3 is named "Text1(3)".
QString gapName(int gap)
{
    return QStringLiteral("Text1(%1)").arg(gap);
}

// The pieces of the text (fragments and gaps, not headings or person labels), row by row from the
// top, each row left to right.
QList<QList<Row>> textRows(const Design& design)
{
    // The map is keyed by top and sorted, so values() returns the lines from the top down. Pieces
    // share a line only if their tops are exactly equal.
    QMap<int, QList<Row>> rows;
    for (const Row& item : design.rows) {
        const QString name = nameOf(item);
        // "Text2" is matched without a bracket to take in both the single Text2 of exercise 2 and
        // the numbered Text2(0) and following of exercise 6.
        if (name.startsWith(u"Label1(") || name.startsWith(u"Text1(") || name.startsWith(u"Text2"))
            rows[item.top].append(item);
    }
    // Order in the table need not be reading order, so each line is sorted by its left edge.
    for (QList<Row>& row : rows)
        std::sort(row.begin(), row.end(),
                  [](const Row& a, const Row& b) { return a.left < b.left; });
    return rows.values();
}

// For "Text1(12)", mid(6) leaves "12)" and chopped(1) leaves "12", so the result is 12. A piece
// with any other name gives -1.
int gapIndex(const Row& item)
{
    const QString name = nameOf(item);
    return name.startsWith(u"Text1(") ? name.mid(6).chopped(1).toInt() : -1;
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
    void everyGapTextHasItsCompletedText();
    void completedTextReadsAsTheLesson_data();
    void completedTextReadsAsTheLesson();
    void exerciseTwoColoursGapsByKind();
    void exerciseFiveAlignsGapsByKind();
};

void GapTextDesignTest::namesAreUnique_data()
{
    // Supplies the rows with the int column "exercise" that the test fetches.
    addGapTextRows();
}

// A gap's number is read from its name, so two pieces with one name would stand for the same gap.
void GapTextDesignTest::namesAreUnique()
{
    QFETCH(int, exercise);
    QSet<QString> names;
    for (const Row& item : designOf(exercise).rows) {
        QVERIFY2(!names.contains(nameOf(item)), item.name);
        names.insert(nameOf(item));
    }
}

void GapTextDesignTest::gapsComeFirstInTabOrder_data()
{
    addGapTextRows();
}

// Tab has to take the learner through the gaps in number order before it reaches anything else.
void GapTextDesignTest::gapsComeFirstInTabOrder()
{
    QFETCH(int, exercise);
    const Design design = designOf(exercise);
    QSet<int> gaps;
    for (const Row& item : design.rows) {
        if (item.gap != design::NoGap) {
            // The gap number is held twice, in the gap field and in the name, and the two must
            // agree.
            QCOMPARE(item.gap, gapIndex(item));
            gaps.insert(gapIndex(item));
        }
    }
    // Together with the contains check below, this proves that the numbers are exactly 0 to
    // gapCount - 1, with no hole and none beyond.
    QCOMPARE(gaps.size(), design.gapCount);
    const std::vector<const Row*> tabOrder = gapdesign::leadingTabOrder(design.rows);
    for (int gap = 0; gap < design.gapCount; ++gap) {
        QVERIFY(gaps.contains(gap));
        QCOMPARE(nameOf(*tabOrder.at(gap)), gapName(gap));
    }
    // What follows the gaps are boxes whose words belong to a gap's answer: exercise 2's Text2
    // comes straight after gap 15, whose answer it is part of.
    for (std::size_t after = design.gapCount; after < tabOrder.size(); ++after)
        QVERIFY2(tabOrder.at(after)->gap == design::NoGap, tabOrder.at(after)->name);
    if (exercise == 2)
        QCOMPARE(nameOf(*tabOrder.back()), QStringLiteral("Text2"));
}

void GapTextDesignTest::piecesOfARowTouch_data()
{
    addGapTextRows();
}

void GapTextDesignTest::piecesOfARowTouch()
{
    QFETCH(int, exercise);
    const QList<QList<Row>> rows = textRows(designOf(exercise));
    // With no rows the loops below would check nothing and still pass.
    QVERIFY(!rows.isEmpty());
    for (const QList<Row>& row : rows) {
        for (qsizetype each = 1; each < row.size(); ++each) {
            const Row& before = row.at(each - 1);
            // Neighbours overlap by 15 units. A piece at left 1000 with width 615 must be followed
            // by one at 1600; any other value is a visible gap or too much overlap.
            QVERIFY2(row.at(each).left == before.left + before.width - 15, row.at(each).name);
        }
    }
}

// The next test takes its rows from the .tsv file, so an exercise absent from the file would
// simply not be tested. Here the file is held against the list of known gap texts.
void GapTextDesignTest::everyGapTextHasItsCompletedText()
{
    const QString file = QStringLiteral("completed_texts.tsv");
    const QList<QStringList> rows = readTableFile(QFINDTESTDATA("gaptexts/" + file));
    QStringList numbers;
    for (const GapTextCase& each : gapTextCases())
        numbers << QString::number(each.number);
    const QString missing = missingRows(file, rows, numbers);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void GapTextDesignTest::completedTextReadsAsTheLesson_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("completed");
    // The columns are the exercise number, the person and the completed text. An exercise can have
    // several rows, one for each person.
    for (const QStringList& row :
         readTableFile(QFINDTESTDATA("gaptexts/completed_texts.tsv"))) {
        QTest::addRow("%s %s", qPrintable(row.value(0)), qPrintable(row.value(1)))
            << row.value(0).toInt() << row.value(1) << row.value(2);
    }
}

// Reads the design as a learner would see it when finished, line by line with the keys in the
// gaps, and compares the result with the lesson's text.
void GapTextDesignTest::completedTextReadsAsTheLesson()
{
    QFETCH(int, exercise);
    QFETCH(QString, person);
    QFETCH(QString, completed);

    const QStringList keys = readGapKeys(exercise, person).keys;
    // keys.value() returns an empty string past the end, so the counts are compared first to
    // report a short key list plainly.
    QCOMPARE(keys.size(), gapTextCase(exercise).gapCount);

    // Exercise 6 shows the chosen person's words in four of its boxes.
    PersonGapText personText;
    // The person is chosen only for exercise 6, and this must happen before person() is read. For
    // the other exercises the words below are never used.
    QVERIFY(exercise != 6 || personText.ChoosePerson(person));
    const gapdesign::Person& chosen = personText.person();
    // The numbers skip 3, so a box named Text2(3) would be read by its caption like an ordinary
    // piece.
    const QMap<QString, const char16_t*> personWords = {
        {QStringLiteral("Text2(0)"), chosen.subject},
        {QStringLiteral("Text2(1)"), chosen.girl},
        {QStringLiteral("Text2(2)"), chosen.notStudent},
        {QStringLiteral("Text2(4)"), chosen.journalist},
    };

    QString read;
    for (const QList<Row>& row : textRows(designOf(exercise))) {
        for (const Row& item : row) {
            // A gap contributes its key, the special boxes of exercises 2 and 6 contribute the
            // words they hold in use, and any other piece contributes its caption.
            if (item.gap != design::NoGap)
                read += keys.value(gapIndex(item));
            else if (exercise == 2 && nameOf(item) == u"Text2")
                read += QStringLiteral("nem drágá"); // the learner lengthens the a before k
            else if (exercise == 6 && personWords.contains(nameOf(item)))
                read += QString::fromUtf16(personWords.value(nameOf(item)));
            else
                read += QString::fromUtf8(item.caption);
        }
    }
    // The lesson's spacing between pieces is loose, and it marks the keys with brackets.
    const auto bare = [](QString text) {
        // Takes its text by value because remove() changes the string in place. Spaces are
        // ignored, but a wrong letter, punctuation mark or order still fails.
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
    // Compared as lists, so the constant must name the same gaps in the same order as the key
    // file.
    QCOMPARE(QList<int>(std::begin(gapdesign::Gyak2AdjectiveGaps),
                        std::end(gapdesign::Gyak2AdjectiveGaps)),
             adjectives);
    for (const Row& item : gapdesign::Gyak2Rows) {
        if (item.gap == design::NoGap)
            continue;
        // A gap not listed as an adjective is expected to have the noun look.
        const gapdesign::GapLook& look = adjectives.contains(gapIndex(item))
                                             ? gapdesign::Gyak2AdjectiveGapLook
                                             : gapdesign::Gyak2NounGapLook;
        QCOMPARE(item.foreground, int(look.openForeground));
        QCOMPARE(item.background, int(look.openBackground));
    }
}

void GapTextDesignTest::exerciseFiveAlignsGapsByKind()
{
    QStringList kinds;
    for (const QStringList& row : readTableFile(QFINDTESTDATA("gaptexts/gyak5_keys.tsv")))
        kinds.append(row.value(1));
    // kinds is indexed by gap number below, so the file needs exactly one line for each gap, in
    // gap order.
    QCOMPARE(kinds.size(), gapTextCase(5).gapCount);

    // A verb gap holds a whole form, centred; a suffix gap follows its stem, which ends at the
    // right edge of the piece before it.
    const auto centred = [](const Row& row) { return (row.look & design::Centred) != 0; };
    // Left alignment has no flag of its own here: it means that neither of the other two is set.
    const auto leftAligned = [](const Row& row) {
        return (row.look & (design::Centred | design::RightAligned)) == 0;
    };
    const auto rightAligned = [](const Row& row) { return (row.look & design::RightAligned) != 0; };
    for (const QList<Row>& row : textRows(designOf(5))) {
        for (qsizetype each = 0; each < row.size(); ++each) {
            const int gap = gapIndex(row.at(each));
            if (gap < 0)
                continue;
            if (kinds.at(gap) == u"verb") {
                QVERIFY2(centred(row.at(each)), row.at(each).name);
            } else {
                QVERIFY2(leftAligned(row.at(each)), row.at(each).name);
                // A suffix gap may not begin a line, since its stem stands in the piece before it.
                // The check also returns before each - 1 could become -1.
                QVERIFY(each > 0);
                QVERIFY2(rightAligned(row.at(each - 1)), row.at(each - 1).name);
            }
        }
    }
}

// Only tables and files are read, so the test runs without a GUI application and needs no display.
QTEST_GUILESS_MAIN(GapTextDesignTest)
#include "tst_gaptextdesign.moc"
