/*
 * Translates an exercise into its word drill variant and back, and into its button caption. The
 * two variant functions mirror each other for 0 to 3 and must change together.
 */
#include "Exercise.h"

#include <array>

std::optional<int> WordDrillVariant(Exercise exercise)
{
    switch (exercise) {
    case Exercise::Ex1a: return 0;
    case Exercise::Ex1b: return 1;
    case Exercise::Ex3a: return 2;
    case Exercise::Ex3b: return 3;
    default: return std::nullopt;
    }
}

// A variant outside 0 to 3 makes at() throw std::out_of_range; a negative one turns into a huge
// index first.
Exercise ExerciseOfWordDrillVariant(int variant)
{
    static constexpr std::array byVariant{Exercise::Ex1a, Exercise::Ex1b, Exercise::Ex3a,
                                          Exercise::Ex3b};
    return byVariant.at(std::size_t(variant));
}

// Qt makes the character after & the shortcut; its place varies so that 1a and 1b, or 3a and 3b,
// do not share one.
QString GoToCaption(Exercise exercise)
{
    switch (exercise) {
    case Exercise::Ex1a: return QStringLiteral("&1a");
    case Exercise::Ex1b: return QStringLiteral("1&b");
    case Exercise::Ex2: return QStringLiteral("&2");
    case Exercise::Ex3a: return QStringLiteral("3&a");
    case Exercise::Ex3b: return QStringLiteral("&3b");
    case Exercise::Ex4: return QStringLiteral("&4");
    case Exercise::Ex5: return QStringLiteral("&5");
    case Exercise::Ex6: return QStringLiteral("&6");
    }
    return {};
}
