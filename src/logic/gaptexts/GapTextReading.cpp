#include "logic/gaptexts/GapTextReading.h"

#include "logic/gaptexts/Sentences.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Words follow each other with a space, unless they begin with a mark that ends the words before.
void append(QString& text, const QString& words, bool attached)
{
    if (words.isEmpty())
        return;
    if (!text.isEmpty() && !attached && !words.front().isPunct())
        text += u' ';
    text += words;
}

// How an open gap reads: the gap that has the focus, and another empty gap that takes a word.
const QString FocusGapWord = QStringLiteral("gap");
const QString BlankWord = QStringLiteral("blank");

// The marks that end a clause inside a sentence.
bool endsClause(QChar mark)
{
    return mark == u',' || mark == u':' || mark == u';';
}

// The words of the text a phrase holds, the gaps that show nothing left uncounted.
qsizetype textWords(const QString& phrase)
{
    static const QRegularExpression marks(QStringLiteral("[[:punct:]]"));
    qsizetype count = 0;
    for (const QString& word : phrase.split(u' ', Qt::SkipEmptyParts)) {
        const QString bare = QString(word).remove(marks);
        if (!bare.isEmpty() && bare != FocusGapWord && bare != BlankWord)
            ++count;
    }
    return count;
}

} // namespace

GapTextReading::GapTextReading(const QList<TextPiece>& pieces, const GapText& gaps)
    : gaps_(gaps)
{
    // The words around the gaps, joined as they read, and where each piece's words lie in them.
    QString text;
    QList<std::pair<qsizetype, qsizetype>> ranges;
    for (const TextPiece& piece : pieces) {
        if (piece.gap >= 0) {
            ranges.append({text.size(), text.size()});
            continue;
        }
        append(text, piece.text.simplified(), false);
        const qsizetype end = text.size();
        const qsizetype start = end - piece.text.simplified().size();
        ranges.append({start, end});
    }
    const QList<qsizetype> ends = SentenceEnds(text);
    const auto sentenceAt = [&ends](qsizetype position) {
        return int(std::ranges::upper_bound(ends, position) - ends.cbegin());
    };

    for (qsizetype each = 0; each < pieces.size(); ++each) {
        const TextPiece& piece = pieces.at(each);
        const auto [start, end] = ranges.at(each);
        if (piece.gap >= 0) {
            // A gap stands in the sentence of the word before it.
            runs_.append({piece.text.simplified(), start == 0 ? 0 : sentenceAt(start - 1), piece.gap,
                          piece.attached});
            continue;
        }
        // A piece that holds the end of one sentence and the beginning of the next is cut there.
        qsizetype from = start;
        while (from < end) {
            const auto cut = std::ranges::upper_bound(ends, from);
            const qsizetype to = cut == ends.cend() ? end : std::min(*cut, end);
            const QString words = text.mid(from, to - from).trimmed();
            if (!words.isEmpty())
                runs_.append({words, sentenceAt(from)});
            from = to;
        }
    }
}

int GapTextReading::sentenceOf(int gap) const
{
    const auto found = std::ranges::find(runs_, gap, &Run::gap);
    return found == runs_.cend() || gap < 0 ? -1 : found->sentence;
}

QString GapTextReading::gapWords(const Run& run, Reading reading, int focusGap, bool& attached) const
{
    if (reading == Reading::Shown || gaps_.isSolved(run.gap))
        return run.words;
    // What the box holds is read with the box itself.
    if (run.gap == focusGap) {
        attached = false;
        return FocusGapWord;
    }
    // A missing word shows as a box; a missing ending may well stay empty.
    if (run.words.isEmpty() && !attached)
        return BlankWord;
    return run.words;
}

QString GapTextReading::sentence(int index, Reading reading, int focusGap, Clauses* clauses) const
{
    QString text;
    for (const Run& run : runs_) {
        if (run.sentence != index)
            continue;
        bool attached = run.attached;
        const QString words = run.gap >= 0 ? gapWords(run, reading, focusGap, attached) : run.words;
        append(text, words, attached);
        if (!clauses || words.isEmpty())
            continue;
        const qsizetype start = text.size() - words.size();
        if (run.gap == focusGap)
            clauses->gapAt = start;
        // Only the words around the gaps cut clauses: nothing typed into a gap moves a cut.
        if (run.gap >= 0)
            continue;
        for (qsizetype each = 0; each < words.size(); ++each) {
            if (endsClause(words.at(each)))
                clauses->cuts.append(start + each + 1);
        }
    }
    return text;
}

QString GapTextReading::shownSentence(int gap) const
{
    const int index = sentenceOf(gap);
    return index < 0 ? QString() : sentence(index, Reading::Shown, -1);
}

QString GapTextReading::spokenPhrase(int gap) const
{
    const int index = sentenceOf(gap);
    if (index < 0)
        return {};
    Clauses clauses;
    const QString text = sentence(index, Reading::Spoken, gap, &clauses);
    if (text.isEmpty())
        return {};
    QList<qsizetype> bounds{0};
    bounds << clauses.cuts;
    if (bounds.back() != text.size())
        bounds.append(text.size());
    const qsizetype clauseCount = bounds.size() - 1;
    const qsizetype after = std::ranges::upper_bound(std::as_const(bounds), clauses.gapAt) - bounds.cbegin();
    qsizetype first = std::clamp<qsizetype>(after - 1, 0, clauseCount - 1);
    qsizetype last = first;
    const auto phrase = [&] {
        return text.mid(bounds.at(first), bounds.at(last + 1) - bounds.at(first)).trimmed();
    };
    constexpr qsizetype enoughWords = 2;
    while (textWords(phrase()) < enoughWords) {
        if (last + 1 < clauseCount)
            ++last;
        else if (first > 0)
            --first;
        else
            break;
    }
    QString heard = phrase();
    // A cut mark is no end: it would only be read as a pause before nothing.
    if (!heard.isEmpty() && endsClause(heard.back()))
        heard.chop(1);
    return heard;
}

QString GapTextReading::wordOf(int gap) const
{
    const auto found = std::ranges::find(runs_, gap, &Run::gap);
    if (found == runs_.cend() || gap < 0)
        return {};
    if (!found->attached || found == runs_.cbegin())
        return found->words;
    const QString before = std::prev(found)->words;
    return before.section(u' ', -1) + found->words;
}

QList<int> GapTextReading::gapsOfSentence(int gap) const
{
    QList<int> gaps;
    const int index = sentenceOf(gap);
    for (const Run& run : runs_) {
        if (index >= 0 && run.sentence == index && run.gap >= 0)
            gaps.append(run.gap);
    }
    return gaps;
}

QString GapTextReading::completedBy(int gap) const
{
    const QList<int> sentenceGaps = gapsOfSentence(gap);
    const bool whole = !sentenceGaps.isEmpty()
                       && std::ranges::all_of(sentenceGaps, [this](int each) { return gaps_.isSolved(each); });
    return whole ? shownSentence(gap) : wordOf(gap);
}
