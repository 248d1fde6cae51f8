#pragma once

#include "logic/gaptexts/GapText.h"

#include <QList>
#include <QString>

// A piece of a gap text in reading order: words of the text, or a gap box.
struct TextPiece {
    // The words the piece shows, or what the gap box holds.
    QString text;
    // The gap the piece is, or -1 for the words around the gaps.
    int gap = -1;
    // A gap that holds the end of the word before it follows that word without a space.
    bool attached = false;
};

// The sentences of a gap text and how each is read. Which words and gaps form a sentence follows
// from the words around the gaps alone, so that nothing typed into a gap moves a sentence's end;
// what a sentence reads follows from what the gaps hold and which are solved.
class GapTextReading {
public:
    GapTextReading(const QList<TextPiece>& pieces, const GapText& gaps);

    // The sentence of a gap as it stands, for the Hungarian voice: every gap as it shows, an
    // empty gap left out.
    QString shownSentence(int gap) const;
    // What a screen reader hears with a gap's box, in words only: the clause of its sentence that
    // holds the gap, between the commas, colons and semicolons of the words around the gaps,
    // taking in the clauses after it, then before it, until it holds two words besides the open
    // gaps; a long sentence would otherwise be heard whole at every gap it holds. The open gap
    // reads as "gap" (what it holds is read with its box), other gaps as what they hold, an empty
    // gap that takes a word as "blank" (an empty ending is left out).
    QString spokenPhrase(int gap) const;
    // The word a gap's answer is or ends: the gap's text, or the word before it and its ending.
    QString wordOf(int gap) const;
    // What a right answer in `gap` completed: its sentence once every gap of it is solved, the
    // word otherwise.
    QString completedBy(int gap) const;
    // The gaps of the sentence that holds `gap`, in reading order.
    QList<int> gapsOfSentence(int gap) const;

private:
    // A run of words inside one sentence: all or part of a piece.
    struct Run {
        QString words;
        int sentence = 0;
        int gap = -1;
        bool attached = false;
    };
    enum class Reading { Shown, Spoken };

    // Where a sentence as read is cut into clauses, and where the focus gap stands in it.
    struct Clauses {
        QList<qsizetype> cuts;
        qsizetype gapAt = -1;
    };

    QString sentence(int index, Reading reading, int focusGap, Clauses* clauses = nullptr) const;
    QString gapWords(const Run& run, Reading reading, int focusGap, bool& attached) const;
    int sentenceOf(int gap) const;

    QList<Run> runs_;
    const GapText& gaps_;
};
