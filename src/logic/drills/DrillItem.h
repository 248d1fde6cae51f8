#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One item of a drill: what the learner sees and what is accepted. The first accepted answer is
// the item's key, the one the history and the solution name.
struct DrillItem {
    QString shown;
    QStringList accepted;
    // "!!", "!" or "?" beside a word whose answer does not follow from its look; mostly empty.
    QString mark;
};

// A set is a contiguous range of item indices lo..hi.
struct IndexRange {
    int lo;
    int hi;
    int size() const { return hi - lo + 1; }
};
