#include "DarkPalette.h"
#include "GapKeyFile.h"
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

// Where the window's menu bar lies in its picture; none for a window without one.
QRect menuBarIn(QWidget* window, const QImage& picture)
{
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    if (!mainWindow || !mainWindow->menuWidget())
        return {};
    const qreal scale = picture.devicePixelRatio();
    const QRect bar = mainWindow->menuWidget()->geometry();
    return {(QPointF(bar.topLeft()) * scale).toPoint(), (QSizeF(bar.size()) * scale).toSize()};
}

// Where two pictures of a window differ outside its menu bar (which takes the desktop's colours):
// the count of pixels and the first of them, or nothing when they are alike.
QString differences(const QImage& expected, const QImage& actual, const QRect& menu)
{
    if (expected.size() != actual.size())
        return QStringLiteral("sizes differ");
    int count = 0;
    QString first;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (menu.contains(x, y) || expected.pixel(x, y) == actual.pixel(x, y))
                continue;
            if (count++ == 0)
                first = QStringLiteral("(%1,%2) %3 instead of %4")
                            .arg(x)
                            .arg(y)
                            .arg(QColor(actual.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name());
        }
    }
    return count == 0 ? QString() : QStringLiteral("%1 pixels differ, first %2").arg(count).arg(first);
}

// Opens a window for windowsBuiltOnADarkDesktop.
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
    void windowsBuiltOnADarkDesktop_data();
    void windowsBuiltOnADarkDesktop();
    void boxesHoldTheirTextUnderAWidePadding_data();
    void boxesHoldTheirTextUnderAWidePadding();

private:
    // Both check what they save and give false after a failed check (see HelperChecks.h).
    [[nodiscard]] bool save(QWidget* window, const QString& name);
    [[nodiscard]] bool saveScreen(QScreen* screen, const QString& name);
    QDir directory_;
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
    RecordingSpeech speech;
    QRandomGenerator random(6);
    Program program(feedback, speech, random);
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

void ScreenshotTour::windowsBuiltOnADarkDesktop_data()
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

void ScreenshotTour::windowsBuiltOnADarkDesktop()
{
    QFETCH(WindowOpening, open);
    // A window built while the desktop is dark looks as one built on a light desktop.
    QRect menu;
    const auto build = [&](const QPalette& palette) -> QImage {
        QApplication::setPalette(palette);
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
        if (!window)
            return {};
        const QImage shot = picture(window);
        menu = menuBarIn(window, shot);
        return shot;
    };
    const QPalette desktop = QApplication::palette();
    const QImage light = build(desktop);
    const QImage dark = build(darkDesktopPalette());
    QApplication::setPalette(desktop);
    QVERIFY(!light.isNull() && !dark.isNull());
    const QString name = QStringLiteral("dark-") + QString::fromLatin1(QTest::currentDataTag()).remove(u'&');
    QVERIFY(dark.save(directory_.filePath(name + QStringLiteral(".png"))));
    QCOMPARE(differences(light, dark, menu), QString());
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
    QVERIFY(window && QTest::qWaitForWindowActive(window));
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
