/*
 * Joins the pieces into one text, notes where the gap falls in it and has SentenceAround cut out
 * the sentence there.
 */
#include "logic/gaptexts/ShownSentence.h"

#include "logic/gaptexts/Sentences.h"

QString ShownSentence(const QList<TextPiece>& pieces, int gap)
{
    QString text;
    // Later set to the last character joined so far, not one past it: a position behind a final
    // stop would belong to the next sentence.
    qsizetype gapAt = 0;
    for (const TextPiece& piece : pieces) {
        const QString words = piece.text.simplified();
        if (!words.isEmpty()) {
            const bool attached = piece.attached || words.front().isPunct();
            if (!attached && !text.isEmpty())
                text += u' ';
            text += words;
        }
        // An empty gap stands where the word before it ends.
        if (piece.gap == gap && piece.gap >= 0)
            gapAt = qMax(text.size() - 1, 0);
    }
    return SentenceAround(text, gapAt);
}
