#pragma once

#include <QRandomGenerator>
#include <QStringList>

// Draws an index of lo..hi, every index equally likely, until it hits an item that is still
// pending (its entry in `words` is not empty); done items are simply drawn again.
// Returns -1 when no item of the range is pending, so the draw can never loop for ever.
int DrawPendingIndex(const QStringList& words, int lo, int hi, QRandomGenerator& random);
