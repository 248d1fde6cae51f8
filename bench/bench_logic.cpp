// What the learner waits on inside the logic: judging one answer in every exercise, a whole
// standard set of each drill, the draw of the last pending item of 1a's extended set, the key
// mapping over a long paste and the tidying of a long sentence.

#include "logic/drills/PendingDraw.h"
#include "logic/drills/SentenceDrill.h"
#include "logic/drills/WordDrill.h"
#include "logic/drills/WordExercises.h"
#include "logic/gaptexts/PersonGapText.h"
#include "logic/gaptexts/PluralGapText.h"
#include "logic/gaptexts/SuffixGapText.h"
#include "logic/input/HungarianKeys.h"
#include "logic/input/SentenceTidying.h"
#include "logic/lesson/ProgramValues.h"

#include <benchmark/benchmark.h>

namespace {

const char* const WordDrillNames[] = {"1a", "1b", "3a", "3b"};

// A wrong answer leaves the drill as it was, so the same judgement repeats.
void judgeAWordAnswer(benchmark::State& state)
{
    QRandomGenerator random(1);
    WordDrill drill(int(state.range(0)));
    drill.Start(random);
    const QString wrong = drill.expectedAnswer() + QStringLiteral("x");
    for (auto _ : state)
        benchmark::DoNotOptimize(drill.CheckAnswer(QString(), wrong, random));
    state.SetLabel(WordDrillNames[state.range(0)]);
}
BENCHMARK(judgeAWordAnswer)->DenseRange(0, WordVariantCount - 1);

void judgeASentence(benchmark::State& state)
{
    ProgramValues values;
    values.InitMessages();
    QRandomGenerator random(1);
    SentenceDrill drill(values);
    drill.Start(random);
    // Lower case and no full stop: every tidying step has work to do.
    const QString wrong = QStringLiteral("a  ") + drill.expectedAnswer().chopped(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(drill.CheckAnswer(wrong, random));
    state.SetLabel("4");
}
BENCHMARK(judgeASentence);

// The window hands every gap text Text2's words; only exercise 2 reads them.
template <typename Text>
void judgeAGap(benchmark::State& state)
{
    Text exercise;
    GapExercise& text = exercise;
    text.Start();
    for (auto _ : state)
        benchmark::DoNotOptimize(text.Next(QStringLiteral("x"), PluralGapText::Text2Start()));
}
BENCHMARK(judgeAGap<PluralGapText>)->Name("judgeAGap/2");
BENCHMARK(judgeAGap<SuffixGapText>)->Name("judgeAGap/5");
BENCHMARK(judgeAGap<PersonGapText>)->Name("judgeAGap/6");

// Every item right at the first attempt: the set ends after SetSize answers.
void playAStandardWordSet(benchmark::State& state)
{
    QRandomGenerator random(2);
    int answers = 0;
    for (auto _ : state) {
        WordDrill drill(int(state.range(0)));
        drill.Start(random);
        while (drill.phase() == WordDrill::Phase::Running) {
            drill.CheckAnswer(QString(), drill.expectedAnswer(), random);
            ++answers;
        }
        benchmark::DoNotOptimize(drill.history());
    }
    state.counters["per_answer"] =
        benchmark::Counter(answers, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(WordDrillNames[state.range(0)]);
}
BENCHMARK(playAStandardWordSet)->DenseRange(0, WordVariantCount - 1)->Unit(benchmark::kMicrosecond);

void playAStandardSentenceSet(benchmark::State& state)
{
    ProgramValues values;
    values.InitMessages();
    QRandomGenerator random(2);
    int answers = 0;
    for (auto _ : state) {
        SentenceDrill drill(values);
        drill.Start(random);
        while (drill.phase() == SentenceDrill::Phase::Running) {
            drill.CheckAnswer(drill.expectedAnswer(), random);
            ++answers;
        }
        benchmark::DoNotOptimize(drill.history());
    }
    state.counters["per_answer"] =
        benchmark::Counter(answers, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel("4");
}
BENCHMARK(playAStandardSentenceSet)->Unit(benchmark::kMicrosecond);

// Every gap right in turn until the text is accomplished.
template <typename Text>
void playAWholeGapText(benchmark::State& state)
{
    int answers = 0;
    for (auto _ : state) {
        Text exercise;
        GapExercise& text = exercise;
        text.Start();
        for (int gap = 0; gap < text.gaps().gapCount(); ++gap) {
            const QString key = text.gaps().SolutionKey();
            // The last gap of exercise 2 reads "nem drágák" together with Text2.
            text.Next(key, QStringLiteral("nem drágá"));
            ++answers;
        }
        if (text.gaps().phase() != GapText::Phase::Accomplished)
            state.SkipWithError("the text was not accomplished");
    }
    state.counters["per_answer"] =
        benchmark::Counter(answers, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(playAWholeGapText<PluralGapText>)->Name("playAWholeGapText/2")->Unit(benchmark::kMicrosecond);
BENCHMARK(playAWholeGapText<SuffixGapText>)->Name("playAWholeGapText/5")->Unit(benchmark::kMicrosecond);
BENCHMARK(playAWholeGapText<PersonGapText>)->Name("playAWholeGapText/6")->Unit(benchmark::kMicrosecond);

// The redraw loop's worst case: one item of 135 left, each draw hits it with odds 1 in 135.
void drawTheLastPendingItem(benchmark::State& state)
{
    const IndexRange extended = WordSetRange(0, true);
    QStringList words = BuildNounTables().words;
    for (int index = extended.lo; index < extended.hi; ++index)
        words[index].clear();
    QRandomGenerator random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawPendingIndex(words, extended.lo, extended.hi, random));
}
BENCHMARK(drawTheLastPendingItem);

// A paste into an answer box is mapped key by key; the longest paste is 100,000 characters.
void mapALongText(benchmark::State& state)
{
    const QString typed = QStringLiteral("k'nyvt'r0+}abc \"{|~").repeated(int(state.range(0)) / 20);
    for (auto _ : state) {
        QString mapped = typed;
        for (QChar& key : mapped)
            MapHungarianKey(key);
        benchmark::DoNotOptimize(mapped);
    }
    state.SetItemsProcessed(state.iterations() * typed.size());
}
BENCHMARK(mapALongText)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A sentence of the drill, doubled spaces everywhere, lower case, no full stop.
QString longSentence(int length)
{
    QString sentence;
    while (sentence.size() < length)
        sentence += QStringLiteral("a  fiúk   a  könyvtárban  olvasnak ");
    sentence.truncate(length);
    return sentence.trimmed();
}

void collapseSpaces(benchmark::State& state)
{
    const QString sentence = longSentence(int(state.range(0)));
    for (auto _ : state) {
        QString text = sentence;
        CollapseSpaces(text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(collapseSpaces)->Arg(1000)->Arg(100000);

void checkCapital(benchmark::State& state)
{
    const QString sentence = longSentence(int(state.range(0)));
    for (auto _ : state) {
        QString text = sentence;
        benchmark::DoNotOptimize(CheckCapital(text));
    }
}
BENCHMARK(checkCapital)->Arg(1000)->Arg(100000);

void checkFinalStop(benchmark::State& state)
{
    const QString sentence = longSentence(int(state.range(0)));
    for (auto _ : state) {
        QString text = sentence;
        benchmark::DoNotOptimize(CheckFinalStop(text));
    }
}
BENCHMARK(checkFinalStop)->Arg(1000)->Arg(100000);

void tidySentence(benchmark::State& state)
{
    const QString sentence = QStringLiteral("   ") + longSentence(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TidySentence(sentence));
}
BENCHMARK(tidySentence)->Arg(1000)->Arg(100000);

} // namespace
