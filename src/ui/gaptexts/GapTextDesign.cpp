/*
 * Picks and orders a window's design rows, for Tab and for reading the text; the results point
 * into the caller's rows, so GapTextWindow can subtract rows.data() to find each control.
 */
#include "ui/gaptexts/GapTextDesign.h"

#include <algorithm>

namespace gapdesign {

std::vector<const design::Row*> leadingTabOrder(std::span<const design::Row> rows)
{
    std::vector<const design::Row*> order;
    for (const design::Row& row : rows) {
        if (row.gap != design::NoGap)
            order.push_back(&row);
    }
    // Sorting comes before the answer boxes are added, so these stay last, in design order.
    std::ranges::sort(order, {}, &design::Row::gap);
    for (const design::Row& row : rows) {
        if (row.gap == design::NoGap && row.kind == design::Kind::AnswerBox)
            order.push_back(&row);
    }
    return order;
}

std::vector<const design::Row*> textRows(std::span<const design::Row> rows)
{
    std::vector<int> lines;
    for (const design::Row& row : rows) {
        if (row.gap != design::NoGap)
            lines.push_back(row.top);
    }
    std::vector<const design::Row*> text;
    for (const design::Row& row : rows) {
        const bool words = row.kind == design::Kind::Label || row.kind == design::Kind::TextBox
                           || row.kind == design::Kind::AnswerBox;
        // The top must match a gap's exactly: with gaps at 600, a label at 610 is left out.
        if (words && !(row.look & design::Hidden) && std::ranges::find(lines, row.top) != lines.end())
            text.push_back(&row);
    }
    // Tops compare first, so (600, 900) comes before (960, 120).
    std::ranges::sort(text, {}, [](const design::Row* row) { return std::pair(row->top, row->left); });
    return text;
}

} // namespace gapdesign
