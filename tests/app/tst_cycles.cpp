#include "HelperChecks.h"
#include "LearnerActions.h"
#include "TestProgram.h"
#include "ui/program/AboutWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/frame/ExerciseWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <cstddef>
#include <numeric>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator keeps the count (GCC ships no header that declares it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

// Qt's hooks for tools that follow objects: every QObject constructed and destroyed is reported.
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {

// Slots of qtHookData (QtCore's qhooks_p.h).
constexpr int AddQObjectHook = 3;
constexpr int RemoveQObjectHook = 4;

std::atomic<long> liveObjects{0};

void objectAdded(QObject*)
{
    ++liveObjects;
}

void objectRemoved(QObject*)
{
    --liveObjects;
}

// Bytes the program holds on the heap now.
long long heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return (long long)__sanitizer_get_current_allocated_bytes();
#else
    return (long long)mallinfo2().uordblks;
#endif
}

// Whatever the event loop would do next: painting shown windows, deleting closed ones.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPushButton* goToButton(QWidget* window, Exercise target)
{
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->text() == GoToCaption(target))
            return button;
    }
    qFatal("no button to exercise %s in %s", qPrintable(GoToCaption(target)),
           qPrintable(window->objectName()));
}

QtMessageHandler testLibHandler = nullptr;

// The offscreen platform warns on every raise(); thousands of those would drown the report.
void withoutRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support raise()"))
        return;
    testLibHandler(type, context, message);
}

// The least-squares slope of the values over their index: on a real X server the heap grows and
// shrinks in a saw-tooth of several hundred cycles, which the slope sees through better than the
// difference of two samples.
double slope(const QList<double>& values)
{
    const double n = double(values.size());
    const double meanX = (n - 1) / 2;
    const double meanY = std::accumulate(values.begin(), values.end(), 0.0) / n;
    double covariance = 0;
    double variance = 0;
    for (qsizetype x = 0; x < values.size(); ++x) {
        covariance += (double(x) - meanX) * (values.at(x) - meanY);
        variance += (double(x) - meanX) * (double(x) - meanX);
    }
    return covariance / variance;
}

constexpr int Cycles = 1000;
constexpr int WarmUpCycles = 20;
// Under a window manager a few objects come and go with the frames it sends when it likes (the
// watcher that centres a window once framed); one object kept per cycle exceeds this in a few
// dozen cycles.
constexpr long ObjectSlack = 8;
// On a loaded machine one fresh check of five counted 9 objects more than after warm-up at one
// cycle, and none of the runs after it showed why: a count above the slack is taken again once
// the events have had this long to come. What a cycle keeps stays, however long the wait.
constexpr int FramesWaitMs = 10000;

enum class Round { About, Chooser, GoTo };

} // namespace

Q_DECLARE_METATYPE(Round)

// Opening and closing every window again and again, as a learner does all day, through the
// program's own switching paths, leaves nothing behind: no QObject, no heap. Each window is painted
// when it opens and deleted when it closes.
class CyclesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyWindowHasItsRound();
    void everyWindowOpensAndClosesAThousandTimes_data();
    void everyWindowOpensAndClosesAThousandTimes();
};

void CyclesTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    testLibHandler = qInstallMessageHandler(withoutRaiseWarnings);
    qtHookData[AddQObjectHook] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[RemoveQObjectHook] = reinterpret_cast<quintptr>(&objectRemoved);
}

void CyclesTest::cleanupTestCase()
{
    qtHookData[AddQObjectHook] = 0;
    qtHookData[RemoveQObjectHook] = 0;
    qInstallMessageHandler(testLibHandler);
}

namespace {

// About's round: About from the chooser's Help menu, closed by "&OK".
[[nodiscard]] bool aboutRound(TestProgram& lumex)
{
    Program& program = lumex.program;
    chooseMenu(program.chooser(), "mnuabout");
    settle();
    HELPER_VERIFY(program.about() && program.about()->isVisible());
    click(program.about(), "Command1");
    settle();
    HELPER_VERIFY(!program.about());
    HELPER_VERIFY(program.chooser() && program.chooser()->isVisible());
    return true;
}

// The chooser's round: an exercise from the chooser, which closes it, and "Clos&e" back to a new
// chooser.
[[nodiscard]] bool chooserRound(TestProgram& lumex, Exercise exercise)
{
    Program& program = lumex.program;
    ExerciseWindow* window = lumex.openFromChooser(exercise);
    settle();
    HELPER_VERIFY(window && window->isVisible());
    HELPER_VERIFY(!program.chooser());
    click(window, "Command3");
    settle();
    HELPER_VERIFY(!program.exerciseWindow());
    HELPER_VERIFY(program.chooser() && program.chooser()->isVisible());
    return true;
}

// The exercise windows' round: each opens from the one before by "Go to exercise:", which closes
// that one, until the first is open again.
[[nodiscard]] bool exerciseRound(TestProgram& lumex, const QList<Exercise>& exercises)
{
    for (qsizetype next = 1; next <= exercises.size(); ++next) {
        ExerciseWindow* window = lumex.program.exerciseWindow();
        HELPER_VERIFY(window && window->isVisible());
        click(goToButton(window, exercises.at(next % exercises.size())));
        settle();
        HELPER_VERIFY(lumex.program.exerciseWindow() != window);
    }
    return true;
}

} // namespace

namespace {

struct RoundRow {
    const char* name;
    Round kind;
    QList<Exercise> exercises;
};

// Four rounds that together open every window, each short enough to run as a test of its own
// under the sanitizers on a busy machine (tests/CMakeLists.txt names them): About over the
// chooser, the chooser and the exercise it opens, and two pairs of exercise windows that open
// each other.
QList<RoundRow> rounds()
{
    return {
        {"about", Round::About, {}},
        {"chooser-gyak6", Round::Chooser, {Exercise::Ex6}},
        {"gyak1-gyak2", Round::GoTo, {Exercise::Ex1a, Exercise::Ex2}},
        {"gyak4-gyak5", Round::GoTo, {Exercise::Ex4, Exercise::Ex5}},
    };
}

} // namespace

void CyclesTest::everyWindowHasItsRound()
{
    QStringList missing;
    for (const ExerciseWindowRow& window : ExerciseWindows) {
        bool opened = false;
        for (const RoundRow& round : rounds()) {
            for (const Exercise exercise : round.exercises)
                opened = opened || rowOf(exercise).window == window.window;
        }
        if (!opened)
            missing << QString::fromLatin1(window.name);
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("no round of tests/app/tst_cycles.cpp opens ")
                        + missing.join(QStringLiteral(", "))));
}

void CyclesTest::everyWindowOpensAndClosesAThousandTimes_data()
{
    QTest::addColumn<Round>("kind");
    QTest::addColumn<QList<Exercise>>("exercises");
    for (const RoundRow& round : rounds())
        QTest::newRow(round.name) << round.kind << round.exercises;
}

void CyclesTest::everyWindowOpensAndClosesAThousandTimes()
{
    QFETCH(const Round, kind);
    QFETCH(const QList<Exercise>, exercises);
    TestProgram lumex;
    lumex.startToChooser();
    settle();
    if (kind == Round::GoTo) {
        lumex.openFromChooser(exercises.first());
        settle();
    }
    const auto round = [&] {
        switch (kind) {
        case Round::About: return aboutRound(lumex);
        case Round::Chooser: return chooserRound(lumex, exercises.first());
        case Round::GoTo: return exerciseRound(lumex, exercises);
        }
        return false;
    };

    for (int done = 0; done < WarmUpCycles; ++done)
        QVERIFY(round());
    const long objectsAfterWarmUp = liveObjects;
    QList<double> heapAfterCycle;
    heapAfterCycle.reserve(Cycles);
    for (int done = WarmUpCycles; done < Cycles; ++done) {
        QVERIFY(round());
        heapAfterCycle.append(double(heapInUse()));
        const auto settled = [&] {
            settle();
            return liveObjects <= objectsAfterWarmUp + ObjectSlack;
        };
        if (!settled() && !QTest::qWaitFor(settled, FramesWaitMs))
            QFAIL(qPrintable(QStringLiteral("cycle %1 still leaves %2 live QObjects after 10 s, "
                                            "%3 after warm-up")
                                 .arg(done + 1)
                                 .arg(liveObjects)
                                 .arg(objectsAfterWarmUp)));
    }
    const double bytesPerCycle = slope(heapAfterCycle);
    qInfo("heap per cycle after warm-up: %.0f bytes (%ld live QObjects)", bytesPerCycle,
          long(liveObjects));
    // While each window drew its pictures anew, a window kept 4 to 11 KB per opening in Qt's
    // pixmap cache. On a real X server Qt's own records of the connection add a saw-tooth that
    // leaves a slope of up to about 1 KB per cycle over a thousand cycles, and flat over more.
    const bool xServer = QGuiApplication::platformName() == QLatin1String("xcb");
    const double allowedBytesPerCycle = xServer ? 2048 : 256;
    QVERIFY2(bytesPerCycle < allowedBytesPerCycle,
             qPrintable(QStringLiteral("%1 bytes per cycle").arg(bytesPerCycle)));
}

QTEST_MAIN(CyclesTest)
#include "tst_cycles.moc"
