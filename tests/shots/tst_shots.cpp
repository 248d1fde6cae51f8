#include "GapKeyFile.h"
#include "GapTextActions.h"
#include "HelperChecks.h"
#include "LearnerActions.h"
#include "PictureSharpness.h"
#include "TestProgram.h"
#include "SentenceDrillActions.h"
#include "TextFit.h"
#include "WordDrillActions.h"
#include "ui/program/AboutWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/desktop/MessageBoxFeedback.h"
#include "ui/drills/SentenceDrillWindow.h"
#include "ui/drills/WordDrillWindow.h"
#include "ui/gaptexts/GapTextWindow.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QTest>

// The screenshot tour: every window in a typical state, saved as PNG for a person to look at.
class ScreenshotTour : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void splashAndAbout();
    void chooser();
    void wordDrill_data();
    void wordDrill();
    void wordDrillWithLegend();
    void desktopWithAWrongAnswerMessage();
    void sentenceDrill();
    void gapText_data();
    void gapText();

private:
    // Both check what they save and give false after a failed check (see HelperChecks.h).
    [[nodiscard]] bool save(QWidget* window, const QString& name);
    [[nodiscard]] bool saveScreen(QScreen* screen, const QString& name);
    QDir directory_;
};

void ScreenshotTour::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    const QString path = qEnvironmentVariable("LUMEX_SCREENSHOTS", QStringLiteral("screenshots"));
    QVERIFY(QDir().mkpath(path));
    directory_ = QDir(path);
}

bool ScreenshotTour::save(QWidget* window, const QString& name)
{
    HELPER_VERIFY(window && window->isVisible());
    QApplication::processEvents();
    const QPixmap shot = window->grab();
    HELPER_VERIFY(!shot.isNull());
    const QString file = directory_.filePath(name + QStringLiteral(".png"));
    HELPER_VERIFY2(shot.save(file), qPrintable(file));
    // What a person checks on the picture, checked at whatever scale the tour runs.
    HELPER_COMPARE(textsCutOff(window).join(u','), QString());
    HELPER_COMPARE(blurredPictures(window).join(u','), QString());
    return true;
}

// What the learner sees: the whole screen, with the window manager's frames and stacking.
bool ScreenshotTour::saveScreen(QScreen* screen, const QString& name)
{
    const QPixmap shot = screen->grabWindow(0);
    HELPER_VERIFY(!shot.isNull());
    const QString file = directory_.filePath(name + QStringLiteral(".png"));
    HELPER_VERIFY2(shot.save(file), qPrintable(file));
    return true;
}

void ScreenshotTour::splashAndAbout()
{
    TestProgram lumex;
    lumex.program.start();
    QVERIFY(save(lumex.program.about(), QStringLiteral("sobre-splash")));
    lumex.program.finishSplash();
    lumex.program.showAbout();
    QVERIFY(save(lumex.program.about(), QStringLiteral("sobre-information")));
}

void ScreenshotTour::chooser()
{
    TestProgram lumex;
    QVERIFY(save(lumex.startToChooser(), QStringLiteral("alap")));
}

void ScreenshotTour::wordDrill_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::newRow("1a") << Exercise::Ex1a;
    QTest::newRow("1b") << Exercise::Ex1b;
    QTest::newRow("3a") << Exercise::Ex3a;
    QTest::newRow("3b") << Exercise::Ex3b;
}

void ScreenshotTour::wordDrill()
{
    QFETCH(Exercise, exercise);
    const QString name = QStringLiteral("gyak1-") + QTest::currentDataTag();
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(exercise);
    click(window, "Command1");
    // A few answers in the history, one of them retried, and a marked word on screen if any.
    for (int item = 0; item < 4; ++item)
        typeAnswer(window, answerOnScreen(window));
    QTest::keyClicks(widget<QLineEdit>(window, "Text2"), QStringLiteral("x"));
    pressEnter(widget<QLineEdit>(window, "Text2"));
    widget<QLineEdit>(window, "Text2")->clear();
    typeAnswer(window, answerOnScreen(window));
    if (exercise == Exercise::Ex1a)
        QVERIFY(answerUntilShown(window, QStringLiteral("kanál")));
    typeOnEnglishKeyboard(widget<QLineEdit>(window, "Text2"), QStringLiteral("ak"));
    QVERIFY(save(window, name + QStringLiteral("-running")));

    widget<QLineEdit>(window, "Text2")->clear();
    QVERIFY(answerToTheEnd(window, 135) > 0);
    QVERIFY(window->drill().phase() == WordDrill::Phase::Finished);
    QVERIFY(save(window, name + QStringLiteral("-finished")));
}

void ScreenshotTour::wordDrillWithLegend()
{
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex1a);
    click(window, "Command9");
    click(window, "Command1");
    click(window, "Command11");
    QVERIFY(save(window, QStringLiteral("gyak1-legend")));
}

void ScreenshotTour::desktopWithAWrongAnswerMessage()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")
        || qEnvironmentVariableIsEmpty("LUMEX_WINDOW_MANAGER"))
        QSKIP("the desktop is taken under the window manager of the xcb pass");
    MessageBoxFeedback feedback;
    QRandomGenerator random(6);
    Program program(feedback, random);
    program.start();
    program.finishSplash();
    ChooserWindow* chooser = program.chooser();
    QVERIFY(QTest::qWaitForWindowActive(chooser));
    QTest::qWait(300);
    QVERIFY(saveScreen(chooser->screen(), QStringLiteral("desktop-alap")));

    click(chooser, "AniButton1");
    ExerciseWindow* drill = program.exerciseWindow();
    QVERIFY(QTest::qWaitForWindowActive(drill));
    click(drill, "Command1");
    typeOnEnglishKeyboard(widget<QLineEdit>(drill, "Text2"), QStringLiteral("x"));
    QTest::qWait(300);
    QVERIFY(saveScreen(drill->screen(), QStringLiteral("desktop-gyak1")));
    bool messageShown = false;
    bool saved = false;
    QTimer::singleShot(0, this, [&] {
        messageShown = QTest::qWaitFor(
            [] { return qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr; },
            5000);
        if (messageShown) {
            QTest::qWait(300);
            saved = saveScreen(drill->screen(), QStringLiteral("desktop-gyak1-wrong-answer"));
            QTest::keyClick(QApplication::activeWindow(), Qt::Key_Return);
        } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // A box that never came in front would hold the test in its loop for ever.
            box->accept();
        }
    });
    pressEnter(widget<QLineEdit>(drill, "Text2"));
    QVERIFY2(messageShown, "the wrong answer's message did not come in front");
    QVERIFY(saved);
}

void ScreenshotTour::sentenceDrill()
{
    TestProgram lumex;
    SentenceDrillWindow* window = lumex.openSentenceDrill();
    QVERIFY(save(window, QStringLiteral("gyak4-idle")));

    click(window, "Command9");
    click(window, "Command1");
    // More lines than the history shows at once, one of them retried, and a sentence half typed.
    for (int item = 0; item < 7; ++item)
        typeSentence(window, keyOnScreen(window));
    auto* answerBox = widget<QLineEdit>(window, "Text2");
    typeSentence(window, QStringLiteral("Xyz."));
    answerBox->clear();
    typeSentence(window, keyOnScreen(window));
    // The longest sentence on show.
    QVERIFY(answerUntilSentenceShown(window,
                                     QStringLiteral("Ez a külföldi diák jól beszél magyarul.")));
    typeOnEnglishKeyboard(answerBox, QStringLiteral("Ezek a külföldi diákok jól beszélnek"));
    click(window, "Command11");
    QVERIFY(save(window, QStringLiteral("gyak4-running")));

    answerBox->clear();
    QVERIFY(answerSentencesToTheEnd(window, 21) > 0);
    QVERIFY(window->drill().phase() == SentenceDrill::Phase::Finished);
    QVERIFY(save(window, QStringLiteral("gyak4-finished")));
}

void ScreenshotTour::gapText_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("number");
    // Exercise 6 runs for the persons with the longest words.
    QTest::addColumn<QString>("person");
    QTest::newRow("gyak2") << Exercise::Ex2 << 2 << QString();
    QTest::newRow("gyak5") << Exercise::Ex5 << 5 << QString();
    QTest::newRow("gyak6") << Exercise::Ex6 << 6 << QStringLiteral("ők");
}

void ScreenshotTour::gapText()
{
    QFETCH(Exercise, exercise);
    QFETCH(int, number);
    QFETCH(QString, person);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QStringList keys = readGapKeys(number, person).keys;
    TestProgram lumex;
    auto* window = qobject_cast<GapTextWindow*>(lumex.openFromChooser(exercise));
    QVERIFY(window && QTest::qWaitForWindowActive(window));
    QVERIFY(save(window, name + QStringLiteral("-opened")));
    QCOMPARE(textsCutOff(window).join(u','), QString());

    // Midway: the first half solved, the legend shown, a wrong answer typed in the current gap.
    if (!person.isEmpty())
        QVERIFY(choosePerson(window, person));
    click(window, "Command1");
    for (int gap = 0; gap < window->gapCount() / 2; ++gap)
        QVERIFY(answerFocusedGap(window, number, keys.at(gap)));
    typeOnEnglishKeyboard(window->focusWidget(), QStringLiteral("xy"));
    click(window, "Command10");
    QVERIFY(save(window, name + QStringLiteral("-midway")));
    QCOMPARE(textsCutOff(window).join(u','), QString());

    click(window, "Command10");
    for (int gap = window->gapCount() / 2; gap < window->gapCount(); ++gap)
        QVERIFY(answerGap(window, number, gap, keys.at(gap)));
    QCOMPARE(window->gaps().phase(), GapText::Phase::Accomplished);
    QVERIFY(save(window, name + QStringLiteral("-accomplished")));
    QCOMPARE(textsCutOff(window).join(u','), QString());
}

QTEST_MAIN(ScreenshotTour)
#include "tst_shots.moc"
