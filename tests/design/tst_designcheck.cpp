/*
 * Runs design::coversOnce over a table of small designs, one whole and the others with one fault
 * each, and compares the verdict with the expected one. The data function and the test share
 * cases(): the first hands out an index, the second uses it to fetch the case.
 */
#include "ui/design/DesignCheck.h"

#include <QTest>

#include <vector>

using design::Kind;
using design::PartKind;
using design::Row;

namespace {

// A window's design in small: a Start button (part 0), a heading (part 1) and one gap.
const Row Start{.kind = Kind::Button, .name = "Command1", .caption = "&Start", .part = 0};
const Row Heading{.kind = Kind::Label, .name = "Label1", .caption = "1.", .part = 1};
const Row Gap0{.kind = Kind::AnswerBox, .name = "Text1(0)", .gap = 0};
const std::vector<PartKind> BothParts{{0, Kind::Button}, {1, Kind::Label}};

// The rows, gap count and parts are the three arguments of the check; passes is the verdict
// expected.
struct Case {
    const char* name;
    std::vector<Row> rows;
    int gapCount;
    std::vector<PartKind> parts;
    bool passes;
};

const std::vector<Case>& cases()
{
    // Built once, at the first call, so the returned reference stays good. Each faulty case
    // departs from "whole" in one respect: with gapCount 2 and only gap 0 among the rows, gap 1
    // has no row.
    static const std::vector<Case> all{
        {"whole", {Start, Heading, Gap0}, 1, BothParts, true},
        {"a part taken as another kind", {Start, Heading, Gap0}, 1,
         {{0, Kind::Label}, {1, Kind::Label}}, false},
        {"a part without its row", {Start, Gap0}, 1, BothParts, false},
        {"a part with two rows", {Start, Heading, Start, Gap0}, 1, BothParts, false},
        {"a row of a part the window does not take", {Start, Heading, Gap0}, 1,
         {{0, Kind::Button}}, false},
        {"a gap without its row", {Start, Heading, Gap0}, 2, BothParts, false},
        {"a gap with two rows", {Start, Heading, Gap0, Gap0}, 1, BothParts, false},
        {"a gap that is no answer box", {Start, Heading, Row{.name = "Label2", .gap = 0}}, 1,
         BothParts, false},
        {"a gap beyond the count", {Start, Heading, Gap0, Row{.kind = Kind::AnswerBox,
                                                            .name = "Text1(1)", .gap = 1}},
         1, BothParts, false},
    };
    return all;
}

} // namespace

// The check every window's design passes while the program is compiled (design::CheckedDesign),
// run here on designs with one fault each.
class DesignCheckTest : public QObject {
    Q_OBJECT
private slots:
    void findsEachFault_data();
    void findsEachFault();
};

void DesignCheckTest::findsEachFault_data()
{
    // Only the index travels as test data; the test converts it back to std::size_t.
    QTest::addColumn<int>("index");
    for (std::size_t index = 0; index < cases().size(); ++index)
        QTest::newRow(cases()[index].name) << int(index);
}

void DesignCheckTest::findsEachFault()
{
    QFETCH(int, index);
    const Case& each = cases()[std::size_t(index)];
    QCOMPARE(design::coversOnce(each.rows, each.gapCount, each.parts), each.passes);
}

QTEST_GUILESS_MAIN(DesignCheckTest)
#include "tst_designcheck.moc"
