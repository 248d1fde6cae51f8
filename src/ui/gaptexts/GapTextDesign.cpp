/*
 * Lists pointers to the rows that have a gap, by ascending gap index, then the answer boxes
 * without one in table order; the caller's rows must outlive the result.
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
    std::ranges::sort(order, {}, &design::Row::gap);
    for (const design::Row& row : rows) {
        if (row.gap == design::NoGap && row.kind == design::Kind::AnswerBox)
            order.push_back(&row);
    }
    return order;
}

} // namespace gapdesign
