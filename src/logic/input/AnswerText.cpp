/*
 * Brings typed text into the form in which it can be compared with a key: one line, composed
 * letters, no spaces at the ends.
 */
#include "logic/input/AnswerText.h"

QString TrimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

namespace {

QString oneLineComposed(const QString& text)
{
    QString line = text;
    // Must come before the loop, which would turn CR and LF into a space each.
    line.replace(QLatin1StringView("\r\n"), QLatin1StringView(" "));
    for (QChar& character : line) {
        if (character == u'\n' || character == u'\r' || character == u'\t')
            character = u' ';
    }
    return line.normalized(QString::NormalizationForm_C);
}

} // namespace

QString EnteredAnswerText(const QString& text, int* position)
{
    // The part before the position is converted alone and its length taken: in "a\r\nb" position 3
    // becomes 2, as "a\r\n" shrinks to "a ".
    if (position)
        *position = int(oneLineComposed(text.left(*position)).size());
    const QString entered = oneLineComposed(text);
    if (position)
        *position = qMin(*position, int(entered.size()));
    return entered;
}
