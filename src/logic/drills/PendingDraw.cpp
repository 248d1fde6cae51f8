/*
 * Picks a random pending index by drawing again after each finished one, once it is sure that at
 * least one is left.
 */
#include "logic/drills/PendingDraw.h"

#include <algorithm>

int DrawPendingIndex(const QStringList& words, int lo, int hi, QRandomGenerator& random)
{
    lo = std::max(lo, 0);
    // An empty list gives hi = -1, below lo, and ends in the -1 return.
    hi = std::min<int>(hi, int(words.size()) - 1);
    if (lo > hi)
        return -1;
    const bool anyPending = std::any_of(words.begin() + lo, words.begin() + hi + 1,
                                        [](const QString& word) { return !word.isEmpty(); });
    if (!anyPending)
        return -1;
    for (;;) {
        // bounded() excludes its upper end, so the range 0..6 needs bounded(0, 7).
        const int index = int(random.bounded(lo, hi + 1));
        if (!words.at(index).isEmpty())
            return index;
    }
}
