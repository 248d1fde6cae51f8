#pragma once

#include <QList>
#include <QString>

// A piece of a gap text in reading order: words of the text, or what a gap box holds.
struct TextPiece {
    QString text;
    // The gap the piece is, or -1 for the words around the gaps.
    int gap = -1;
    // A gap that holds the end of the word before it follows that word without a space.
    bool attached = false;
};

// The sentence that holds `gap`, as it stands: every piece with what it shows, an empty gap
// left out. Listen speaks it in Hungarian, and a right answer is spoken as the sentence it
// completes.
QString ShownSentence(const QList<TextPiece>& pieces, int gap);
