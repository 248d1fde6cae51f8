/*
 * Tidies a typed sentence step by step on one string, collecting the warnings on the way. For
 * example, "az  alma ?" becomes "az alma ?", then "Az alma ?" with a Capital warning, then "Az
 * alma?" without a second one.
 */
#include "logic/input/SentenceTidying.h"

#include "logic/input/AnswerText.h"

void CollapseSpaces(QString& text)
{
    QString collapsed;
    collapsed.reserve(text.size());
    for (const QChar character : std::as_const(text)) {
        // Compares with the text already kept, so a run of any length leaves its first space.
        if (character == u' ' && collapsed.endsWith(u' '))
            continue;
        collapsed += character;
    }
    text = collapsed;
}

bool CheckCapital(QString& text)
{
    if (text.isEmpty())
        return false;
    // A letter outside the Basic Multilingual Plane is two code units: it is upper-cased whole.
    const qsizetype firstLength = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    const QString first = text.first(firstLength);
    const QString upper = first.toUpper();
    if (upper == first)
        return false;
    // The upper-case form can be longer than the original (ß gives SS), so the length replaced is
    // that of the original.
    text.replace(0, firstLength, upper);
    return true;
}

bool CheckFinalStop(QString& text)
{
    const auto isFinalMark = [](QChar character) {
        return character == u'.' || character == u'?' || character == u'!';
    };
    // Removing one space is enough after CollapseSpaces. An empty text skips both tests and
    // becomes ".", with the warning due.
    const qsizetype size = text.size();
    if (size >= 2 && text.at(size - 2) == u' ' && isFinalMark(text.at(size - 1)))
        text.remove(size - 2, 1);
    if (!text.isEmpty() && isFinalMark(text.back()))
        return false;
    text += u'.';
    return true;
}

TidiedSentence TidySentence(const QString& typed)
{
    TidiedSentence tidied{TrimSpaces(typed), {}};
    CollapseSpaces(tidied.text);
    if (CheckCapital(tidied.text))
        tidied.warnings.append(TidyWarning::Capital);
    if (CheckFinalStop(tidied.text))
        tidied.warnings.append(TidyWarning::FullStop);
    return tidied;
}
