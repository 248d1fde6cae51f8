#include "Monkey.h"
#include "TestProgram.h"
#include "ui/frame/ExerciseWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

namespace {

constexpr quint32 DefaultActions = 20'000;
constexpr quint32 DefaultSeed = 1955;

quint32 environmentNumber(const char* name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

QtMessageHandler testLogHandler = nullptr;

// Qt's offscreen platform warns at every raise() and every keyboard grab of an opened list that it
// cannot do them; thousands of those would bury the log.
void dropPlatformWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(u"This plugin does not support"))
        return;
    testLogHandler(type, context, message);
}

// The chooser and the window of every exercise in the table, by name, sorted: where a long run
// must have been.
QStringList everyMainWindow()
{
    TestProgram lumex;
    QStringList names{QStringLiteral("alap")};
    for (const ExerciseRow& row : Exercises) {
        lumex.program.openExercise(row.exercise, lumex.program.exerciseWindow());
        names << lumex.program.exerciseWindow()->objectName();
    }
    names.removeDuplicates();
    names.sort();
    return names;
}

} // namespace

// A random learner works with the whole program, from a fixed seed, and after every action the
// program must keep its rules (see ProgramRules.h). LUMEX_MONKEY_ACTIONS sets the number of
// actions, LUMEX_MONKEY_SEED the seed; a failure names both and the action that broke a rule.
class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomLearnerBreaksNoRule();
};

void MonkeyTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    testLogHandler = qInstallMessageHandler(dropPlatformWarnings);
}

void MonkeyTest::randomLearnerBreaksNoRule()
{
    const auto actions = int(environmentNumber("LUMEX_MONKEY_ACTIONS", DefaultActions));
    const quint32 seed = environmentNumber("LUMEX_MONKEY_SEED", DefaultSeed);
    QElapsedTimer clock;
    clock.start();
    Monkey monkey(seed);
    for (int action = 1; action <= actions; ++action) {
        monkey.act();
        const QString broken = monkey.brokenRule();
        if (!broken.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): %4")
                                 .arg(seed)
                                 .arg(action)
                                 .arg(monkey.lastAction(), broken)));
        }
    }
    const Monkey::Tally& tally = monkey.tally();
    QStringList accomplished;
    for (auto each = tally.accomplished.cbegin(); each != tally.accomplished.cend(); ++each)
        accomplished << QStringLiteral("%1 %2").arg(each.key()).arg(each.value());
    QStringList windows(tally.windowsSeen.begin(), tally.windowsSeen.end());
    windows.sort();
    qInfo("%d actions from seed %u in %.1f s: %d runs of Lumex, %d ways back to the chooser, "
          "%d messages, %d actions while a message was up, %d long pastes; windows %s; "
          "sets and texts accomplished: %s",
          actions, seed, double(clock.elapsed()) / 1000.0, tally.runs, tally.wayBack,
          tally.messages, tally.nestedActions, tally.longPastes, qPrintable(windows.join(u' ')),
          qPrintable(accomplished.join(QStringLiteral(", "))));

    // A run as long as the CI's reaches every corner: otherwise the rules above held only where
    // the monkey did not go.
    if (actions < int(DefaultActions))
        return;
    const QStringList everyWindow = everyMainWindow();
    QCOMPARE(windows, everyWindow);
    for (const QString& window : everyWindow) {
        if (window != u"alap")
            QVERIFY2(tally.accomplished.value(window) > 0, qPrintable(window));
    }
    QVERIFY(tally.runs > 1);
    QVERIFY(tally.wayBack > 0);
    QVERIFY(tally.nestedActions > 0);
    QVERIFY(tally.longPastes > 0);
}

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
