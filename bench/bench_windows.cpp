// Opening and closing every window, each beside its floor measured in the same run: a plain
// QWidget of the same size holding as many plain child widgets. Window and floor alternate in
// every iteration, so both see the same machine. And a wrong answer judged through each exercise
// window: the click on "&Next" up to the repainted window.

#include "ui/program/AboutWindow.h"
#include "ui/program/BackgroundWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/frame/ExerciseWindow.h"
#include "ui/gaptexts/GapTextWindow.h"
#include "ui/desktop/Feedback.h"
#include "ui/desktop/LazySpeech.h"
#include "ui/program/Program.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <string>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

// Beeps and message boxes cost the learner's reading time, not the program's; they are left out.
class SilentFeedback : public Feedback {
public:
    void beep() override {}
    void warn(QWidget*, const QString&, const QString&) override {}
    void inform(QWidget*, const QString&, const QString&) override {}
};

// A whole Lumex for one benchmark.
struct Lumex {
    SilentFeedback feedback;
    LazySpeech speech;
    QRandomGenerator random{7};
    Program program{feedback, speech, random};
};

// Shown windows are painted and closed ones deleted, as the event loop would do next.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Opens the window and closes it again; false when the window was not deleted after closing.
bool openAndClose(const std::function<QWidget*()>& open)
{
    const QPointer<QWidget> window = open();
    settle();
    if (!window || !window->isVisible())
        return false;
    window->close();
    settle();
    return !window;
}

void openAndCloseTheFloor(QSize size, int children)
{
    auto* window = new QWidget;
    window->resize(size);
    for (int child = 0; child < children; ++child)
        new QWidget(window);
    window->show();
    settle();
    window->close();
    delete window;
    settle();
}

void measureWindow(benchmark::State& state, const std::function<QWidget*()>& open)
{
    // The first opening builds what the program builds once; it also tells the floor its shape.
    QWidget* first = open();
    settle();
    const QSize size = first->size();
    const int children = int(first->findChildren<QWidget*>().size());
    first->close();
    settle();

    double windowSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point windowStart = Clock::now();
        if (!openAndClose(open)) {
            state.SkipWithError("the window did not open and close");
            break;
        }
        const double window = secondsSince(windowStart);
        const Clock::time_point floorStart = Clock::now();
        openAndCloseTheFloor(size, children);
        floorSeconds += secondsSince(floorStart);
        windowSeconds += window;
        state.SetIterationTime(window);
    }
    state.counters["children"] = children;
    state.counters["floor_us"] = benchmark::Counter(floorSeconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = floorSeconds > 0 ? windowSeconds / floorSeconds : 0;
}

void openTheChooser(benchmark::State& state)
{
    Lumex lumex;
    // The background stays open behind the chooser, as while the program runs.
    lumex.program.openChooser(nullptr);
    lumex.program.chooser()->close();
    settle();
    measureWindow(state, [&]() -> QWidget* {
        lumex.program.openChooser(nullptr);
        return lumex.program.chooser();
    });
    state.SetLabel("alap");
}

void openTheAboutWindow(benchmark::State& state)
{
    Lumex lumex;
    measureWindow(state, [&]() -> QWidget* {
        lumex.program.showAbout();
        return lumex.program.about();
    });
    state.SetLabel("sobre");
}

void openTheBackground(benchmark::State& state)
{
    Lumex lumex;
    measureWindow(state, [] {
        auto* background = new BackgroundWindow;
        background->open();
        return background;
    });
    state.SetLabel("hatter");
}

// "gyak1 (1a)", "gyak2", ...: the window and, where it runs several, the exercise.
std::string labelOf(Exercise exercise, const QString& windowName)
{
    const ExerciseRow& row = rowOf(exercise);
    std::string label = windowName.toStdString();
    if (row.wordDrillVariant != NoVariant)
        label += " (" + GoToCaption(exercise).remove(u'&').toStdString() + ")";
    return label;
}

void openAnExerciseWindow(benchmark::State& state)
{
    Lumex lumex;
    const auto exercise = Exercise(state.range(0));
    QString windowName;
    measureWindow(state, [&]() -> QWidget* {
        lumex.program.openExercise(exercise, nullptr);
        windowName = lumex.program.exerciseWindow()->objectName();
        return lumex.program.exerciseWindow();
    });
    state.SetLabel(labelOf(exercise, windowName));
}

// The box a wrong answer goes into: gap 0 of a gap text, Text2 of a drill.
QLineEdit* answerBoxOf(ExerciseWindow* window)
{
    if (auto* gapText = qobject_cast<GapTextWindow*>(window))
        return gapText->gapBox(0);
    return window->findChild<QLineEdit*>(QStringLiteral("Text2"));
}

void judgeAWrongAnswer(benchmark::State& state)
{
    Lumex lumex;
    const auto exercise = Exercise(state.range(0));
    lumex.program.openExercise(exercise, nullptr);
    ExerciseWindow* window = lumex.program.exerciseWindow();
    settle();
    window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QLineEdit* box = answerBoxOf(window);
    auto* next = window->findChild<QPushButton*>(QStringLiteral("Command2"));
    if (!box || !next) {
        state.SkipWithError("the window has no answer box or no Next");
        return;
    }
    box->setText(QStringLiteral("xyz"));
    settle();
    for (auto _ : state) {
        next->click();
        QCoreApplication::processEvents();
    }
    if (!window->isVisible() || !next->isEnabled())
        state.SkipWithError("the answer was not judged wrong");
    state.SetLabel(labelOf(exercise, window->objectName()));
}

void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The offscreen platform warns on every raise(); only a fatal message matters here.
    if (type == QtFatalMsg)
        qFatal("%s", qPrintable(message));
}

} // namespace

BENCHMARK(openTheChooser)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(openTheAboutWindow)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(openTheBackground)->UseManualTime()->Unit(benchmark::kMicrosecond);
constexpr int LastExercise = int(ExerciseCount) - 1;
BENCHMARK(openAnExerciseWindow)
    ->DenseRange(0, LastExercise)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(judgeAWrongAnswer)->DenseRange(0, LastExercise)->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[])
{
    // Windows need a platform; without a display the offscreen one draws into memory.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qInstallMessageHandler(quiet);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
