/*
 * Keeps what differs between the four variants in one table and builds their drill items from the
 * word tables. BuildWordItems takes words and answers by a common index, adds the suffix for
 * variant 0 and attaches the mark. Set ranges, suffixes and marks all refer to that same index, so
 * moving a word in its table means adjusting them too.
 */
#include "logic/drills/WordExercises.h"

#include <algorithm>
#include <array>

namespace {

struct WordExercise {
    IndexRange standardSet;
    IndexRange extendedSet;
    const char* captionSuffix;
    const char* headingOnOpening;
    const char* headingOnSwitch;
    // UTF-16, unlike the texts above, because ő does not exist in Latin-1.
    const char16_t* placeSuffixHint;
};

// Indexed by variant; a standard set begins where its extended set does and is a part of it.
// Variants 2 and 3 share the place table, which is why 3b starts at 52: its standard set 52-61 has
// 10 items, its extended set 19.
const std::array<WordExercise, WordVariantCount> WordExerciseTable = {{
    {{0, 32}, {0, 134}, " 1/a.", "1/a. Put in the correct plural suffixes:",
     "1/a. Put in the correct plural suffixes:", u""},
    {{0, 19}, {0, 50}, " 1/b.", "1/b. Put in the correct plural suffixes:",
     "1/b. Put in the correct plural suffixes:", u""},
    {{0, 14}, {0, 51}, " 3/a.", "3/a. Put in the correct suffixes:",
     "3/a. Put in the correct  suffixes:", u"-ból/-ből"},
    {{52, 61}, {52, 70}, " 3/b.", "3/b. Put in the correct suffixes:",
     "3/b. Put in the correct suffixes:", u"-ról/-ről"},
}};

bool contains(std::initializer_list<int> indices, int index)
{
    return std::find(indices.begin(), indices.end(), index) != indices.end();
}

} // namespace

IndexRange WordSetRange(int variant, bool extendedSet)
{
    // at() throws std::out_of_range for a variant outside 0-3.
    const WordExercise& exercise = WordExerciseTable.at(variant);
    return extendedSet ? exercise.extendedSet : exercise.standardSet;
}

ItemTables BuildWordTables(int variant)
{
    switch (variant) {
    case 0: return BuildNounTables();
    case 1: return BuildAdjectiveTables();
    // Both place variants get the full table; only their index ranges keep the -ból/-ből and
    // -ról/-ről words apart.
    default: return BuildPlaceTables();
    }
}

QList<DrillItem> BuildWordItems(int variant)
{
    const ItemTables tables = BuildWordTables(variant);
    QList<DrillItem> items;
    items.reserve(tables.words.size());
    for (int index = 0; index < tables.words.size(); ++index) {
        // 1a builds its answers from the stem and the suffix of the item's range.
        const QString answer = variant == 0 ? tables.answers.at(index) + NounSuffix(index)
                                            : tables.answers.at(index);
        // The first entry is the key. For index 134 it is "fotel" + "ok", so the history names
        // "fotelok", and "fotelek" is accepted beside it.
        QStringList accepted{answer};
        if (variant == 0 && index == TwoPluralsIndex)
            accepted.append(QStringLiteral("fotelek"));
        items.append({tables.words.at(index), accepted, ItemMark(variant, index)});
    }
    return items;
}

QString WordCaptionSuffix(int variant)
{
    return QString::fromLatin1(WordExerciseTable.at(variant).captionSuffix);
}

QString WordHeadingOnOpening(int variant)
{
    return QString::fromLatin1(WordExerciseTable.at(variant).headingOnOpening);
}

QString WordHeadingOnSwitch(int variant)
{
    return QString::fromLatin1(WordExerciseTable.at(variant).headingOnSwitch);
}

QString PlaceSuffixHint(int variant)
{
    return QString::fromUtf16(WordExerciseTable.at(variant).placeSuffixHint);
}

QString ItemMark(int variant, int index)
{
    if (variant == 0) {
        // These are the nouns whose stem changes in more than a lengthened final vowel, such as
        // sarok with its stem sark. Stems like szobá also differ from the word shown but carry no
        // mark.
        if (contains({22, 24, 60, 65, 69, 74, 75, 84, 88, 91}, index))
            return QStringLiteral("!!");
        if (contains({10, 72, 76, 79, 81, 90}, index))
            return QStringLiteral("!");
        if (index == TwoPluralsIndex)
            return QStringLiteral("?");
    } else if (variant == 1) {
        // Index 42 is nagy. The indices below are adjectives in -i, -ú or -ű that take -ak or -ek,
        // such as régi with régiek.
        if (index == 42)
            return QStringLiteral("!!");
        if (contains({6, 11, 23, 24, 25, 38, 39}, index))
            return QStringLiteral("!");
    }
    return {};
}

// The variant is needed because the same mark means different things: "!" is an unexpected linking
// vowel for nouns, but a linking vowel after a final vowel for adjectives.
QString SpokenMark(int variant, const QString& mark)
{
    // 1a: kanál gives kanalak; könyv gives könyvek, sofőr sofőrök; fotel fotelok or fotelek.
    // 1b: hosszú gives hosszúak; nagy gives nagyok.
    if (mark == u"!!")
        return variant == 0 ? QStringLiteral("stem changes")
                            : QStringLiteral("unexpected linking vowel");
    if (mark == u"!")
        return variant == 0 ? QStringLiteral("unexpected linking vowel")
                            : QStringLiteral("linking vowel after the final vowel");
    if (mark == u"?")
        return QStringLiteral("two plurals");
    return {};
}
