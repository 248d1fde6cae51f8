/*
 * Finds sentence ends by scanning for stops and judging each by what follows its run of stops: the
 * end of the text, or white space and then a capital.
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

QList<qsizetype> SentenceEnds(const QString& text)
{
    QList<qsizetype> ends;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (!endsSentence(text, index))
            continue;
        qsizetype end = index + 1;
        while (end < text.size() && isStop(text.at(end)))
            ++end;
        ends.append(end);
        // The loop goes on after the whole run; otherwise "Jó?! Te" would give its end, 4, once
        // for "?" and again for "!".
        index = end - 1;
    }
    return ends;
}
