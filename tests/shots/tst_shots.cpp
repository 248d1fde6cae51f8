#include "GapKeyFile.h"
#include "GapTextCases.h"
#include "GapTextActions.h"
#include "HelperChecks.h"
#include "LearnerActions.h"
#include "PictureSharpness.h"
#include "TestProgram.h"
#include "SentenceDrillActions.h"
#include "TextFit.h"
#include "WordDrillActions.h"
#include "ui/design/Units.h"
#include "ui/program/AboutWindow.h"
#include "ui/program/BackgroundWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/desktop/MessageBoxFeedback.h"
#include "ui/drills/SentenceDrillWindow.h"
#include "ui/drills/WordDrillWindow.h"
#include "ui/gaptexts/GapTextWindow.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFontInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QTest>

namespace {

// The window as a learner sees it, at the scale of the screen.
QImage picture(QWidget* window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How far down the window's picture its menu bar reaches; 0 for a window without one.
int menuBarDepth(QWidget* window, const QImage& picture)
{
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    if (!mainWindow || !mainWindow->menuWidget())
        return 0;
    return qRound((mainWindow->menuWidget()->geometry().bottom() + 1) * picture.devicePixelRatio());
}

// Where a window's picture differs from its picture on a light desktop below the menu bar, which
// alone follows the desktop (its height with the desktop's fonts too): the count of pixels and
// the first of them, or nothing when they are alike. The rows below the menu bar are compared
// from the bottom up.
QString differences(const QImage& light, const QImage& actual, int menuDepth)
{
    const int rows = actual.height() - menuDepth;
    if (light.width() != actual.width() || light.height() < rows)
        return QStringLiteral("sizes differ: %1x%2 on the light desktop, %3x%4 here")
            .arg(light.width())
            .arg(light.height())
            .arg(actual.width())
            .arg(actual.height());
    const int lightTop = light.height() - rows;
    int count = 0;
    QString first;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb expected = light.pixel(x, lightTop + y);
            const QRgb seen = actual.pixel(x, menuDepth + y);
            if (expected == seen)
                continue;
            if (count++ == 0)
                first = QStringLiteral("(%1,%2) %3 instead of %4")
                            .arg(x)
                            .arg(menuDepth + y)
                            .arg(QColor(seen).name(), QColor(expected).name());
        }
    }
    return count == 0 ? QString() : QStringLiteral("%1 pixels differ, first %2").arg(count).arg(first);
}

// Opens a window for everyWindowAsOpened.
using WindowOpening = QWidget* (*)(TestProgram&);

} // namespace

Q_DECLARE_METATYPE(WindowOpening)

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
    void everyWindowAsOpened_data();
    void everyWindowAsOpened();
    void boxesHoldTheirTextUnderAWidePadding_data();
    void boxesHoldTheirTextUnderAWidePadding();

private:
    // Both check what they save and give false after a failed check (see HelperChecks.h).
    [[nodiscard]] bool save(QWidget* window, const QString& name);
    [[nodiscard]] bool saveScreen(QScreen* screen, const QString& name);
    QDir directory_;
    // Where the light desktop's tour left its pictures, when this tour runs on another desktop.
    QString lightDirectory_;
};

void ScreenshotTour::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    // A machine without the fonts of the designs' widths: the faces named here come before those
    // the program lists, and every text must still be whole.
    const QStringList fallback = qEnvironmentVariable("LUMEX_FONT_FALLBACK").split(u',', Qt::SkipEmptyParts);
    if (fallback.size() == 2) {
        for (const char* family : {"Arial", "MS Sans Serif"})
            QFont::insertSubstitution(QString::fromLatin1(family), fallback.at(0));
        for (const char* family : {"Times New Roman", "MS Serif"})
            QFont::insertSubstitution(QString::fromLatin1(family), fallback.at(1));
        // (Qt names a face with its foundry where two foundries have one of that name.)
        QVERIFY(QFontInfo(design::font("MS Sans Serif", 8.25)).family().startsWith(fallback.at(0)));
        QVERIFY(QFontInfo(design::font("Times New Roman", 12)).family().startsWith(fallback.at(1)));
    }
    const QString path = qEnvironmentVariable("LUMEX_SCREENSHOTS", QStringLiteral("screenshots"));
    QVERIFY(QDir().mkpath(path));
    directory_ = QDir(path);
    lightDirectory_ = qEnvironmentVariable("LUMEX_LIGHT_SCREENSHOTS");
    // Pictures taken at any moment are alike: a caret that does not blink, and no pointer over a
    // control that changes under it.
    QApplication::setCursorFlashTime(0);
    QCursor::setPos(0, 0);
}

bool ScreenshotTour::save(QWidget* window, const QString& name)
{
    HELPER_VERIFY(window && window->isVisible());
    // Under a window manager a window takes the focus a moment after it shows, and with it the
    // focus ring: every picture of a window in front is taken with the focus in it. (The window
    // manager may keep the focus where it was for a window no click opened.) The background never
    // comes to the front.
    // A window opened just before may take the focus back a moment later: the window must have
    // held it for a while.
    const auto holds = [](auto condition) {
        int polls = 0;
        return QTest::qWaitFor([&] {
            polls = condition() ? polls + 1 : 0;
            return polls >= 10;
        }, 10000);
    };
    if (window->objectName() != QLatin1String("hatter")) {
        window->activateWindow();
        HELPER_VERIFY(holds([window] { return window->isActiveWindow(); }));
    } else if (!qEnvironmentVariableIsEmpty("LUMEX_WINDOW_MANAGER")) {
        // The window manager frames the maximised background and then sizes it to the screen
        // beside its frame.
        QSize last;
        HELPER_VERIFY(holds([&] {
            const bool same = window->size() == last;
            last = window->size();
            return same && window->frameGeometry() != window->geometry();
        }));
    }
    QApplication::processEvents();
    const QPixmap shot = window->grab();
    HELPER_VERIFY(!shot.isNull());
    const QString file = directory_.filePath(name + QStringLiteral(".png"));
    HELPER_VERIFY2(shot.save(file), qPrintable(file));
    // What a person checks on the picture, checked at whatever scale the tour runs.
    HELPER_COMPARE(textsCutOff(window).join(u','), QString());
    HELPER_COMPARE(blurredPictures(window).join(u','), QString());
    // On a dark desktop every window looks as on a light one, the menu bar aside.
    if (!lightDirectory_.isEmpty()) {
        const QImage light(QDir(lightDirectory_).filePath(name + QStringLiteral(".png")));
        HELPER_VERIFY2(!light.isNull(), qPrintable(name + QStringLiteral(": no light picture")));
        const QImage seen = shot.toImage().convertToFormat(QImage::Format_RGB32);
        HELPER_COMPARE(differences(light.convertToFormat(QImage::Format_RGB32), seen,
                                   menuBarDepth(window, seen)),
                       QString());
    }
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
    // The splash ends 800 ms after it shows, and the tour's first picture waits for the first
    // fonts, which take seconds where fontconfig's caches are missing or stale: its timer is held
    // until the picture is taken.
    lumex.program.about()->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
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
    for (const ExerciseRow& row : Exercises) {
        if (row.wordDrillVariant != NoVariant)
            QTest::newRow(qPrintable(GoToCaption(row.exercise).remove(u'&'))) << row.exercise;
    }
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
    RecordingSpeech speech;
    QRandomGenerator random(6);
    Program program(feedback, speech, random);
    program.start();
    program.finishSplash();
    ChooserWindow* chooser = program.chooser();
    QVERIFY(QTest::qWaitForWindowActive(chooser, WindowWaitMs));
    QTest::qWait(300);
    QVERIFY(saveScreen(chooser->screen(), QStringLiteral("desktop-alap")));

    click(chooser, "AniButton1");
    ExerciseWindow* drill = program.exerciseWindow();
    QVERIFY(QTest::qWaitForWindowActive(drill, WindowWaitMs));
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
    // A text with persons (exercise 6) runs for the last of its list, a plural one, whose words
    // are the longest.
    QTest::addColumn<QString>("person");
    for (const GapTextCase& each : gapTextCases()) {
        QTest::newRow(each.windowName)
            << each.exercise << each.number << gapKeyPersons(each.number).value(
                   gapKeyPersons(each.number).size() - 1);
    }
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
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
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

void ScreenshotTour::everyWindowAsOpened_data()
{
    QTest::addColumn<WindowOpening>("open");
    QTest::newRow("sobre") << WindowOpening([](TestProgram& lumex) -> QWidget* {
        lumex.program.start();
        lumex.program.finishSplash();
        lumex.program.showAbout();
        return lumex.program.about();
    });
    QTest::newRow("alap") << WindowOpening(
        [](TestProgram& lumex) -> QWidget* { return lumex.startToChooser(); });
    QTest::newRow("hatter") << WindowOpening([](TestProgram& lumex) -> QWidget* {
        lumex.startToChooser();
        return lumex.program.background();
    });
    for (const ExerciseRow& row : Exercises) {
        QTest::addRow("%s", row.goToCaption) << WindowOpening(nullptr);
    }
}

void ScreenshotTour::everyWindowAsOpened()
{
    QFETCH(WindowOpening, open);
    TestProgram lumex;
    QWidget* window = nullptr;
    if (open) {
        window = open(lumex);
    } else {
        const QByteArray tag = QTest::currentDataTag();
        for (const ExerciseRow& row : Exercises) {
            if (tag == row.goToCaption)
                window = lumex.openFromChooser(row.exercise);
        }
    }
    QVERIFY(window);
    QVERIFY(save(window, QStringLiteral("opened-")
                             + QString::fromLatin1(QTest::currentDataTag()).remove(u'&')));
}

void ScreenshotTour::boxesHoldTheirTextUnderAWidePadding_data()
{
    gapText_data();
}

void ScreenshotTour::boxesHoldTheirTextUnderAWidePadding()
{
    QFETCH(Exercise, exercise);
    QFETCH(int, number);
    QFETCH(QString, person);
    // A desktop style that pads the inside of every box, as Adwaita does, here by a style sheet.
    qApp->setStyleSheet(QStringLiteral("QLineEdit { padding: 2px 9px; }"));
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    const QStringList keys = readGapKeys(number, person).keys;
    TestProgram lumex;
    auto* window = qobject_cast<GapTextWindow*>(lumex.openFromChooser(exercise));
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    if (!person.isEmpty())
        QVERIFY(choosePerson(window, person));
    click(window, "Command1");
    for (int gap = 0; gap < window->gapCount(); ++gap)
        QVERIFY(answerGap(window, number, gap, keys.at(gap)));
    QCOMPARE(window->gaps().phase(), GapText::Phase::Accomplished);
    QVERIFY(picture(window).save(directory_.filePath(QStringLiteral("padded-")
                                                     + QString::fromLatin1(QTest::currentDataTag())
                                                     + QStringLiteral(".png"))));
    QCOMPARE(textsCutOff(window).join(u','), QString());
}

QTEST_MAIN(ScreenshotTour)
#include "tst_shots.moc"
