/*
 * Drives the program through its windows as a learner would and checks what can be seen, from
 * start-up to the exercise windows and the About window. The tests build a fresh TestProgram,
 * bring it to a window with helpers such as startToChooser or openWordDrill, act by clicks, keys,
 * menus and timers fired by hand, then read widgets, program.values() and the messages recorded in
 * feedback. Controls are found by object name, so the design's names are part of what is tested.
 * Closed windows are deleted late, so a test calls processDeletions() before it expects the
 * program to have let go of one.
 */
#include "AccessibleTree.h"
#include "LearnerActions.h"
#include "OracleRows.h"
#include "TableFile.h"
#include "TestProgram.h"
#include "TextFit.h"
#include "SentenceDrillActions.h"
#include "WordDrillActions.h"
#include "ui/program/AboutWindow.h"
#include "ui/program/BackgroundWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/desktop/MessageBoxFeedback.h"
#include "ui/drills/SentenceDrillWindow.h"
#include "ui/drills/WordDrillWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

using Kind = RecordingFeedback::Kind;
using Event = RecordingFeedback::Event;

namespace {

// The chooser's caption. An exercise window adds its suffix, so exercise 3/b reads "  Lumex!  ---
// 6. lecke 3/b.". The comparisons are exact, so the two leading spaces count.
const QString Title = QStringLiteral("  Lumex!  ---  6. lecke");
// The end of an exercise window's How to message, compared letter for letter: its spelling must
// stay equal to what the program shows.
const QString CharParagraph = QStringLiteral(
    "If you want to see how to type the special Hungarian characters (á, é etc.) on an English "
    "keyboard, click the \"Char\" button. If you want that information to desappear, click "
    "again.");

// Windows closed with WA_DeleteOnClose are deleted once control returns to the event loop.
void processDeletions()
{
    // Null takes in the posted events of every receiver, and the event type leaves other kinds
    // waiting. A plain processEvents() would not do here, because Qt holds deferred deletions back
    // from it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Compares the middle of the window with its frame to the middle of the whole screen. The
// distances across and down are added: 25 and 10 pixels off make 35 and pass, 25 and 20 make 45
// and fail.
bool centred(QWidget* window)
{
    const QPoint middle = window->frameGeometry().center();
    const QPoint screenMiddle = window->screen()->geometry().center();
    return (middle - screenMiddle).manhattanLength() <= 40;
}

// Hidden windows are left out, so one that was closed but still waits for its deletion does not
// count as a second window.
int topLevelWindowsNamed(const char* name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return int(std::count_if(windows.begin(), windows.end(), [name](QWidget* window) {
        return window->objectName() == QLatin1String(name) && !window->isHidden();
    }));
}

// The name must match exactly, including case: the About action is "mnuabout" in the chooser but
// "mnuAbout" in the word drill.
QAction* action(QWidget* window, const char* name)
{
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

// The names of the controls Tab visits, starting with the focused one; the walk stops after
// one round of the focus chain, or at a bound should the chain never come round.
QStringList tabOrderFrom(QWidget* focused)
{
    // The list starts at the given widget, so callers pass the focused control and compare with an
    // order that begins there.
    QStringList order;
    QWidget* each = focused;
    for (int step = 0; step < 500; ++step) {
        // Only the focus policy decides. A hidden or disabled control that accepts Tab is listed
        // too, although a real press of Tab would pass over it, so the list gives the order of the
        // design and not that of one moment.
        if (each->focusPolicy() & Qt::TabFocus)
            order << each->objectName();
        each = each->nextInFocusChain();
        if (each == focused)
            break;
    }
    return order;
}

// The widget as the given style draws it.
QImage drawnBy(QWidget* widget, QStyle* style)
{
    // setStyle() does not take ownership of the style, and null gives the widget back to the
    // application's style. The reset must come before the caller destroys the style, or the widget
    // would keep a dangling pointer.
    widget->setStyle(style);
    const QImage image = widget->grab().toImage();
    widget->setStyle(nullptr);
    return image;
}

// Whether two pictures differ by more than rounding in any pixel.
bool differ(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return true;
    // One pixel format for both, so that a difference in how the pictures are stored is not taken
    // for a difference in how they look.
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            // Each colour channel may be off by 2: a red of 100 against 102 is the same, 100
            // against 103 differs. Transparency is not compared.
            if (qAbs(qRed(p) - qRed(q)) > 2 || qAbs(qGreen(p) - qGreen(q)) > 2
                || qAbs(qBlue(p) - qBlue(q)) > 2)
                return true;
        }
    return false;
}

// A data row for every exercise of the table, with its index in the chooser and its row of
// chooser_rows.tsv (empty when the file has none: the test names what is missing).
void addChooserRows()
{
    QTest::addColumn<int>("topicIndex");
    QTest::addColumn<QStringList>("designed");
    // The columns as the tests read them: 0 exercise name, 1 button, 2 button caption, 3
    // instruction label, 4 instruction, 5 topic, 6 window name, 7 caption suffix.
    const QList<QStringList> rows = readTableFile(QFINDTESTDATA("chooser_rows.tsv"), 8);
    for (std::size_t index = 0; index < ExerciseCount; ++index) {
        const QString name = lessonName(Exercises[index].exercise);
        QStringList designed;
        for (const QStringList& row : rows) {
            // The loop runs on after a match, so if the file named an exercise twice the later row
            // would count.
            if (row.at(0) == name)
                designed = row;
        }
        // The exercise's name becomes the data tag, which the tests print when the file has no row
        // for it. The index is also the number in the name of the topic label.
        QTest::newRow(qPrintable(name)) << int(index) << designed;
    }
}

} // namespace

// Start-up, the chooser, switching windows, the frame of the exercise windows, About and Help.
class AppTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase runs once before the tests, and a slot
    // ending in _data fills the rows for the test of the same name. Renaming one of a pair means
    // renaming the other.
    void initTestCase();
    void designColoursAreFlat_data();
    void designColoursAreFlat();

    void startsWithTheSplashThenTheChooser();
    void chooserShowsEveryRow_data();
    void chooserShowsEveryRow();
    void chooserShowsItsFrameAndMenu();
    void onlyLabel5ActsLikeItsButton();
    void endEndsTheProgramAtOnce();
    void endWithTheAboutWindowOpen();
    void closeReopensTheChooserFresh();
    void closingTheBackgroundLeavesTheChooser();
    void titleBarCloseClosesOnlyThatWindow();
    void everyExerciseOpensItsWindow_data();
    void everyExerciseOpensItsWindow();
    void goToVariantFromTheWordDrill_data();
    void goToVariantFromTheWordDrill();
    void exerciseWindowOpensCentredOnTop();
    void onTopTogglesWithoutMoving();
    void charShowsAndHidesTheLegend_data();
    void charShowsAndHidesTheLegend();

    void chooserHowTo();
    void exerciseHowToCarriesTheCaption_data();
    void exerciseHowToCarriesTheCaption();
    void aboutOpensInInformationMode();
    void aboutIsASingleWindow();
    void informationMessageHasItsShape();
    void moreInformationTakesTheFocusByTabOnly();
    void splashEndsEvenWhileTheInformationIsShown();
    void emblemCyclesThroughItsFrames();
    void noTextIsCutOff();
    void historyScrollBarLooksAsTheStyleDrawsIt();
    void wordDrillTabOrder();
    void sentenceDrillTabOrder();
    void everyWindowIsSpokenWithItsControls_data();
    void everyWindowIsSpokenWithItsControls();
    void aScreenReaderPressesThePictureAndTheCaption();
    void messagesAreReadAsAlerts_data();
    void messagesAreReadAsAlerts();
};

void AppTest::initTestCase()
{
    // Many tests pass through a moment with no window open. With Qt's default the last close would
    // ask the application to quit, which could cut short the waits and message loops of later
    // tests.
    QApplication::setQuitOnLastWindowClosed(false);
}

// Follows one start in order: first the splash alone, then, once its timer fires, the background
// and the chooser in its place.
void AppTest::startsWithTheSplashThenTheChooser()
{
    TestProgram lumex;
    lumex.program.start();
    AboutWindow* splash = lumex.program.about();
    QVERIFY(splash && splash->isVisible());
    QCOMPARE(splash->objectName(), QStringLiteral("sobre"));
    QCOMPARE(splash->windowTitle(), QStringLiteral("  About Lumex!"));
    QVERIFY(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!splash->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(centred(splash));
    QCOMPARE(splash->cursor().shape(), Qt::WaitCursor);
    QVERIFY(!widget<QPushButton>(splash, "Command1")->isVisible());
    // The timers are children of the window and are found by name like its controls. Timer1 ends
    // the splash, Timer2 turns the emblem.
    auto* splashTimer = splash->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(splashTimer->isActive());
    QCOMPARE(splashTimer->interval(), 800);
    QCOMPARE(splash->findChild<QTimer*>(QStringLiteral("Timer2"))->interval(), 700);
    // While the splash is up, neither the chooser nor the background exists yet; they are made
    // when it ends.
    QCOMPARE(lumex.program.chooser(), nullptr);
    QCOMPARE(lumex.program.background(), nullptr);
    QCOMPARE(lumex.program.values().AboutSeen, 0);

    // Fired by hand instead of waiting out the 800 milliseconds. The splash is only hidden by this
    // and lives on until processDeletions(), so the visibility check below still reads a live
    // object.
    fireTimer(splashTimer);
    ChooserWindow* chooser = lumex.program.chooser();
    QVERIFY(chooser && chooser->isVisible());
    QVERIFY(!splash->isVisible());
    QCOMPARE(lumex.program.values().AboutSeen, 1);
    BackgroundWindow* background = lumex.program.background();
    QVERIFY(background->isVisible());
    QVERIFY(background->isMaximized());
    QCOMPARE(background->windowTitle(), QStringLiteral("   L U M E X  !"));
    QVERIFY(!background->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(background->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));

    QCOMPARE(chooser->windowTitle(), Title);
    QVERIFY(chooser->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!chooser->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!chooser->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(centred(chooser));
    QCOMPARE(chooser->focusWidget(), widget<QWidget>(chooser, "Command1"));
    // Only after this does about() become null, because closing the splash merely queues its
    // deletion.
    processDeletions();
    QCOMPARE(lumex.program.about(), nullptr);
}

void AppTest::chooserShowsEveryRow_data()
{
    addChooserRows();
}

void AppTest::chooserShowsEveryRow()
{
    QFETCH(int, topicIndex);
    QFETCH(QStringList, designed);
    // A missing row fails here with the name of the exercise; without this check the at() calls
    // below would read past the end of an empty list.
    QVERIFY2(!designed.isEmpty(), qPrintable(QStringLiteral("chooser_rows.tsv has no row of exercise ")
                                             + QTest::currentDataTag()));
    const QString button = designed.at(1);
    const QString caption = designed.at(2);
    const QString label = designed.at(3);
    const QString instruction = designed.at(4);
    const QString topic = designed.at(5);
    TestProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    auto* rowButton = widget<QPushButton>(chooser, qPrintable(button));
    QCOMPARE(rowButton->text(), caption);
    QVERIFY(!rowButton->icon().isNull());
    QVERIFY(!rowButton->accessibleName().isEmpty());
    auto* instructionLabel = widget<QLabel>(chooser, qPrintable(label));
    QCOMPARE(instructionLabel->text(), instruction);
    // The topic labels share one name with a number in brackets: exercise index 2 gives
    // "Label9(2)". The number comes from the exercise table and not from the file, so the order of
    // the table is tested too.
    auto* topicLabel = widget<QLabel>(chooser, qPrintable(QStringLiteral("Label9(%1)").arg(topicIndex)));
    QCOMPARE(topicLabel->text(), topic);
    QVERIFY(topicLabel->font().italic());
    // Button, instruction and topic share a row; nothing of the row is cut off.
    QCOMPARE(instructionLabel->y(), rowButton->y());
    // The topic label is placed 16 pixels below the top of its button, while the instruction is
    // level with it.
    QCOMPARE(topicLabel->y(), rowButton->y() + 16);
    // Text can be lost in two ways: the label is narrower than its text needs, or the label
    // reaches past the edge of the window's content.
    for (QLabel* text : {instructionLabel, topicLabel}) {
        QVERIFY2(text->width() >= text->sizeHint().width(), qPrintable(text->text()));
        QVERIFY(chooser->centralWidget()->rect().contains(text->geometry()));
    }
}

void AppTest::chooserShowsItsFrameAndMenu()
{
    TestProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    QCOMPARE(widget<QLabel>(chooser, "Panel3D1")->text(),
             QStringLiteral("Choose an exercise and click the icon"));
    QCOMPARE(widget<QPushButton>(chooser, "Command1")->text(), QStringLiteral("&End"));
    QCOMPARE(action(chooser, "mnuabout")->text(), QStringLiteral("&About..."));
    QCOMPARE(action(chooser, "mnuHow")->text(), QStringLiteral("&How to ..."));
    QCOMPARE(chooser->findChild<QMenu*>(QStringLiteral("mnuHelp"))->title(),
             QStringLiteral("&Help"));
    // "&End" comes first in the tab order, then the exercises from the top.
    QTest::keyClick(chooser->focusWidget(), Qt::Key_Tab);
    QCOMPARE(chooser->focusWidget(), widget<QWidget>(chooser, "AniButton1"));
}

// The spies count the buttons' own clicked signals, so this tells a label that presses its button
// from one that merely opens the same window.
void AppTest::onlyLabel5ActsLikeItsButton()
{
    TestProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    QSignalSpy exercise4(widget<QPushButton>(chooser, "AniPushButton5"), &QPushButton::clicked);
    QSignalSpy exercise1a(widget<QPushButton>(chooser, "AniButton1"), &QPushButton::clicked);
    // The labels that must do nothing are clicked first, since the click on Label5 opens an
    // exercise and hides the chooser.
    QTest::mouseClick(widget<QLabel>(chooser, "Label1"), Qt::LeftButton);
    QTest::mouseClick(widget<QLabel>(chooser, "Label9(0)"), Qt::LeftButton);
    QTest::mouseClick(widget<QLabel>(chooser, "Panel3D1"), Qt::LeftButton);
    QCOMPARE(exercise1a.count(), 0);
    QCOMPARE(exercise4.count(), 0);
    QVERIFY(chooser->isVisible());
    QTest::mouseClick(widget<QLabel>(chooser, "Label5"), Qt::LeftButton);
    QCOMPARE(exercise4.count(), 1);
    QVERIFY(qobject_cast<SentenceDrillWindow*>(lumex.program.exerciseWindow()));
    QVERIFY(!chooser->isVisible());
}

void AppTest::endEndsTheProgramAtOnce()
{
    TestProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    BackgroundWindow* background = lumex.program.background();
    // Enter goes to whatever holds the focus in a fresh chooser, which is "&End". This therefore
    // also tests that the button answers to Enter without a click.
    pressEnter(chooser->focusWidget());
    QCOMPARE(lumex.endedCount, 1);
    QVERIFY(!background->isVisible());
    QVERIFY(!chooser->isVisible());
    // No recorded message means that the program ended without asking or telling the learner
    // anything.
    QVERIFY(lumex.feedback.events.isEmpty());
    // The pointers taken above are dead from here on. What follows asks the program for its
    // windows instead, and expects null.
    processDeletions();
    QCOMPARE(lumex.program.background(), nullptr);
    QCOMPARE(lumex.program.chooser(), nullptr);
}

void AppTest::endWithTheAboutWindowOpen()
{
    TestProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    chooseMenu(chooser, "mnuabout");
    AboutWindow* about = lumex.program.about();
    QVERIFY(about->isVisible());
    // The About window is not modal, so "&End" can still be clicked beside it, and ending the
    // program has to take that window down as well.
    click(chooser, "Command1");
    QCOMPARE(lumex.endedCount, 1);
    QVERIFY(!about->isVisible());
    QVERIFY(lumex.feedback.events.isEmpty());
}

void AppTest::closeReopensTheChooserFresh()
{
    TestProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    // Moves the first chooser off centre, so that a chooser which came back at its old place would
    // fail the centred check below.
    chooser->move(5, 5);
    WordDrillWindow* drill = lumex.openWordDrill(Exercise::Ex3b);
    QCOMPARE(lumex.program.values().Title, Title + " 3/b.");
    click(drill, "Command3");
    // Asked for again, since the chooser that comes back need not be the window the old pointer
    // refers to.
    chooser = lumex.program.chooser();
    QVERIFY(chooser && chooser->isVisible());
    QVERIFY(!drill->isVisible());
    QCOMPARE(chooser->windowTitle(), Title);
    QCOMPARE(lumex.program.values().Title, Title);
    QVERIFY(centred(chooser));
    QCOMPARE(chooser->focusWidget(), widget<QWidget>(chooser, "Command1"));
    QVERIFY(lumex.program.background()->isVisible());
    processDeletions();
    QCOMPARE(lumex.program.exerciseWindow(), nullptr);
    // Coming back to the chooser must use the background that is already there and not open a
    // second one.
    QCOMPARE(topLevelWindowsNamed("hatter"),
             1);
}

// The background can go without taking the chooser along, and closing an exercise brings it back:
// the return to the chooser has to cope with both a present and a missing background.
void AppTest::closingTheBackgroundLeavesTheChooser()
{
    TestProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    lumex.program.background()->close();
    processDeletions();
    QCOMPARE(lumex.program.background(), nullptr);
    QVERIFY(chooser->isVisible());
    WordDrillWindow* drill = lumex.openWordDrill(Exercise::Ex1a);
    click(drill, "Command3");
    QVERIFY(lumex.program.background() && lumex.program.background()->isVisible());
}

// The title bar's close differs from the "Clos&e" button: it does not bring back the chooser and
// does not end the program, so only the background is left.
void AppTest::titleBarCloseClosesOnlyThatWindow()
{
    TestProgram lumex;
    WordDrillWindow* drill = lumex.openWordDrill(Exercise::Ex1b);
    QVERIFY(drill->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    drill->close();
    processDeletions();
    QCOMPARE(lumex.program.exerciseWindow(), nullptr);
    QCOMPARE(lumex.program.chooser(), nullptr);
    QVERIFY(lumex.program.background()->isVisible());
    QCOMPARE(lumex.endedCount, 0);
}

void AppTest::everyExerciseOpensItsWindow_data()
{
    addChooserRows();
}

void AppTest::everyExerciseOpensItsWindow()
{
    QFETCH(QStringList, designed);
    QVERIFY2(!designed.isEmpty(), qPrintable(QStringLiteral("chooser_rows.tsv has no row of exercise ")
                                             + QTest::currentDataTag()));
    const QString window = designed.at(6);
    const QString suffix = designed.at(7);
    TestProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    // Presses the button named in the exercise's row instead of asking the program to open a
    // window, so the link between button and exercise is what is tested.
    click(chooser, qPrintable(designed.at(1)));
    ExerciseWindow* opened = lumex.program.exerciseWindow();
    QVERIFY(opened && opened->isVisible());
    QCOMPARE(opened->objectName(), window);
    QCOMPARE(opened->windowTitle(), Title + suffix);
    QVERIFY(!chooser->isVisible());
}

void AppTest::goToVariantFromTheWordDrill_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("suffix");
    // The variants count the four exercises of the word drill in order: 0 is 1/a, 1 is 1/b, 2 is
    // 3/a and 3 is 3/b.
    QTest::newRow("1a") << "Command10" << 0 << " 1/a.";
    QTest::newRow("1b") << "Command5" << 1 << " 1/b.";
    QTest::newRow("3a") << "Command6" << 2 << " 3/a.";
    QTest::newRow("3b") << "Command7" << 3 << " 3/b.";
}

void AppTest::goToVariantFromTheWordDrill()
{
    QFETCH(QString, button);
    QFETCH(int, variant);
    QFETCH(QString, suffix);
    for (const Exercise from : {Exercise::Ex1a, Exercise::Ex1b, Exercise::Ex3a, Exercise::Ex3b}) {
        // The go-to button of the exercise already on screen is disabled, as the last check of the
        // loop shows, so there would be nothing to click.
        if (WordDrillVariant(from) == variant)
            continue;
        TestProgram lumex;
        WordDrillWindow* drill = lumex.openWordDrill(from);
        click(drill, qPrintable(button));
        // Going to another variant keeps the same window and only changes its content, so the old
        // pointer stays good.
        QCOMPARE(lumex.program.exerciseWindow(), drill);
        QCOMPARE(lumex.program.values().ExerciseVariant, variant);
        QCOMPARE(drill->windowTitle(), Title + suffix);
        // Exactly the button of the variant now shown is disabled. The right-hand side compares a
        // name with a QString, so it compares text and not addresses.
        for (const char* each : {"Command10", "Command5", "Command6", "Command7"})
            QCOMPARE(widget<QPushButton>(drill, each)->isEnabled(), each != button);
    }
}

void AppTest::exerciseWindowOpensCentredOnTop()
{
    TestProgram lumex;
    WordDrillWindow* drill = lumex.openWordDrill(Exercise::Ex1a);
    QVERIFY(centred(drill));
    QVERIFY(drill->isOnTop());
    QVERIFY(action(drill, "mnuOntop")->isChecked());
    QCOMPARE(action(drill, "mnuOntop")->text(), QStringLiteral("On&Top"));
    QVERIFY(!drill->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(widget<QPushButton>(drill, "Command3")->text(), QStringLiteral("Clos&e"));
    QCOMPARE(widget<QLabel>(drill, "Label4")->text(), QStringLiteral("Go to exercise:"));
    // Captions and names are paired by position. The letter after each ampersand is the access
    // key, and the eight must differ: 1, B, 2, A, 3, 4, 5, 6. That is why 1b and 3a carry theirs
    // on the letter.
    const QStringList captions = {"&1a", "1&b", "&2", "3&a", "&3b", "&4", "&5", "&6"};
    const char* const names[] = {"Command10", "Command5", "Command13", "Command6",
                                 "Command7",  "Command15", "Command8", "Command14"};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(widget<QPushButton>(drill, names[i])->text(), captions[i]);
}

void AppTest::onTopTogglesWithoutMoving()
{
    TestProgram lumex;
    WordDrillWindow* drill = lumex.openWordDrill(Exercise::Ex1a);
    // Away from the centre, so that a window centred anew by the toggle would show up as a changed
    // geometry.
    drill->move(40, 30);
    const QRect before = drill->geometry();
    QAction* onTop = action(drill, "mnuOntop");
    onTop->trigger();
    QVERIFY(!drill->isOnTop());
    QVERIFY(!onTop->isChecked());
    // Qt hides a window when its flags are changed, so the toggle has to show it again, and at the
    // same place.
    QVERIFY(drill->isVisible());
    QCOMPARE(drill->geometry(), before);
    onTop->trigger();
    QVERIFY(drill->isOnTop());
    QVERIFY(onTop->isChecked());
    QVERIFY(drill->isVisible());
    QCOMPARE(drill->geometry(), before);

    // Every opening starts on top again.
    onTop->trigger();
    // Going on to exercise 1/b stays in the same window and keeps the setting, whereas closing the
    // window and opening it anew puts it back on top.
    click(drill, "Command5");
    QVERIFY(!drill->isOnTop());
    click(drill, "Command3");
    WordDrillWindow* reopened = lumex.openWordDrill(Exercise::Ex1a);
    QVERIFY(reopened->isOnTop());
}

void AppTest::charShowsAndHidesTheLegend_data()
{
    QTest::addColumn<bool>("byAccessKey");
    QTest::newRow("click") << false;
    QTest::newRow("Alt+C") << true;
}

void AppTest::charShowsAndHidesTheLegend()
{
    QFETCH(bool, byAccessKey);
    TestProgram lumex;
    WordDrillWindow* drill = lumex.openWordDrill(Exercise::Ex1a);
    // Access keys are only matched in an active window; without this wait the Alt+C row could lose
    // its key press.
    QVERIFY(QTest::qWaitForWindowActive(drill, WindowWaitMs));
    auto* legend = widget<QLabel>(drill, "Label6");
    auto* charButton = widget<QPushButton>(drill, "Command11");
    QCOMPARE(charButton->text(), QStringLiteral("&Char"));
    QVERIFY(!legend->isVisible());
    QCOMPARE(legend->text(), QStringLiteral(" á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  "
                                            "ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )"));
    // The access key works from wherever the focus is, and leaves it where a click leaves it.
    const auto pressChar = [&] {
        // The key goes to the window's handle and not to a widget, so it takes the way of a real
        // key through the window to the button it belongs to.
        if (byAccessKey)
            QTest::keyClick(drill->windowHandle(), Qt::Key_C, Qt::AltModifier);
        else
            click(charButton);
    };
    click(drill, "Command1");
    pressChar();
    // An access key presses its button with a short animation.
    QTRY_VERIFY_WITH_TIMEOUT(legend->isVisible(), WindowWaitMs);
    // The two presses leave the focus in different places: showing the legend sends it to the
    // answer box, ready for typing, while hiding it leaves it on the button.
    QCOMPARE(drill->focusWidget(), widget<QWidget>(drill, "Text2"));
    pressChar();
    QTRY_VERIFY_WITH_TIMEOUT(!legend->isVisible(), WindowWaitMs);
    QCOMPARE(drill->focusWidget(), charButton);
    // The legend is whole when shown.
    QVERIFY(legend->width() >= legend->sizeHint().width());
    // The legend is hidden again at this point, but a hidden widget keeps its geometry, so it can
    // still be measured.
    QVERIFY(drill->centralWidget()->rect().contains(legend->geometry()));

    // A fresh opening starts with the legend hidden.
    click(charButton);
    // The window is closed with the legend showing, so a state carried over to the next opening
    // would be noticed.
    click(drill, "Command3");
    drill = lumex.openWordDrill(Exercise::Ex1a);
    QVERIFY(!widget<QLabel>(drill, "Label6")->isVisible());
}

void AppTest::chooserHowTo()
{
    TestProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    chooseMenu(chooser, "mnuHow");
    // The whole list is compared, so a second message would fail as well. The chooser's How to
    // message has the caption with five spaces and "How to ..." added as its title; that of an
    // exercise window has the caption alone.
    QCOMPARE(lumex.feedback.take(),
             (QList<Event>{{Kind::Information,
                            "Select the exercise you want to work with by clicking on its number. "
                            "(All of them correspond to those in the part D of  \"Veltari\".)",
                            Title + "     How to ..."}}));
}

void AppTest::exerciseHowToCarriesTheCaption_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("1a") << Exercise::Ex1a << " 1/a.";
    QTest::newRow("3b") << Exercise::Ex3b << " 3/b.";
}

void AppTest::exerciseHowToCarriesTheCaption()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, suffix);
    TestProgram lumex;
    WordDrillWindow* drill = lumex.openWordDrill(exercise);
    QCOMPARE(action(drill, "mnuHow")->text(), QStringLiteral("&How to..."));
    chooseMenu(drill, "mnuHow");
    // The neighbouring literals join first and CharParagraph is then added to them, after one
    // blank line. Line ends are "\r\n" in the text of the message.
    QCOMPARE(lumex.feedback.take(),
             (QList<Event>{{Kind::Information,
                            "Click the \"Start\" button and put your solution in the gap. Then "
                            "press the \"Enter\" key. Go on.\r\n\r\n"
                                + CharParagraph,
                            Title + suffix}}));
}

void AppTest::aboutOpensInInformationMode()
{
    TestProgram lumex;
    WordDrillWindow* drill = lumex.openWordDrill(Exercise::Ex1a);
    // The spent splash still waits for its deletion after the chooser has opened. Without this
    // about() would not be null yet.
    processDeletions();
    QCOMPARE(lumex.program.about(), nullptr);
    QCOMPARE(action(drill, "mnuAbout")->text(), QStringLiteral("&About"));
    chooseMenu(drill, "mnuAbout");
    AboutWindow* about = lumex.program.about();
    QVERIFY(about && about->isVisible());
    QVERIFY(!about->inSplashMode());
    // The one window serves as splash and as About. In information mode the timer that ends the
    // splash must be still, or the window would close by itself, while the emblem goes on turning.
    QVERIFY(!about->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QVERIFY(about->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive());
    QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
    auto* ok = widget<QPushButton>(about, "Command1");
    QVERIFY(ok->isVisible() && ok->isEnabled());
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    // The learner can go on working beside it.
    QVERIFY(!about->isModal());
    click(drill, "Command1");
    QCOMPARE(drill->drill().phase(), WordDrill::Phase::Running);

    click(ok);
    QVERIFY(!about->isVisible());
    // AboutSeen became 1 when the splash ended, and closing the window in information mode leaves
    // it there.
    QCOMPARE(lumex.program.values().AboutSeen, 1);
}

void AppTest::aboutIsASingleWindow()
{
    TestProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    // Clears away the splash, so that the window compared below is one that the menu opened.
    processDeletions();
    chooseMenu(chooser, "mnuabout");
    AboutWindow* about = lumex.program.about();
    chooseMenu(chooser, "mnuabout");
    QCOMPARE(lumex.program.about(), about);
    QCOMPARE(topLevelWindowsNamed("sobre"),
             1);
    QVERIFY(!about->inSplashMode());

    // Help -> About during the splash turns the splash into the About window.
    TestProgram early;
    early.program.start();
    AboutWindow* splash = early.program.about();
    early.program.showAbout();
    // The same window changes its mode: the pointer stays, the OK button appears and the chooser
    // has not been opened by this.
    QCOMPARE(early.program.about(), splash);
    QVERIFY(!splash->inSplashMode());
    QVERIFY(widget<QPushButton>(splash, "Command1")->isVisible());
    QCOMPARE(early.program.chooser(), nullptr);
}

void AppTest::informationMessageHasItsShape()
{
    TestProgram lumex;
    lumex.program.start();
    QWidget* notebook = widget<QWidget>(lumex.program.about(), "Image2");
    QTest::mouseClick(notebook, Qt::LeftButton);
    const QList<Event> shown = lumex.feedback.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].kind, Kind::Information);
    QCOMPARE(shown[0].title, QStringLiteral("About Lumex!"));
    const QStringList lines = shown[0].text.split(QStringLiteral("\r\n"));
    // Three paragraphs and an address make six lines: text, blank, text, blank, the request to
    // write, and the address right below it.
    QCOMPARE(lines.size(), 6);
    // startsWith() alone would accept six spaces too. The look at position 5 fixes the indent at
    // exactly five, and the address line is held to 49 in the same way.
    QVERIFY(lines[0].startsWith(QStringLiteral("     ")) && lines[0].at(5) != u' ');
    QVERIFY(lines[0].contains(QStringLiteral("Veltari")));
    QCOMPARE(lines[1], QString());
    QVERIFY(lines[2].startsWith(QStringLiteral("     ")) && lines[2].at(5) != u' ');
    QCOMPARE(lines[3], QString());
    QCOMPARE(lines[4], QStringLiteral("     If you have any remark or suggestion, or you just want "
                                      "to let us know you are using the program, please contact "
                                      "me:  "));
    QVERIFY(lines[5].startsWith(QString(49, u' ')) && lines[5].at(49) != u' ');
    QVERIFY(lines[5].endsWith(QStringLiteral("@example.org")));

    // The same message in information mode.
    lumex.program.finishSplash();
    lumex.program.showAbout();
    QTest::mouseClick(widget<QWidget>(lumex.program.about(), "Image2"), Qt::LeftButton);
    // value(0) gives an empty event when nothing was recorded, so a missing message fails the
    // comparison and does not read past the end of the list.
    QCOMPARE(lumex.feedback.take().value(0), shown[0]);
}

void AppTest::moreInformationTakesTheFocusByTabOnly()
{
    TestProgram lumex;
    lumex.program.start();
    lumex.program.finishSplash();
    lumex.program.showAbout();
    AboutWindow* about = lumex.program.about();
    auto* ok = widget<QPushButton>(about, "Command1");
    QWidget* notebook = widget<QWidget>(about, "Image2");
    QCOMPARE(about->focusWidget(), ok);

    // A click shows the message and leaves the focus on OK: Enter then closes the window.
    QTest::mouseClick(notebook, Qt::LeftButton);
    QCOMPARE(lumex.feedback.count(Kind::Information), 1);
    QCOMPARE(about->focusWidget(), ok);
    // Tab reaches the picture, where Enter shows the message.
    QTest::keyClick(ok, Qt::Key_Tab);
    QCOMPARE(about->focusWidget(), notebook);
    QTest::keyClick(notebook, Qt::Key_Return);
    // The count runs on from the click above: one message by mouse, one by Enter.
    QCOMPARE(lumex.feedback.count(Kind::Information), 2);
    // The window has just two stops, so Tab on the picture comes round to OK.
    QTest::keyClick(notebook, Qt::Key_Tab);
    QCOMPARE(about->focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Return);
    QVERIFY(!about->isVisible());
}

void AppTest::splashEndsEvenWhileTheInformationIsShown()
{
    TestProgram lumex;
    lumex.program.start();
    AboutWindow* splash = lumex.program.about();
    auto* splashTimer = splash->findChild<QTimer*>(QStringLiteral("Timer1"));
    // Runs while the message is up and stands for the time passing meanwhile. The check of the
    // timer keeps the splash from being ended twice. The callback holds a pointer to a timer that
    // goes with the splash, so no message may be shown after processDeletions() below.
    lumex.feedback.whileShown = [&](const Event&) {
        if (splashTimer->isActive())
            fireTimer(splashTimer);
    };
    QTest::mouseClick(widget<QWidget>(splash, "Image2"), Qt::LeftButton);
    QCOMPARE(lumex.feedback.count(Kind::Information), 1);
    QVERIFY(lumex.program.chooser() && lumex.program.chooser()->isVisible());
    // The splash ends inside its own mouse click. As its deletion is only queued, the window
    // outlives the click that is still being handled.
    QVERIFY(!splash->isVisible());
    QCOMPARE(lumex.program.values().AboutSeen, 1);
    processDeletions();
    QCOMPARE(lumex.program.about(), nullptr);
}

void AppTest::emblemCyclesThroughItsFrames()
{
    TestProgram lumex;
    lumex.program.start();
    AboutWindow* splash = lumex.program.about();
    auto* emblemTimer = splash->findChild<QTimer*>(QStringLiteral("Timer2"));
    QCOMPARE(splash->emblemFrame(), 0);
    QList<int> frames;
    for (int tick = 0; tick < 4; ++tick) {
        fireTimer(emblemTimer);
        frames.append(splash->emblemFrame());
    }
    // There are three frames, counted from 0. The first tick moves from 0 to 1, then come 2, back
    // to 0, and 1 again; the fourth tick is there to show the cycle going on.
    QCOMPARE(frames, (QList<int>{1, 2, 0, 1}));
    // A new opening starts from the first frame again.
    lumex.program.finishSplash();
    // The old window has to be gone, so that showAbout() makes a new one whose first frame can be
    // checked.
    processDeletions();
    lumex.program.showAbout();
    QCOMPARE(lumex.program.about()->emblemFrame(), 0);
}

void AppTest::noTextIsCutOff()
{
    TestProgram lumex;
    lumex.program.start();
    // The About window is looked at twice, here as the splash and later in information mode, since
    // the two modes do not show the same controls.
    VERIFY_NO_TEXT_CUT_OFF(lumex.program.about());
    VERIFY_NO_TEXT_CUT_OFF(lumex.startToChooser());
    lumex.program.showAbout();
    VERIFY_NO_TEXT_CUT_OFF(lumex.program.about());

    for (const Exercise exercise : {Exercise::Ex1a, Exercise::Ex3a}) {
        WordDrillWindow* drill = lumex.openWordDrill(exercise);
        click(drill, "Command1");
        if (exercise == Exercise::Ex1a) // the widest mark, "!!"
            QVERIFY(answerUntilShown(drill, QStringLiteral("kanál")));
        click(drill, "Command11");
        VERIFY_NO_TEXT_CUT_OFF(drill);
        // Back to the chooser, from which the next exercise is opened.
        click(drill, "Command3");
    }

    // Every sentence of exercise 4 fits its strip, with the legend shown.
    SentenceDrillWindow* sentences = lumex.openSentenceDrill();
    VERIFY_NO_TEXT_CUT_OFF(sentences);
    click(sentences, "Command9");
    click(sentences, "Command1");
    click(sentences, "Command11");
    for (int answered = 0;
         answered < 21 && sentences->drill().phase() == SentenceDrill::Phase::Running; ++answered) {
        VERIFY_NO_TEXT_CUT_OFF(sentences);
        // The answer to the sentence now shown. It is typed as on an English keyboard, where the
        // legend gives ' for á and ; for é, and the next check sees that the box turned the keys
        // into the Hungarian letters.
        const QString key = keyOnScreen(sentences);
        QTest::keyClicks(widget<QLineEdit>(sentences, "Text2"), englishKeys(key));
        QCOMPARE(widget<QLineEdit>(sentences, "Text2")->text(), key);
        pressEnter(widget<QLineEdit>(sentences, "Text2"));
    }
    // The loop also stops after 21 answers, so that a drill that never finishes fails here and
    // does not hang the test.
    QCOMPARE(sentences->drill().phase(), SentenceDrill::Phase::Finished);
    VERIFY_NO_TEXT_CUT_OFF(sentences);
}

// Lumex keeps the pictures of its scroll bars; each must still show the bar as it is now.
void AppTest::historyScrollBarLooksAsTheStyleDrawsIt()
{
    TestProgram lumex;
    WordDrillWindow* drill = lumex.openWordDrill(Exercise::Ex1a);
    QScrollBar* bar = widget<QPlainTextEdit>(drill, "Text3")->verticalScrollBar();
    auto* lumexStyle = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(lumexStyle);
    // A second copy of the style beneath the program's own, made by its name, draws the bar
    // without the kept pictures. The pointer owns it, and drawnBy() takes it off the bar again
    // before it is destroyed.
    const std::unique_ptr<QStyle> platformStyle(QStyleFactory::create(lumexStyle->baseStyle()->name()));
    QVERIFY(platformStyle);

    const QImage empty = bar->grab().toImage();
    // The bar is compared in three states: with an empty history, at the newest entry and at the
    // oldest. A kept picture that was not renewed would match in one state and fail in the next.
    QVERIFY(!differ(empty, drawnBy(bar, platformStyle.get())));

    // The extended set's history runs past the box.
    click(drill, "Command9");
    click(drill, "Command1");
    QVERIFY(answerToTheEnd(drill, 200) > 0);
    // The history must really overflow the box; a bar with nothing to scroll would leave the
    // comparisons below without meaning.
    QVERIFY(bar->maximum() > 0);
    const QImage atNewest = bar->grab().toImage();
    QVERIFY(!differ(atNewest, drawnBy(bar, platformStyle.get())));
    // Shows that the bar did change between the two pictures, so that agreeing with the platform's
    // drawing in both states proves something.
    QVERIFY(differ(atNewest, empty));

    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    const QImage atOldest = bar->grab().toImage();
    QVERIFY(!differ(atOldest, drawnBy(bar, platformStyle.get())));
    QVERIFY(differ(atOldest, atNewest));
}

namespace {

// The lesson's tab order of a drill, from the answer box around to the control before it: the go-to
// buttons of exercises after the lesson's eight follow the last control of the design, before the
// order comes round to Start.
QStringList withLaterGoToButtons(QStringList order, QWidget* window)
{
    QStringList later;
    // Starts just after Ex6, the last of the lesson's eight. If the table ends there the loop does
    // not run and the order comes back unchanged.
    for (std::size_t index = std::size_t(Exercise::Ex6) + 1; index < ExerciseCount; ++index) {
        // The buttons are recognised by their spoken names, made from the caption without its
        // ampersand: "1&b" is spoken as "Go to exercise 1b".
        const QString spoken =
            QStringLiteral("Go to exercise ") + GoToCaption(Exercises[index].exercise).remove(u'&');
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->accessibleName() == spoken)
                later << button->objectName();
        }
    }
    // The order must contain Command1. Each button goes in one place further on, so two later
    // buttons A and B turn "Command15, Command1" into "Command15, A, B, Command1".
    const qsizetype start = order.indexOf(QStringLiteral("Command1"));
    for (qsizetype each = 0; each < later.size(); ++each)
        order.insert(start + each, later.at(each));
    return order;
}

} // namespace

void AppTest::wordDrillTabOrder()
{
    TestProgram lumex;
    WordDrillWindow* drill = lumex.openWordDrill(Exercise::Ex1b);
    // Starting the drill puts the focus in the answer box, and so the walk begins at Text2.
    click(drill, "Command1");
    const QStringList order = tabOrderFrom(drill->focusWidget());
    const QStringList expected = {"Text2",     "Command2",  "Command3",  "Command4",  "Command5",
                                  "Command6",  "Command7",  "Command8",  "Command10", "Command9",
                                  "Command11", "Text3",     "Command13", "Command14", "Command15",
                                  "Command1",  "Text1"};
    QCOMPARE(order, withLaterGoToButtons(expected, drill));
}

void AppTest::sentenceDrillTabOrder()
{
    TestProgram lumex;
    SentenceDrillWindow* drill = lumex.openSentenceDrill();
    // Before the start, one Tab leads from the focused control straight to the answer box.
    QTest::keyClick(drill->focusWidget(), Qt::Key_Tab);
    QCOMPARE(drill->focusWidget(), widget<QWidget>(drill, "Text2"));
    click(drill, "Command1");
    const QStringList order = tabOrderFrom(drill->focusWidget());
    const QStringList expected = {"Text2",     "Command2",  "Command3",  "Command4",
                                  "Command5",  "Command6",  "Command7",  "Command8",
                                  "Command9",  "Command10", "Command11", "Command12",
                                  "Command13", "Command14", "Text3",     "Command1"};
    QCOMPARE(order, withLaterGoToButtons(expected, drill));
}

namespace {

// The window of the row, in a state with every control of the window shown: the exercises
// started, with the "&Char" legend.
QWidget* openForAScreenReader(TestProgram& lumex, const QString& row, Exercise exercise)
{
    // Has to come before startToChooser(), which would end the splash.
    if (row == QLatin1String("splash")) {
        lumex.program.start();
        return lumex.program.about();
    }
    ChooserWindow* chooser = lumex.startToChooser();
    if (row == QLatin1String("chooser"))
        return chooser;
    if (row == QLatin1String("background"))
        return lumex.program.background();
    if (row == QLatin1String("about")) {
        chooseMenu(chooser, "mnuabout");
        return lumex.program.about();
    }
    ExerciseWindow* window = lumex.openFromChooser(exercise);
    click(window, "Command1");
    // Found by its caption, because the windows that come through here differ in their controls. A
    // window without the button simply has nothing clicked.
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("&Char"))
            click(button);
    return window;
}

} // namespace

void AppTest::everyWindowIsSpokenWithItsControls_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("name");
    // The first four windows are not opened through an exercise, so their exercise is only there
    // to fill the column.
    QTest::newRow("splash") << Exercise::Ex1a << "sobre";
    QTest::newRow("about") << Exercise::Ex1a << "sobre";
    QTest::newRow("chooser") << Exercise::Ex1a << "alap";
    QTest::newRow("background") << Exercise::Ex1a << "hatter";
    // Every exercise window, with the first exercise it runs.
    for (const ExerciseWindowRow& window : ExerciseWindows) {
        // Takes the first exercise that names the window. The result is used without a check for
        // the end, so each entry of ExerciseWindows needs at least one exercise in the table.
        const auto runs = std::find_if(std::begin(Exercises), std::end(Exercises),
                                       [&](const ExerciseRow& row) { return row.window == window.window; });
        QTest::newRow(qPrintable(lessonName(runs->exercise))) << runs->exercise << window.name;
    }
}

void AppTest::everyWindowIsSpokenWithItsControls()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, name);
    TestProgram lumex;
    // The data tag is more than a label here: it tells openForAScreenReader() which window to
    // bring up, so the four special tags must stay equal to the names it compares with.
    QWidget* window = openForAScreenReader(lumex, QString::fromLatin1(QTest::currentDataTag()),
                                           exercise);
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->objectName(), name);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(window);
    QVERIFY(spoken);
    QCOMPARE(spoken->role(), QAccessible::Window);
    // Named after the program, as its caption is; tst_spoken checks the words of each name.
    const QString named = spoken->text(QAccessible::Name);
    // The spaces are taken out because the background spells its caption "   L U M E X  !", which
    // becomes "LUMEX!" and then matches regardless of case.
    QVERIFY2(QString(named).remove(u' ').contains(QStringLiteral("lumex"), Qt::CaseInsensitive), qPrintable(named));
    const QStringList unspoken = unspokenControls(spoken);
    QVERIFY2(unspoken.isEmpty(), qPrintable(unspoken.join(QStringLiteral("; "))));
    // A menu pops up as a window of its own, outside the tree of the window that holds it.
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        QAccessibleInterface* items = QAccessible::queryAccessibleInterface(menu);
        QCOMPARE(items->role(), QAccessible::PopupMenu);
        // An empty menu would have no unspoken items either and would pass the next check for
        // nothing.
        QVERIFY(items->childCount() > 0);
        const QStringList unspokenItems = unspokenControls(items);
        QVERIFY2(unspokenItems.isEmpty(), qPrintable(unspokenItems.join(QStringLiteral("; "))));
    }
}

void AppTest::aScreenReaderPressesThePictureAndTheCaption()
{
    TestProgram lumex;
    lumex.program.start();
    QAccessibleInterface* notebook =
        QAccessible::queryAccessibleInterface(widget(lumex.program.about(), "Image2"));
    QCOMPARE(notebook->role(), QAccessible::Button);
    QCOMPARE(notebook->text(QAccessible::Name), QStringLiteral("More information"));
    // Presses by way of the accessibility interface, as a screen reader does, with no mouse event.
    // The picture is no push button, so it has to offer this action itself.
    notebook->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(lumex.feedback.count(Kind::Information), 1);

    ChooserWindow* chooser = lumex.startToChooser();
    QAccessibleInterface* instruction =
        QAccessible::queryAccessibleInterface(widget(chooser, "Label5"));
    QCOMPARE(instruction->role(), QAccessible::Button);
    QCOMPARE(instruction->text(QAccessible::Name),
             QStringLiteral("Put the sentences into the plural."));
    // The other instructions are plain text.
    QCOMPARE(QAccessible::queryAccessibleInterface(widget(chooser, "Label1"))->role(),
             QAccessible::StaticText);
    // The caption acts for its button here as well: pressing it opens the exercise just as a mouse
    // click on it does.
    instruction->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(qobject_cast<SentenceDrillWindow*>(lumex.program.exerciseWindow()));
    QVERIFY(!chooser->isVisible());
}

void AppTest::messagesAreReadAsAlerts_data()
{
    QTest::addColumn<bool>("warning");
    QTest::newRow("warning") << true;
    QTest::newRow("information") << false;
}

void AppTest::messagesAreReadAsAlerts()
{
    QFETCH(bool, warning);
    TestProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    // The real message boxes, and not the recording feedback that TestProgram uses, since it is
    // the box itself that is read.
    MessageBoxFeedback feedback;
    QStringList seen;
    // Queued before the box is opened: showing it blocks in a loop of its own, and this callback
    // runs inside that loop.
    QTimer::singleShot(0, this, [&] {
        // The box belongs to the window that shows it.
        auto* box = chooser->findChild<QMessageBox*>();
        if (!box || !box->isVisible()) {
            // Whatever box is up instead would hold the test in its loop for ever.
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                other->reject();
            QFAIL("no visible message box belongs to the chooser");
        }
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box);
        // Everything goes into one list: role, name, the controls that have no spoken name, and
        // then the texts. As the expected list has no place for an unspoken control, a single one
        // makes the comparison fail.
        seen << QString::fromLatin1(
                    QMetaEnum::fromType<QAccessible::Role>().valueToKey(spoken->role()))
             << spoken->text(QAccessible::Name) << unspokenControls(spoken);
        for (int index = 0; index < spoken->childCount(); ++index)
            if (spoken->child(index)->role() == QAccessible::StaticText)
                seen << spoken->child(index)->text(QAccessible::Name);
        // Ends the box's loop, so that the call that showed it returns and the test goes on.
        box->accept();
    });
    if (warning)
        feedback.warn(chooser, QStringLiteral("Wrong answer."), QStringLiteral("Check"));
    else
        feedback.inform(chooser, QStringLiteral("Well done."), QStringLiteral("Done"));
    // A check in the box's loop stops only that callback.
    if (QTest::currentTestFailed())
        return;
    const QStringList expected = warning
        ? QStringList{"AlertMessage", "Check", "Wrong answer."}
        : QStringList{"AlertMessage", "Done", "Well done."};
    QCOMPARE(seen, expected);
}

void AppTest::designColoursAreFlat_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("colour");
    // A colour given as one number is opaque, which matters because the comparison with the
    // picture below is exact.
    QTest::newRow("chooser button") << "alap" << "AniButton1" << QColor(0xE0E0E0);
    QTest::newRow("About's OK") << "sobre" << "Command1" << QColor(0xC0C0C0);
    QTest::newRow("gyak6 person list") << "gyak6" << "Karin" << QColor(0x00FF00);
}

void AppTest::designColoursAreFlat()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QColor, colour);
    TestProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    QWidget* shown = chooser;
    if (window == u"sobre") {
        lumex.program.showAbout();
        shown = lumex.program.about();
    } else if (window == u"gyak6") {
        shown = lumex.openFromChooser(Exercise::Ex6);
    }
    // The face is drawn from the live widget, so the window is first given time to appear on the
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(shown, WindowWaitMs));
    auto* face = widget<QWidget>(shown, qPrintable(control));
    const QImage picture = face->grab().toImage();
    // The picture is in device pixels and the points are in widget units. At a ratio of 2 the
    // point (4, 4) is read at (8, 8).
    const qreal ratio = picture.devicePixelRatio();
    // Down the left side of the face, clear of the outline, the text and the picture.
    for (const int y : {4, face->height() / 2, face->height() - 5}) {
        const QColor seen = picture.pixelColor(QPoint(4, y) * ratio);
        QVERIFY2(seen == colour, qPrintable(QStringLiteral("%1 at y %2, not %3")
                                                .arg(seen.name(), QString::number(y),
                                                     colour.name())));
    }
}

// Supplies a main() with a QApplication and runs the slots. The include after it is needed because
// the Q_OBJECT class stands in a source file and not in a header.
QTEST_MAIN(AppTest)
#include "tst_app.moc"
