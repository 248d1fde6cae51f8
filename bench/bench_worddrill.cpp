// How long the word drill takes for what a learner waits on: a draw when almost every item is
// done (the redraw loop's worst case), a judged answer, and a key press through the mapping.

#include "drills/PendingDraw.h"
#include "drills/WordDrill.h"
#include "input/HungarianKeys.h"

#include <benchmark/benchmark.h>

namespace {

void drawTheLastPendingItem(benchmark::State& state)
{
    QStringList words = BuildNounTables().words;
    for (int index = 1; index < words.size(); ++index)
        words[index].clear();
    QRandomGenerator random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawPendingIndex(words, 0, 134, random));
}
BENCHMARK(drawTheLastPendingItem);

void answerAWholeExtendedSet(benchmark::State& state)
{
    QRandomGenerator random(2);
    for (auto _ : state) {
        WordDrill drill(0);
        drill.ChooseExtendedSet();
        drill.Start(random);
        while (drill.phase() == WordDrill::Phase::Running)
            drill.CheckAnswer(QString(), drill.expectedAnswer(), random);
        benchmark::DoNotOptimize(drill.history());
    }
}
BENCHMARK(answerAWholeExtendedSet)->Unit(benchmark::kMicrosecond);

void mapAKeyPress(benchmark::State& state)
{
    const QString typed = QStringLiteral("k'nyvt'r0+}abc");
    for (auto _ : state) {
        for (QChar key : typed) {
            MapHungarianKey(key);
            benchmark::DoNotOptimize(key);
        }
    }
}
BENCHMARK(mapAKeyPress);

} // namespace
