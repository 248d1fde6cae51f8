/*
 * Picks the plural suffix of a noun from its position in the noun table, so the order of that
 * table must match these ranges.
 */
#include "logic/drills/WordTables.h"

QString NounSuffix(int index)
{
    const auto within = [index](int lo, int hi) { return index >= lo && index <= hi; };
    if (within(0, 7) || within(33, 62) || index == 134)
        return QStringLiteral("ok");
    if (within(8, 18) || within(63, 82))
        return QStringLiteral("ek");
    if (within(19, 24) || within(83, 88))
        return QStringLiteral("ak");
    if (within(25, 27) || within(89, 91))
        return QStringLiteral("ök");
    // Covers 28-32 and 92-133, the nouns that end in a vowel: index 30 gives szobá + k.
    return QStringLiteral("k");
}
