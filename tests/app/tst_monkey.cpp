#include "Monkey.h"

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
    QCOMPARE(windows, (QStringList{"alap", "gyak1", "gyak2", "gyak4", "gyak5", "gyak6"}));
    for (const char* window : {"gyak1", "gyak2", "gyak4", "gyak5", "gyak6"})
        QVERIFY2(tally.accomplished.value(QString::fromLatin1(window)) > 0, window);
    QVERIFY(tally.runs > 1);
    QVERIFY(tally.wayBack > 0);
    QVERIFY(tally.nestedActions > 0);
    QVERIFY(tally.longPastes > 0);
}

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
