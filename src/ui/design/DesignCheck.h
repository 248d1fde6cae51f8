#pragma once

#include "ui/design/Row.h"

#include <cstddef>
#include <span>

namespace design {

// A part a window takes from its design table, and the kind of control it takes it as.
struct PartKind {
    int part;
    Kind kind;
};

namespace check {

constexpr int rowsOfGap(std::span<const Row> rows, int gap)
{
    int count = 0;
    for (const Row& row : rows)
        count += row.gap == gap;
    return count;
}

// The index of the one row of the part; -1 where it has none or several.
constexpr int rowOfPart(std::span<const Row> rows, int part)
{
    int found = -1;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].part != part)
            continue;
        if (found >= 0)
            return -1;
        found = int(index);
    }
    return found;
}

constexpr bool takesPart(std::span<const PartKind> parts, int part)
{
    for (const PartKind& taken : parts) {
        if (taken.part == part)
            return true;
    }
    return false;
}

} // namespace check

// The design check of every window, run at compile time on its table: each gap from 0 to
// gapCount - 1 has exactly one row, an answer box; each part the window takes has exactly one
// row, of the kind the window takes it as; no row names a gap or a part the window does not take.
constexpr bool coversOnce(std::span<const Row> rows, int gapCount, std::span<const PartKind> parts)
{
    for (int gap = 0; gap < gapCount; ++gap) {
        if (check::rowsOfGap(rows, gap) != 1)
            return false;
    }
    for (const PartKind& taken : parts) {
        const int row = check::rowOfPart(rows, taken.part);
        if (row < 0 || rows[std::size_t(row)].kind != taken.kind)
            return false;
    }
    for (const Row& row : rows) {
        if (row.gap != NoGap && (row.gap < 0 || row.gap >= gapCount || row.kind != Kind::AnswerBox))
            return false;
        if (row.part != NoPart && !check::takesPart(parts, row.part))
            return false;
    }
    return true;
}

// Never defined: a design that fails its check calls it while it is compiled, and the compiler
// stops there, naming it.
void aDesignMustHaveEachGapAndEachPartOnceOfItsKind();

// A window's design table that has passed the design check, the only form in which a window can
// build its controls (BuiltTable): made while the program is compiled, from the table, the number
// of gaps and the parts the window takes with their kinds.
struct CheckedDesign {
    consteval CheckedDesign(std::span<const Row> table, int gaps, std::span<const PartKind> parts)
        : rows(table)
        , gapCount(gaps)
    {
        if (!coversOnce(table, gaps, parts))
            aDesignMustHaveEachGapAndEachPartOnceOfItsKind();
        for (const PartKind& taken : parts)
            partCount = taken.part >= partCount ? taken.part + 1 : partCount;
    }

    std::span<const Row> rows;
    int gapCount;
    // One more than the highest part the window takes.
    int partCount = 0;
};

} // namespace design
