#include "GapTextCases.h"

#include <QtGlobal>

namespace {

const QString Title = QStringLiteral("  Lumex!  ---  6. lecke");

constexpr GapTextCase Cases[] = {
    {2, Exercise::Ex2, "gyak2", 16, ": 2", "Command9"},
    {5, Exercise::Ex5, "gyak5", 19, ": 5.", "Command14"},
    {6, Exercise::Ex6, "gyak6", 10, ": 6.", "Command14"},
};

} // namespace

std::span<const GapTextCase> gapTextCases()
{
    return Cases;
}

const GapTextCase& gapTextCase(int number)
{
    for (const GapTextCase& each : Cases) {
        if (each.number == number)
            return each;
    }
    qFatal("tests/common/GapTextCases.cpp has no gap text %d: add its row to Cases", number);
}

QString gapTextCaption(int number)
{
    return Title + QString::fromLatin1(gapTextCase(number).captionSuffix);
}
