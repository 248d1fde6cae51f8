/*
 * Holds the sentence pairs of the drill and turns them into drill items, adding the one extra
 * plural by its index.
 */
#include "logic/drills/SentenceItems.h"

#include <array>

namespace {

struct SentencePair {
    const char16_t* shown;
    const char16_t* plural;
};

// The order matters: 0-6 form the standard set, and index 4 must stay the fotel sentence. A
// missing row would still compile and leave null pointers in the last entry, while a surplus row
// does not compile.
const std::array<SentencePair, SentenceItemCount> SentencePairs = {{
    {u"Ő angol fiú.", u"Ők angol fiúk."},
    {u"Te diák vagy?", u"Ti diákok vagytok?"},
    {u"Ön újságíró?", u"Önök újságírók?"},
    {u"Ez régi épület.", u"Ezek régi épületek."},
    {u"Az a fotel kényelmes.", u"Azok a fotelek kényelmesek."},
    {u"Ő jó sofőr.", u"Ők jó sofőrök."},
    {u"Én amerikai mérnök vagyok.", u"Mi amerikai mérnökök vagyunk."},
    {u"Az egy új híd.", u"Azok új hidak."},
    {u"Ez a barna szék nem szép.", u"Ezek a barna székek nem szépek."},
    {u"Itt nincs virág.", u"Itt nincsenek virágok."},
    {u"A taxi ott vár.", u"A taxik ott várnak."},
    {u"Az ott milyen hegy?", u"Azok ott milyen hegyek?"},
    {u"Ez itt milyen virág?", u"Ezek itt milyen virágok?"},
    {u"A bútor nem új?", u"A bútorok nem újak?"},
    {u"Ugye, ön mérnök?", u"Ugye, önök mérnökök?"},
    {u"Én nem vagyok magyar.", u"Mi nem vagyunk magyarok."},
    {u"Az a fekete autó nagyon nagy.", u"Azok a fekete autók nagyon nagyok."},
    {u"Ez a külföldi diák jól beszél magyarul.", u"Ezek a külföldi diákok jól beszélnek magyarul."},
    {u"Ő nem görög.", u"Ők nem görögök."},
    {u"Hol van a pohár?", u"Hol vannak a poharak?"},
    {u"A függöny nem túl tiszta.", u"A függönyök nem túl tiszták."},
}};

} // namespace

QList<DrillItem> BuildSentenceItems()
{
    QList<DrillItem> items;
    items.reserve(SentenceItemCount);
    for (const SentencePair& pair : SentencePairs)
        items.append({QString::fromUtf16(pair.shown), {QString::fromUtf16(pair.plural)}, {}});
    // Appended behind the key, so "Azok a fotelek kényelmesek." stays first and is the form the
    // solution names, while Judge takes either. If a sentence is inserted before this one, the
    // index constant has to move with it.
    items[TwoPluralsSentenceIndex].accepted.append(QStringLiteral("Azok a fotelok kényelmesek."));
    return items;
}
