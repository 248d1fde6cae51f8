#include "LearnerActions.h"
#include "TestProgram.h"
#include "ui/program/AboutWindow.h"
#include "ui/program/BackgroundWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/frame/ExerciseWindow.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

namespace {

// Start-up under the sanitizers is slow on a busy machine; the splash itself lasts 800 ms.
constexpr int StartMilliseconds = 20'000;

QWindow* transientParentOf(QWidget* window)
{
    return window && window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
}

} // namespace

// Lumex on Qt's wayland platform, with no X display: tests/app/tst_wayland.sh runs this under a
// headless weston. Nothing can be kept on top there; every window stays in front of the background
// by being transient for it, also after On Top has changed its window flags.
class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void windowsStayTransientForTheBackground();
};

void WaylandTest::windowsStayTransientForTheBackground()
{
    QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
             qPrintable(QGuiApplication::platformName()));
    TestProgram lumex;
    Program& program = lumex.program;
    program.start();
    QVERIFY(QTest::qWaitFor([&] { return program.chooser() && program.chooser()->isVisible(); },
                            StartMilliseconds));
    ChooserWindow* chooser = program.chooser();
    QVERIFY(QTest::qWaitForWindowExposed(chooser, StartMilliseconds));
    QWindow* background = program.background()->windowHandle();
    QVERIFY(background);
    QCOMPARE(transientParentOf(chooser), background);

    program.showAbout();
    QVERIFY(QTest::qWaitForWindowExposed(program.about(), StartMilliseconds));
    QCOMPARE(transientParentOf(program.about()), background);
    program.about()->close();

    click(chooser, "AniButton1");
    ExerciseWindow* exercise = program.exerciseWindow();
    QVERIFY(exercise);
    QVERIFY(QTest::qWaitForWindowExposed(exercise, StartMilliseconds));
    QCOMPARE(transientParentOf(exercise), background);
    // On Top off and on again: each change of flags shows the window anew.
    chooseMenu(exercise, "mnuOntop");
    chooseMenu(exercise, "mnuOntop");
    QVERIFY(QTest::qWaitForWindowExposed(exercise, StartMilliseconds));
    QCOMPARE(transientParentOf(exercise), background);

    click(exercise, "Command3");
    chooser = program.chooser();
    QVERIFY(QTest::qWaitForWindowExposed(chooser, StartMilliseconds));
    QCOMPARE(transientParentOf(chooser), background);

    click(chooser, "Command1");
    QCOMPARE(lumex.endedCount, 1);
    QVERIFY(!program.background() || program.background()->isHidden());
    QVERIFY(!program.chooser() || program.chooser()->isHidden());
}

QTEST_MAIN(WaylandTest)
#include "tst_wayland.moc"
