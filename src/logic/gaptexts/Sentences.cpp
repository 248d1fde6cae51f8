/*
 * Finds sentence borders by scanning the text on each call, with endsSentence deciding at every
 * stop mark. SentenceAround searches both ways from a position and cuts out the sentence;
 * SentenceIndexAt counts the ends before it.
 */
#include "logic/gaptexts/Sentences.h"

namespace {

bool isStop(QChar character)
{
    return character == u'.' || character == u'?' || character == u'!';
}

// Whether a sentence ends with the stop at `index`.
bool endsSentence(const QString& text, qsizetype index)
{
    if (!isStop(text.at(index)))
        return false;
    // Further marks are skipped first, so the first dot of "..." is judged by what follows the
    // last one.
    qsizetype next = index + 1;
    while (next < text.size() && isStop(text.at(next)))
        ++next;
    if (next == text.size())
        return true;
    if (!text.at(next).isSpace())
        return false;
    while (next < text.size() && text.at(next).isSpace())
        ++next;
    return next < text.size() && text.at(next).isUpper();
}

} // namespace

QString SentenceAround(const QString& text, qsizetype position)
{
    // A position outside the text is moved to its nearer end, so the scans below stay within
    // bounds.
    position = qBound(qsizetype(0), position, text.size());
    qsizetype start = 0;
    // Starts one before the position, so a stop at the position closes its own sentence: in "Jó.
    // Rossz." position 2 gives "Jó.", position 3 "Rossz.".
    for (qsizetype index = position - 1; index >= 0; --index) {
        if (endsSentence(text, index)) {
            start = index + 1;
            break;
        }
    }
    qsizetype end = text.size();
    for (qsizetype index = position; index < text.size(); ++index) {
        if (endsSentence(text, index)) {
            end = index + 1;
            while (end < text.size() && isStop(text.at(end)))
                ++end;
            break;
        }
    }
    return text.mid(start, end - start).trimmed();
}

qsizetype SentenceIndexAt(const QString& text, qsizetype position)
{
    position = qBound(qsizetype(0), position, text.size());
    qsizetype ended = 0;
    for (qsizetype index = 0; index < position; ++index)
        ended += endsSentence(text, index);
    return ended;
}
