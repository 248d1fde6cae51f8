#include "HelperChecks.h"
#include "LearnerActions.h"
#include "RecordingSpeech.h"
#include "ui/program/AboutWindow.h"
#include "ui/program/BackgroundWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/frame/ExerciseWindow.h"
#include "ui/desktop/MessageBoxFeedback.h"
#include "ui/desktop/MessageRecall.h"
#include "ui/program/Program.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

#if LUMEX_X11
#include <xcb/xcb.h>
#endif

namespace {

const QString Title = QStringLiteral("  Lumex!  ---  6. lecke");

// Frames, stacking and the focus given back after a message exist only under a window manager.
bool underWindowManager()
{
    return QGuiApplication::platformName() == QLatin1String("xcb")
           && !qEnvironmentVariableIsEmpty("LUMEX_WINDOW_MANAGER");
}

#define REQUIRE_WINDOW_MANAGER()                                                                  \
    do {                                                                                          \
        if (!underWindowManager())                                                                \
            QSKIP("needs a window manager (frames, stacking, focus): the xcb pass runs one");     \
    } while (false)

// Lumex as a learner runs it: real message boxes with their own event loops.
struct DesktopProgram {
    MessageBoxFeedback feedback;
    RecordingSpeech speech;
    QRandomGenerator random{6};
    Program program{feedback, speech, random};

    ChooserWindow* startToChooser()
    {
        program.start();
        program.finishSplash();
        return program.chooser();
    }
};

// Runs `inspect` on the message box the next step opens, once the box is up, then presses its OK
// button as a learner does. Fails the test when no box comes. A check in `inspect` ends only the
// callback: the test looks at QTest::currentTestFailed() after the step.
void whenMessageShown(QObject* context, std::function<void(QMessageBox*)> inspect)
{
    QTimer::singleShot(0, context, [inspect] {
        QMessageBox* box = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box && box->isVisible();
        }, 5000);
        if (!shown) {
            // A box that is up but never came in front would hold the test in its loop for ever.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
            QFAIL("no message box came");
        }
        inspect(box);
        if (QApplication::activeModalWidget() == box)
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

// The share of the box's own pixels that the screen shows where the box stands: about 1 when
// nothing covers it.
double shareSeenOnScreen(QMessageBox* box)
{
    const QImage own = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect place(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QImage seen = box->screen()
                            ->grabWindow(0, place.x(), place.y(), place.width(), place.height())
                            .toImage()
                            .scaled(own.size())
                            .convertToFormat(QImage::Format_RGB32);
    qsizetype same = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            same += own.pixel(x, y) == seen.pixel(x, y);
    return double(same) / double(own.width() * own.height());
}

// A click of the real mouse on the screen, through the X server, as the window manager sees it.
[[nodiscard]] bool clickOnScreen(QWidget* widget)
{
    const QPoint place = widget->mapToGlobal(widget->rect().center());
    const int status = QProcess::execute(
        QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(place.x()),
                                    QString::number(place.y()), QStringLiteral("click"),
                                    QStringLiteral("1")});
    HELPER_COMPARE(status, 0);
    return true;
}

// Key presses of the real keyboard, through the X server, into whichever window has the focus
// there: `keys` as xdotool's "key" command names them.
[[nodiscard]] bool pressOnKeyboard(const QStringList& keys)
{
    const int status = QProcess::execute(QStringLiteral("xdotool"),
                                         QStringList{QStringLiteral("key")} + keys);
    HELPER_COMPARE(status, 0);
    return true;
}

bool minimised(QWidget* window)
{
    return window->isMinimized() || !window->windowHandle()->isExposed();
}

bool inFront(QWidget* window)
{
    return !window->isMinimized() && window->windowHandle()->isExposed()
           && QApplication::activeWindow() == window;
}

// Whether a window left the screen while watched, however briefly: with the message brought back
// as soon as another window of the program gets the focus, it may never be seen minimised.
class LeftTheScreenWatch : public QObject {
public:
    explicit LeftTheScreenWatch(QWidget* window)
        : window_(window->windowHandle())
    {
        window_->installEventFilter(this);
    }
    bool seen() const { return seen_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !window_->isExposed())
            seen_ = true;
        return false;
    }

private:
    QWindow* window_;
    bool seen_ = false;
};

// When an event of one kind first reaches an object, on a clock started with the watch.
class FirstEventClock : public QObject {
public:
    FirstEventClock(QObject* watched, QEvent::Type type)
        : type_(type)
    {
        clock_.start();
        watched->installEventFilter(this);
    }
    qint64 at() const { return at_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == type_ && at_ < 0) {
            const auto* window = qobject_cast<QWindow*>(watched);
            if (!window || window->isExposed())
                at_ = clock_.elapsed();
        }
        return false;
    }

private:
    QEvent::Type type_;
    QElapsedTimer clock_;
    qint64 at_ = -1;
};

int distanceFromScreenCentre(QWidget* window)
{
    return (window->frameGeometry().center() - window->screen()->geometry().center())
        .manhattanLength();
}

} // namespace

// Lumex on a desktop: real message boxes, and what a window manager adds (frames, stacking,
// focus). The checks that need a window manager run in the xcb pass, which runs under openbox.
class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void messageBoxesAreModalWithOneOkButton_data();
    void messageBoxesAreModalWithOneOkButton();
    void wrongAnswerMessageComesInFrontAndGivesTheFocusBack();
    void learnerTypesOnAfterOkingTheMessage_data();
    void learnerTypesOnAfterOkingTheMessage();
    void splashClosedUnderItsInformationMessage();
    void closeRequestEndsTheSplashEarly();
    void backgroundFillsTheAvailableArea();
    void windowsAreCentredWithTheirFrames();
    void minimisedMessageComesBackWhenTheLearnerTurnsToAWindow_data();
    void minimisedMessageComesBackWhenTheLearnerTurnsToAWindow();
    void minimisedWindowComesBackWhenBroughtForward();
    void recalledMessageRestoresItsMinimisedOwner();
    void splashTimeCountsFromItsShowing();
};

void DesktopTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void DesktopTest::messageBoxesAreModalWithOneOkButton_data()
{
    QTest::addColumn<bool>("warning");
    QTest::newRow("warn") << true;
    QTest::newRow("inform") << false;
}

void DesktopTest::messageBoxesAreModalWithOneOkButton()
{
    QFETCH(bool, warning);
    DesktopProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QString title;
    QString spokenTitle;
    QList<QAbstractButton*> buttons;
    QWidget* owner = nullptr;
    bool modal = false;
    bool onTop = false;
    whenMessageShown(this, [&](QMessageBox* box) {
        icon = box->icon();
        text = box->text();
        title = box->windowTitle();
        spokenTitle = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
        buttons = box->buttons();
        owner = box->parentWidget();
        modal = box->isModal();
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    if (warning)
        lumex.feedback.warn(chooser, QStringLiteral("Attention to capital letters!"), Title);
    else
        lumex.feedback.inform(chooser, QStringLiteral("Help"), Title + QStringLiteral(" How to"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(icon, warning ? QMessageBox::Warning : QMessageBox::Information);
    QCOMPARE(text, warning ? QStringLiteral("Attention to capital letters!") : QStringLiteral("Help"));
    QCOMPARE(title, warning ? Title : Title + QStringLiteral(" How to"));
    // A screen reader hears the title without the dashes it would read aloud.
    QCOMPARE(spokenTitle, warning ? QStringLiteral("Lumex! 6. lecke") : QStringLiteral("Lumex! 6. lecke How to"));
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(owner, chooser);
    QVERIFY(modal);
    // The chooser is kept on top; the box must stand above it.
    QVERIFY(onTop);
    QVERIFY(!QApplication::activeModalWidget());
}

void DesktopTest::wrongAnswerMessageComesInFrontAndGivesTheFocusBack()
{
    REQUIRE_WINDOW_MANAGER();
    DesktopProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    click(chooser, "AniButton1");
    ExerciseWindow* drill = lumex.program.exerciseWindow();
    QVERIFY(QTest::qWaitForWindowActive(drill, WindowWaitMs));
    click(drill, "Command1");
    auto* suffixBox = widget<QLineEdit>(drill, "Text2");
    QTest::keyClicks(suffixBox, QStringLiteral("x"));

    QWindow* transientFor = nullptr;
    bool active = false;
    double seen = 0;
    whenMessageShown(this, [&](QMessageBox* box) {
        transientFor = box->windowHandle()->transientParent();
        active = QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, 5000);
        // Let the window manager finish stacking before looking at the screen.
        QTest::qWait(200);
        seen = shareSeenOnScreen(box);
    });
    pressEnter(suffixBox);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(transientFor, drill->windowHandle());
    QVERIFY2(active, "the message box did not get the focus");
    QVERIFY2(seen > 0.95, qPrintable(QStringLiteral("only %1 of the box is in front").arg(seen)));
    // The learner types on in the answer box: the focus came back to it.
    QTRY_VERIFY_WITH_TIMEOUT(drill->isActiveWindow(), 5000);
    QCOMPARE(QApplication::focusWidget(), suffixBox);
    QTest::keyClick(drill->windowHandle(), '\'');
    QCOMPARE(suffixBox->text(), QStringLiteral("xá"));
}

void DesktopTest::learnerTypesOnAfterOkingTheMessage_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Enter") << true;
    QTest::newRow("click on OK") << false;
}

// All through the X server, where the window manager decides which window the keys go to: the
// learner answers wrong, dismisses the message with the keyboard or the mouse, and the next key
// lands in the answer box.
void DesktopTest::learnerTypesOnAfterOkingTheMessage()
{
    REQUIRE_WINDOW_MANAGER();
    QFETCH(bool, byEnter);
    DesktopProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    QVERIFY(QTest::qWaitForWindowActive(chooser, WindowWaitMs));
    click(chooser, "AniButton1");
    ExerciseWindow* drill = lumex.program.exerciseWindow();
    QVERIFY(QTest::qWaitForWindowActive(drill, WindowWaitMs));
    click(drill, "Command1");
    auto* suffixBox = widget<QLineEdit>(drill, "Text2");
    QCOMPARE(QApplication::focusWidget(), suffixBox);
    QVERIFY(pressOnKeyboard({QStringLiteral("x")}));
    QTRY_COMPARE_WITH_TIMEOUT(suffixBox->text(), QStringLiteral("x"), 5000);

    bool dismissed = false;
    whenMessageShown(this, [&](QMessageBox* box) {
        if (!QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, 5000))
            QFAIL("the message box did not get the focus");
        QTest::qWait(100);
        if (byEnter)
            QVERIFY(pressOnKeyboard({QStringLiteral("Return")}));
        else
            QVERIFY(clickOnScreen(box->button(QMessageBox::Ok)));
        dismissed = QTest::qWaitFor([box] { return !box->isVisible(); }, 5000);
    });
    pressEnter(suffixBox);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(dismissed, "the message stayed up");
    // The learner takes a moment to go on, then types the next letter.
    QTest::qWait(200);
    QVERIFY(pressOnKeyboard({QStringLiteral("apostrophe")}));
    QTRY_COMPARE_WITH_TIMEOUT(suffixBox->text(), QStringLiteral("xá"), 5000);
    QVERIFY(drill->isActiveWindow());
}

void DesktopTest::splashClosedUnderItsInformationMessage()
{
    DesktopProgram lumex;
    lumex.program.start();
    QPointer<AboutWindow> splash = lumex.program.about();
    QVERIFY(QTest::qWaitForWindowExposed(splash, WindowWaitMs));
    // The splash time runs out while the learner reads the information.
    whenMessageShown(this, [](QMessageBox*) { QTest::qWait(1000); });
    QTest::mouseClick(widget<QWidget>(splash, "Image2"), Qt::LeftButton);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(lumex.program.chooser() && lumex.program.chooser()->isVisible());
    QVERIFY(!splash || !splash->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!splash, 5000);
    QCOMPARE(lumex.program.values().AboutSeen, 1);
}

void DesktopTest::closeRequestEndsTheSplashEarly()
{
    DesktopProgram lumex;
    lumex.program.start();
    QPointer<AboutWindow> splash = lumex.program.about();
    QVERIFY(splash->inSplashMode());
    splash->close();
    QVERIFY(lumex.program.chooser() && lumex.program.chooser()->isVisible());
    QVERIFY(lumex.program.background() && lumex.program.background()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!splash, 5000);
    QCOMPARE(lumex.program.values().AboutSeen, 1);
    // The About window opens in information mode from now on.
    lumex.program.showAbout();
    QVERIFY(!lumex.program.about()->inSplashMode());
}

void DesktopTest::backgroundFillsTheAvailableArea()
{
    DesktopProgram lumex;
    lumex.startToChooser();
    BackgroundWindow* background = lumex.program.background();
    const QRect available = background->screen()->availableGeometry();
    const auto fills = [&] {
        const QRect outer = background->frameGeometry();
        return qAbs(outer.left() - available.left()) <= 2 && qAbs(outer.top() - available.top()) <= 2
               && qAbs(outer.right() - available.right()) <= 2
               && qAbs(outer.bottom() - available.bottom()) <= 2;
    };
    QTRY_VERIFY_WITH_TIMEOUT(fills(), 5000);
}

void DesktopTest::windowsAreCentredWithTheirFrames()
{
    REQUIRE_WINDOW_MANAGER();
    DesktopProgram lumex;
    const auto centredWithFrame = [](QWidget* window) {
        HELPER_VERIFY(QTest::qWaitFor(
            [window] { return window->frameGeometry() != window->geometry(); }, 5000));
        const bool centred =
            QTest::qWaitFor([window] { return distanceFromScreenCentre(window) <= 2; }, 5000);
        HELPER_VERIFY2(centred,
                       qPrintable(QStringLiteral("%1 is %2 px off the centre")
                                      .arg(window->objectName())
                                      .arg(distanceFromScreenCentre(window))));
        return true;
    };
    ChooserWindow* chooser = lumex.startToChooser();
    QVERIFY(centredWithFrame(chooser));
    lumex.program.showAbout();
    QVERIFY(centredWithFrame(lumex.program.about()));
    click(chooser, "AniPushButton3");
    QVERIFY(centredWithFrame(lumex.program.exerciseWindow()));
}

void DesktopTest::minimisedMessageComesBackWhenTheLearnerTurnsToAWindow_data()
{
    QTest::addColumn<bool>("fromSplash");
    QTest::newRow("About") << false;
    QTest::newRow("splash") << true;
}

void DesktopTest::minimisedMessageComesBackWhenTheLearnerTurnsToAWindow()
{
    REQUIRE_WINDOW_MANAGER();
    QFETCH(bool, fromSplash);
    DesktopProgram lumex;
    if (fromSplash) {
        lumex.program.start();
    } else {
        lumex.startToChooser();
        lumex.program.showAbout();
    }
    QPointer<AboutWindow> about = lumex.program.about();
    QVERIFY(QTest::qWaitForWindowExposed(about, WindowWaitMs));

    bool minimisedFirst = false;
    bool cameBack = false;
    bool aboutCameBack = false;
    whenMessageShown(this, [&](QMessageBox* box) {
        // From the splash, its time runs out under the message: the chooser opens behind it and
        // the splash closes.
        QVERIFY(QTest::qWaitFor([&] { return lumex.program.chooser(); }, 5000));
        ChooserWindow* chooser = lumex.program.chooser();
        QVERIFY(QTest::qWaitForWindowExposed(chooser, WindowWaitMs));
        QVERIFY(QTest::qWaitFor([box] { return inFront(box); }, 5000));
        // The window manager's minimise button. The window manager may give the focus to
        // another window of the program at once, which brings the message straight back.
        const LeftTheScreenWatch watch(box);
        box->windowHandle()->showMinimized();
        minimisedFirst = QTest::qWaitFor([&] { return box->isMinimized() || watch.seen(); }, 5000);
        QVERIFY(clickOnScreen(widget<QWidget>(chooser, "Panel3D1")));
        cameBack = QTest::qWaitFor([box] { return inFront(box); }, 5000);
        aboutCameBack = !about || about->isHidden() || !about->isMinimized();
    });
    QTest::mouseClick(widget<QWidget>(about, "Image2"), Qt::LeftButton);
    if (QTest::currentTestFailed())
        return;

    QVERIFY2(minimisedFirst, "the window manager did not minimise the message");
    QVERIFY2(cameBack, "the message stayed away while the chooser ignored the learner");
    QVERIFY(aboutCameBack);
    // The chooser takes the learner's real clicks again, once About is out of the way.
    if (about && about->isVisible())
        click(about, "Command1");
    ChooserWindow* chooser = lumex.program.chooser();
    QVERIFY(QTest::qWaitForWindowActive(chooser, WindowWaitMs));
    QVERIFY(clickOnScreen(widget<QWidget>(chooser, "AniPushButton2")));
    QTRY_VERIFY_WITH_TIMEOUT(lumex.program.exerciseWindow(), 5000);
}

void DesktopTest::minimisedWindowComesBackWhenBroughtForward()
{
    REQUIRE_WINDOW_MANAGER();
    DesktopProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    QVERIFY(QTest::qWaitForWindowActive(chooser, WindowWaitMs));

    // Help > About again finds About minimised.
    lumex.program.showAbout();
    AboutWindow* about = lumex.program.about();
    QVERIFY(QTest::qWaitForWindowActive(about, WindowWaitMs));
    about->showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(minimised(about), 5000);
    chooseMenu(chooser, "mnuabout");
    QCOMPARE(lumex.program.about(), about);
    QTRY_VERIFY_WITH_TIMEOUT(inFront(about), 5000);
    click(about, "Command1");

    // The background, minimised by the learner, comes back maximised when the chooser reopens.
    click(chooser, "AniPushButton5");
    ExerciseWindow* exercise = lumex.program.exerciseWindow();
    QVERIFY(QTest::qWaitForWindowActive(exercise, WindowWaitMs));
    BackgroundWindow* background = lumex.program.background();
    background->showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(minimised(background), 5000);
    click(exercise, "Command3");
    QTRY_VERIFY_WITH_TIMEOUT(!minimised(background), 5000);
    QVERIFY(background->isMaximized());
    QTRY_VERIFY_WITH_TIMEOUT(inFront(lumex.program.chooser()), 5000);
}

// A window manager that minimises a message with the window it belongs to may restore the
// message alone; the message then stands before a window that is not there. The recall restores
// the owner too, whatever the window manager does, so this runs on every platform: a click that X
// reports on another window reaches the recall as it would from the X server.
void DesktopTest::recalledMessageRestoresItsMinimisedOwner()
{
#if !LUMEX_X11
    QSKIP("built without X11: a blocked window's clicks are the platform's to handle");
#else
    QWidget owner;
    owner.resize(200, 100);
    owner.show();
    auto* message = new QWidget(&owner, Qt::Dialog);
    message->resize(100, 50);
    message->show();
    QWidget other;
    other.resize(200, 100);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(message, WindowWaitMs));
    owner.setWindowState(owner.windowState() | Qt::WindowMinimized);
    message->setWindowState(message->windowState() | Qt::WindowMinimized);
    QVERIFY(owner.isMinimized());

    MessageRecall recall(message);
    xcb_button_press_event_t press{};
    press.response_type = XCB_BUTTON_PRESS;
    press.event = xcb_window_t(other.winId());
    recall.nativeEventFilter(QByteArrayLiteral("xcb_generic_event_t"), &press, nullptr);

    QTRY_VERIFY_WITH_TIMEOUT(!message->isMinimized(), 5000);
    QVERIFY2(!owner.isMinimized(), "the message came back without the window it belongs to");
#endif
}

void DesktopTest::splashTimeCountsFromItsShowing()
{
    DesktopProgram lumex;
    lumex.program.start();
    AboutWindow* splash = lumex.program.about();
    const FirstEventClock shown(splash->windowHandle(), QEvent::Expose);
    const FirstEventClock gone(splash, QEvent::Hide);
    // A busy machine: the window system gets to the window only half a second later.
    QThread::msleep(500);
    QTRY_VERIFY_WITH_TIMEOUT(gone.at() >= 0, 10000);
    QVERIFY(shown.at() >= 0);
    QVERIFY2(gone.at() - shown.at() >= 800,
             qPrintable(QStringLiteral("the splash was on screen %1 ms").arg(gone.at() - shown.at())));
}

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
