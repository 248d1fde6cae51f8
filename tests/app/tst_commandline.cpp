/*
 * Starts the built program as a child process and checks what a caller sees from outside: exit
 * status, exit code, standard output and standard error. Tests of runs that should end go through
 * runLumex, which collects these four into an Ended; their _data functions supply the arguments
 * and expected texts row by row. The exit codes expected are 0 for an answered option, 1 for no
 * desktop and 2 for a refused command line. The two tests that expect a running program start
 * QProcess themselves, wait for its "first-shown " report and then kill it.
 */
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

// Under the sanitizers on a busy machine the program takes a while to start and end.
constexpr int EndMilliseconds = 30'000;

// Environment variables to set, by name.
using Variables = QList<std::pair<QString, QString>>;

// What a finished run left behind. A run that had to be killed is reported as CrashExit with code
// -1, so a caller's comparison with NormalExit fails first.
struct Ended {
    QProcess::ExitStatus status;
    int code;
    QString out;
    QString err;
};

// Runs the built lumex with the arguments in an environment without the display variables the
// caller names, and waits for it to end; a program that runs on (a window shown) is killed.
Ended runLumex(const QStringList& arguments, const QStringList& unset = {},
               const Variables& set = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset)
        environment.remove(name);
    // Set after the removals, so a row can put back a variable that unset took away: with
    // NoDisplay the inherited DISPLAY goes first, then a row's DISPLAY=:987 is inserted.
    for (const auto& [name, value] : set)
        environment.insert(name, value);
    QProcess lumex;
    lumex.setProcessEnvironment(environment);
    lumex.start(QStringLiteral(LUMEX_EXECUTABLE), arguments);
    if (!lumex.waitForFinished(EndMilliseconds)) {
        lumex.kill();
        // Lets the killed child be collected before the QProcess goes out of scope; destroying it
        // with the process still running would warn.
        lumex.waitForFinished();
        return {QProcess::CrashExit, -1, QStringLiteral("(still running)"), {}};
    }
    return {lumex.exitStatus(), lumex.exitCode(), QString::fromLocal8Bit(lumex.readAllStandardOutput()),
            QString::fromLocal8Bit(lumex.readAllStandardError())};
}

// QT_QPA_PLATFORM belongs here too: an inherited value such as offscreen would let the program
// start with no desktop at all, and the no-desktop rows would test nothing.
const QStringList NoDisplay{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                            QStringLiteral("QT_QPA_PLATFORM")};

} // namespace

// The built lumex as a terminal meets it: options answered before any display is touched, and a
// clear line where there is no desktop to show a window on.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void optionsAreAnsweredWithoutADisplay_data();
    void optionsAreAnsweredWithoutADisplay();
    void wrongArgumentsAreRefused_data();
    void wrongArgumentsAreRefused();
    void withoutADesktopLumexSaysSoInOneLine_data();
    void withoutADesktopLumexSaysSoInOneLine();
    void aNamedPlatformIsLeftToQt_data();
    void aNamedPlatformIsLeftToQt();
    void aDisplayNamedWithDisplayIsUsed();
};

void CommandLineTest::optionsAreAnsweredWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expectedLines");

    // Fragments looked for one by one in the output. The newline inside the third one also pins
    // where that help text wraps.
    const QStringList help{QStringLiteral("Usage: "), QStringLiteral("written exercises of lesson 6"),
                           QStringLiteral("checks each answer when Enter is\npressed"),
                           QStringLiteral("-h, --help"), QStringLiteral("-v, --version"),
                           QStringLiteral("-platform NAME"), QStringLiteral("-display DISPLAY")};
    // The list holds a single entry, and the test takes that as the whole output, not as a
    // fragment. LUMEX_PROJECT_VERSION has to be a string literal to be joined here.
    const QStringList version{QStringLiteral("Lumex " LUMEX_PROJECT_VERSION "\n")};
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << help;
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << help;
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << version;
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << version;
    // Qt's own options are Qt's: taken without a word, and the version still answered.
    QTest::newRow("-style Fusion --version")
        << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--version")}
        << version;
    // Names a platform that could not start without a display, so the row passes only if the
    // version is answered before Qt loads it.
    QTest::newRow("--version -platform xcb")
        << QStringList{QStringLiteral("--version"), QStringLiteral("-platform"), QStringLiteral("xcb")}
        << version;
}

void CommandLineTest::optionsAreAnsweredWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expectedLines);
    const Ended ended = runLumex(arguments, NoDisplay);
    QCOMPARE(ended.status, QProcess::NormalExit);
    QCOMPARE(ended.code, 0);
    // Any warning on standard error fails the row, even when the answer itself is right.
    QCOMPARE(ended.err, QString());
    for (const QString& expected : expectedLines)
        QVERIFY2(ended.out.contains(expected), qPrintable(ended.out));
    // One screen of a terminal.
    QVERIFY2(ended.out.count(u'\n') <= 24, qPrintable(ended.out));
    // A single expected entry must be the exact output, which catches extra text around the
    // version; the help rows have seven fragments and skip this.
    if (expectedLines.size() == 1)
        QCOMPARE(ended.out, expectedLines.first());
}

void CommandLineTest::wrongArgumentsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expectedError");

    QTest::newRow("--bogus") << QStringList{QStringLiteral("--bogus")}
                             << QStringLiteral("Unknown option 'bogus'.");
    QTest::newRow("-x") << QStringList{QStringLiteral("-x")} << QStringLiteral("Unknown option 'x'.");
    QTest::newRow("an argument") << QStringList{QStringLiteral("lecke6")}
                                 << QStringLiteral("Unexpected argument 'lecke6'.");
    QTest::newRow("-style without its name") << QStringList{QStringLiteral("-style")}
                                             << QStringLiteral("Missing value after '-style'.");
    // A wrong option wins over --help: the test below requires exit code 2 and an empty standard
    // output, so the help must not be printed.
    QTest::newRow("--help with an unknown option")
        << QStringList{QStringLiteral("--help"), QStringLiteral("--bogus")}
        << QStringLiteral("Unknown option 'bogus'.");
}

void CommandLineTest::wrongArgumentsAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expectedError);
    // With a display there, a refused command line must still not start the program.
    const Ended ended = runLumex(arguments);
    QCOMPARE(ended.status, QProcess::NormalExit);
    QCOMPARE(ended.code, 2);
    QCOMPARE(ended.out, QString());
    QVERIFY2(ended.err.contains(expectedError), qPrintable(ended.err));
    // Whatever the mistake, the error must also point the user to --help.
    QVERIFY2(ended.err.contains(QStringLiteral("--help")), qPrintable(ended.err));
}

void CommandLineTest::withoutADesktopLumexSaysSoInOneLine_data()
{
    QTest::addColumn<Variables>("set");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("named");

    QTest::newRow("nothing set") << Variables{} << QStringList{}
                                 << QStringList{QStringLiteral("DISPLAY is not set"),
                                                QStringLiteral("WAYLAND_DISPLAY is not set")};
#if LUMEX_X11
    // A display number no X server of this machine listens on. Built without X11, Lumex cannot ask
    // it and Qt reports it.
    QTest::newRow("a dead X display")
        << Variables{{QStringLiteral("DISPLAY"), QStringLiteral(":987")}} << QStringList{}
        << QStringList{QStringLiteral("DISPLAY=:987 does not answer"),
                       QStringLiteral("WAYLAND_DISPLAY is not set")};
    // -display names the display in place of DISPLAY.
    QTest::newRow("a dead X display named with -display")
        << Variables{{QStringLiteral("DISPLAY"), QStringLiteral(":986")}}
        << QStringList{QStringLiteral("-display"), QStringLiteral(":987")}
        << QStringList{QStringLiteral("DISPLAY=:987 does not answer"),
                       QStringLiteral("WAYLAND_DISPLAY is not set")};
#endif
    // A relative WAYLAND_DISPLAY is looked up as a socket in XDG_RUNTIME_DIR, so both are set: the
    // lookup then goes to the temporary directory and not to the session's own.
    QTest::newRow("a Wayland display with no compositor")
        << Variables{{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("lumex-test-nobody")},
                     {QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath()}}
        << QStringList{}
        << QStringList{QStringLiteral("DISPLAY is not set"),
                       QStringLiteral("WAYLAND_DISPLAY=lumex-test-nobody does not answer")};
}

void CommandLineTest::withoutADesktopLumexSaysSoInOneLine()
{
    QFETCH(Variables, set);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, named);
    const Ended ended = runLumex(arguments, NoDisplay, set);
    // Ended by itself, no signal and no core dump.
    QCOMPARE(ended.status, QProcess::NormalExit);
    QCOMPARE(ended.code, 1);
    QCOMPARE(ended.out, QString());
    // Together with the check for a final newline this means exactly one complete line: "a\nb" has
    // one newline too, but does not end with it.
    QCOMPARE(ended.err.count(u'\n'), 1);
    QVERIFY2(ended.err.endsWith(u'\n'), qPrintable(ended.err));
    QVERIFY2(ended.err.contains(QStringLiteral("needs a graphical desktop")), qPrintable(ended.err));
    for (const QString& variable : named)
        QVERIFY2(ended.err.contains(variable), qPrintable(ended.err));
    QVERIFY2(ended.err.contains(QStringLiteral("QT_QPA_PLATFORM")), qPrintable(ended.err));
}

void CommandLineTest::aNamedPlatformIsLeftToQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platformVariable");

    // Each row names the platform in one way only; the empty string in the other row leaves
    // QT_QPA_PLATFORM unset.
    QTest::newRow("QT_QPA_PLATFORM") << QStringList{} << QStringLiteral("offscreen");
    QTest::newRow("-platform") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
                               << QString();
}

void CommandLineTest::aDisplayNamedWithDisplayIsUsed()
{
    // The test's own X server, given to Lumex only on its command line.
    if (qgetenv("QT_QPA_PLATFORM") != "xcb" || qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server: the xcb pass");
    // runLumex waits for the program to end, but here it must stay open, so the process is handled
    // directly.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : NoDisplay)
        environment.remove(name);
    environment.insert(QStringLiteral("LUMEX_REPORT_FIRST_SHOWN"), QStringLiteral("1"));
    QProcess lumex;
    lumex.setProcessEnvironment(environment);
    lumex.start(QStringLiteral(LUMEX_EXECUTABLE),
                {QStringLiteral("-display"), QString::fromLocal8Bit(qgetenv("DISPLAY"))});
    // Ends on the report or as soon as the program is gone, so true alone does not mean that a
    // window was shown. The wait comes before the state check because a process just started is
    // still Starting, not Running. peek leaves the output in the buffer, so each try sees it from
    // its beginning.
    const bool shown = QTest::qWaitFor([&] {
        lumex.waitForReadyRead(100);
        return lumex.state() != QProcess::Running || lumex.peek(64).startsWith("first-shown ");
    }, EndMilliseconds);
    // Read before kill(), after which the state no longer tells whether the program had ended by
    // itself.
    const bool running = lumex.state() == QProcess::Running;
    lumex.kill();
    lumex.waitForFinished();
    QVERIFY2(shown && running, lumex.readAllStandardError().constData());
}

void CommandLineTest::aNamedPlatformIsLeftToQt()
{
    // Without any display, a platform named in QT_QPA_PLATFORM or with -platform is Qt's to start:
    // on the offscreen platform Lumex starts and runs.
    QFETCH(QStringList, arguments);
    QFETCH(QString, platformVariable);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : NoDisplay)
        environment.remove(name);
    if (!platformVariable.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platformVariable);
    environment.insert(QStringLiteral("LUMEX_REPORT_FIRST_SHOWN"), QStringLiteral("1"));
    QProcess lumex;
    lumex.setProcessEnvironment(environment);
    lumex.start(QStringLiteral(LUMEX_EXECUTABLE), arguments);
    // Also satisfied when the program exits early; the state comparison after it tells the two
    // apart.
    QVERIFY2(QTest::qWaitFor([&] {
                 lumex.waitForReadyRead(100);
                 return lumex.state() != QProcess::Running
                        || lumex.peek(64).startsWith("first-shown ");
             }, EndMilliseconds),
             "Lumex showed no window");
    QCOMPARE(lumex.state(), QProcess::Running);
    lumex.kill();
    lumex.waitForFinished();
    // Read once the process has ended, so that all it wrote to standard error is searched.
    QVERIFY2(!lumex.readAllStandardError().contains("graphical desktop"), "Lumex refused a named platform");
}

// Runs the tests under a QCoreApplication, so this test program needs no display of its own.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
