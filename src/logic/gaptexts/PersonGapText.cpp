/*
 * Runs one gap text whose keys are exchanged when another person is chosen. ChoosePerson finds the
 * person by the item's text, and the place in Persons also selects the row of PersonKeyTables, so
 * both tables must keep the same order. Only the keys change: solved marks, the current gap and
 * the prefilled forms stay as they are.
 */
#include "logic/gaptexts/PersonGapText.h"

#include "logic/lesson/TextList.h"

namespace {

using Keys = const char16_t* const[PersonGapText::GapCount];

// By PersonIndex: Karin, én, te, mi, ti, ők. An empty key: the gap must stay empty.
constexpr Keys PersonKeyTables[gapdesign::PersonCount] = {
    {u"", u"", u"lakik", u"bérel", u"dolgozik", u"mos", u"mosogat", u"főz", u"jár",
     u"vacsorázik"},
    {u"vagyok", u"vagyok", u"lakom", u"bérelek", u"dolgozom", u"mosok", u"mosogatok", u"főzök",
     u"járok", u"vacsorázom"},
    {u"vagy", u"vagy", u"laksz", u"bérelsz", u"dolgozol", u"mosol", u"mosogatsz", u"főzöl",
     u"jársz", u"vacsorázol"},
    {u"vagyunk", u"vagyunk", u"lakunk", u"bérelünk", u"dolgozunk", u"mosunk", u"mosogatunk",
     u"főzünk", u"járunk", u"vacsorázunk"},
    {u"vagytok", u"vagytok", u"laktok", u"béreltek", u"dolgoztok", u"mostok", u"mosogattok",
     u"főztök", u"jártok", u"vacsoráztok"},
    {u"", u"", u"laknak", u"bérelnek", u"dolgoznak", u"mosnak", u"mosogatnak", u"főznek",
     u"járnak", u"vacsoráznak"},
};

} // namespace

// Start writes Karin's forms into the gaps whatever the person: her keys, where not empty, are
// exactly those forms.
PersonGapText::PersonGapText()
    : gaps_(PersonKeys(0), PersonKeys(0))
{
}

QString PersonGapText::CaptionSuffix() const
{
    return QStringLiteral(": 6.");
}

QStringList PersonGapText::PersonItems()
{
    QStringList items;
    for (const gapdesign::Person& each : gapdesign::Persons)
        items.append(QString::fromUtf16(each.item));
    return items;
}

// An index outside the table gives an empty list, which SetGapKeys would ignore because its length
// does not match the gaps.
QStringList PersonGapText::PersonKeys(int personIndex)
{
    if (personIndex < 0 || personIndex >= gapdesign::PersonCount)
        return {};
    return textList(PersonKeyTables[personIndex]);
}

// The text must match an item exactly. "én" gives index 1, so gap 2 now expects "lakom" instead of
// "lakik".
bool PersonGapText::ChoosePerson(const QString& itemText)
{
    const qsizetype index = PersonItems().indexOf(itemText);
    if (index < 0)
        return false;
    PersonIndex_ = int(index);
    gaps_.SetGapKeys(PersonKeys(PersonIndex_));
    return true;
}

// Follows the last choice: with "te" chosen and gap 2 current, the message ends in "laksz". Where
// the key is empty, nothing follows msgSolution.
QString PersonGapText::SolutionText(const QString& msgSolution) const
{
    return msgSolution + gaps_.SolutionKey();
}
