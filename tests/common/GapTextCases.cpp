/*
 * Holds one fixed table of the gap texts and hands it out whole, by number or as test data rows.
 * Every lookup walks that same table, so a row added there reaches all callers. Its last column is
 * a function, so each call makes a new object of the logic, which the caller owns.
 */
#include "GapTextCases.h"

#include "logic/gaptexts/PersonGapText.h"
#include "logic/gaptexts/PluralGapText.h"
#include "logic/gaptexts/SuffixGapText.h"
#include "ui/gaptexts/Gyak2Design.h"
#include "ui/gaptexts/Gyak5Design.h"
#include "ui/gaptexts/Gyak6Design.h"

#include <QTest>
#include <QtGlobal>

namespace {

const QString Title = QStringLiteral("  Lumex!  ---  6. lecke");

template <typename Text>
std::unique_ptr<GapExercise> make()
{
    return std::make_unique<Text>();
}

const GapTextCase Cases[] = {
    {2, Exercise::Ex2, "gyak2", 16, ": 2", "Command9", gapdesign::Gyak2Rows, make<PluralGapText>},
    {5, Exercise::Ex5, "gyak5", 19, ": 5.", "Command14", gapdesign::Gyak5Rows, make<SuffixGapText>},
    {6, Exercise::Ex6, "gyak6", 10, ": 6.", "Command14", gapdesign::Gyak6Rows, make<PersonGapText>},
};

} // namespace

std::span<const GapTextCase> gapTextCases()
{
    // The span only views the static array, which lives as long as the program.
    return Cases;
}

const GapTextCase* findGapTextCase(int number)
{
    for (const GapTextCase& each : Cases) {
        if (each.number == number)
            return &each;
    }
    return nullptr;
}

const GapTextCase& gapTextCase(int number)
{
    if (const GapTextCase* known = findGapTextCase(number))
        return *known;
    // qFatal does not return, so no reference has to be given here.
    qFatal("tests/common/GapTextCases.cpp has no gap text %d: add its row to Cases", number);
}

QString gapTextCaption(int number)
{
    return Title + QString::fromLatin1(gapTextCase(number).captionSuffix);
}

void addGapTextRows()
{
    QTest::addColumn<int>("exercise");
    for (const GapTextCase& each : Cases)
        QTest::newRow(each.windowName) << each.number;
}
