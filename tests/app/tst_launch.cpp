#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString SplashTitle = QStringLiteral("  About Lumex!");
const QString ChooserTitle = QStringLiteral("  Lumex!  ---  6. lecke");
const QString BackgroundTitle = QStringLiteral("   L U M E X  !");

// Start-up under the sanitizers is slow on a busy machine; the splash itself lasts 800 ms.
constexpr int StartMilliseconds = 20'000;
constexpr int StepMilliseconds = 10'000;

struct ClientWindow {
    QString id;
    QString title;
};

// The windows of the process that the window manager manages, from `wmctrl -lp`: id, desktop,
// process, host, title.
QList<ClientWindow> clientWindows(qint64 process)
{
    QProcess wmctrl;
    wmctrl.start(QStringLiteral("wmctrl"), {QStringLiteral("-lp")});
    // A window that goes away while wmctrl reads it makes wmctrl fail; the next read sees the
    // list without it.
    if (!wmctrl.waitForFinished(5000) || wmctrl.exitStatus() != QProcess::NormalExit
        || wmctrl.exitCode() != 0)
        return {};
    static const QRegularExpression line(
        QStringLiteral("^(0x[0-9a-f]+) +-?\\d+ +(\\d+) +\\S+ (.*)$"));
    QList<ClientWindow> windows;
    for (const QString& text : QString::fromUtf8(wmctrl.readAllStandardOutput()).split(u'\n')) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch() && match.captured(2).toLongLong() == process)
            windows.append({match.captured(1), match.captured(3)});
    }
    return windows;
}

QStringList titles(qint64 process)
{
    QStringList all;
    for (const ClientWindow& window : clientWindows(process))
        all << window.title;
    all.sort();
    return all;
}

QString windowTitled(qint64 process, const QString& title)
{
    for (const ClientWindow& window : clientWindows(process)) {
        if (window.title == title)
            return window.id;
    }
    return {};
}

// What the close box in the window's title bar does.
void requestClose(const QString& id)
{
    QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), id});
}

} // namespace

// The built lumex executable itself, started as a learner starts it, on the X server and under
// the window manager of the xcb pass; the window list is the one the window manager keeps.
class LaunchTest : public QObject {
    Q_OBJECT

private slots:
    void splashGivesWayToTheChooser();
};

void LaunchTest::splashGivesWayToTheChooser()
{
    const bool underWindowManager = QGuiApplication::platformName() == u"xcb"
                                    && !qEnvironmentVariableIsEmpty("LUMEX_WINDOW_MANAGER");
    if (!underWindowManager)
        QSKIP("starts lumex on an X server under a window manager: the xcb pass runs one");
    QProcess lumex;
    lumex.setProcessChannelMode(QProcess::ForwardedChannels);
    lumex.start(QStringLiteral(LUMEX_EXECUTABLE), {});
    QVERIFY2(lumex.waitForStarted(), qPrintable(lumex.errorString()));
    const qint64 process = lumex.processId();

    // The splash comes first, alone.
    QStringList shown;
    QVERIFY2(QTest::qWaitFor([&] {
                 shown = titles(process);
                 return !shown.isEmpty();
             }, StartMilliseconds),
             "no window of Lumex came");
    QCOMPARE(shown, QStringList{SplashTitle});

    // It gives way to the chooser, with the background behind.
    QVERIFY2(QTest::qWaitFor([&] {
                 shown = titles(process);
                 return shown.contains(ChooserTitle) && !shown.contains(SplashTitle);
             }, StepMilliseconds),
             qPrintable(shown.join(u'|')));
    QCOMPARE(shown, (QStringList{BackgroundTitle, ChooserTitle}));
    QCOMPARE(lumex.state(), QProcess::Running);

    // The learner closes the chooser by its close box, which closes only the chooser, then the
    // background: with its last window Lumex ends, cleanly.
    requestClose(windowTitled(process, ChooserTitle));
    QVERIFY2(QTest::qWaitFor([&] { return titles(process) == QStringList{BackgroundTitle}; },
                             StepMilliseconds),
             qPrintable(titles(process).join(u'|')));
    QCOMPARE(lumex.state(), QProcess::Running);
    requestClose(windowTitled(process, BackgroundTitle));
    QVERIFY2(lumex.waitForFinished(StepMilliseconds), "Lumex did not end with its last window");
    QCOMPARE(lumex.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lumex.exitCode(), 0);
}

QTEST_MAIN(LaunchTest)
#include "tst_launch.moc"
