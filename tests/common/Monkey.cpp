/*
 * Drives a TestProgram with random but repeatable learner actions and then plays the desktop's
 * part. An action starts a run, takes the way back to the chooser, or does something drawn by
 * weight, mostly in the window in front; settle then delivers posted events and deferred deletions
 * and activates the window a window manager would choose. The choices are drawn from random_, so
 * adding or reordering a draw changes what a seed does from there on. A message calls back into
 * whileMessageShown in the middle of an action, so members can change during a click or key press.
 */
#include "Monkey.h"

#include "GapKeyFile.h"
#include "GapTextActions.h"
#include "LearnerActions.h"
#include "ProgramRules.h"
#include "RandomInput.h"
#include "SentenceDrillActions.h"
#include "TestProgram.h"
#include "WordDrillActions.h"
#include "WordItemFile.h"
#include "ui/program/AboutWindow.h"
#include "ui/program/BackgroundWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/drills/SentenceDrillWindow.h"
#include "ui/drills/WordDrillWindow.h"
#include "ui/frame/ExerciseTable.h"
#include "ui/gaptexts/GapTextWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {

// The longest text a learner pastes.
constexpr int LongestPaste = 100'000;

// Gives the timer only while it runs. A null window, a missing timer and a stopped one all give
// null, so callers need a single test.
QTimer* timerOf(QWidget* window, const char* name)
{
    auto* timer = window ? window->findChild<QTimer*>(QString::fromLatin1(name)) : nullptr;
    return timer && timer->isActive() ? timer : nullptr;
}

// A null window counts as closed, so a getter's result can be passed in without a check.
bool isOpen(const QWidget* window)
{
    return window && !window->isHidden();
}

// A control a click does something with: a button, or a picture or label that reports clicks.
bool reactsToClicks(const QWidget* control)
{
    return qobject_cast<const QAbstractButton*>(control)
           || control->metaObject()->indexOfSignal("clicked()") >= 0;
}

// Buttons that leave the window: Close, the go-to buttons and "&End". A learner mostly stays.
bool leavesTheWindow(const QWidget* control)
{
    const QString name = control->objectName();
    const QString window = control->window()->objectName();
    return control->accessibleName().startsWith(u"Go to exercise")
           || (name == u"Command3" && window.startsWith(u"gyak"))
           || (name == u"Command1" && window == u"alap");
}

QString describe(const QWidget* control)
{
    return control->window()->objectName() + u'.' + control->objectName();
}

// Reads the key table of the window's exercise, and of the chosen person where the window has the
// list Karin. An empty table stops the test program, while a gap past the end of the table gives
// an empty string.
QString keyOfGap(const GapTextWindow* window, int gap)
{
    // A gap-text window runs one exercise; its number names the key table.
    const int exercise = GoToCaption(window->lessonExercise()).remove(u'&').toInt();
    QString person;
    if (const auto* list = window->findChild<QComboBox*>(QStringLiteral("Karin")))
        person = list->currentText();
    const QStringList keys = readGapKeys(exercise, person).keys;
    if (keys.isEmpty())
        qFatal("no key table for the gap text %s", qPrintable(window->objectName()));
    return keys.value(gap);
}

// Replaces what the box holds by the text, typed on an English keyboard, and presses Enter.
void retypeAndEnter(QLineEdit* box, const QString& text)
{
    retype(box, text);
    pressEnter(box);
}

} // namespace

Monkey::Monkey(quint32 seed)
    : random_(seed)
{
}

// Defined here because the header only declares TestProgram, and the unique_ptr needs the full
// type to delete it.
Monkey::~Monkey() = default;

void Monkey::note(const QString& what)
{
    // One action can have several steps, which then read as "paste 12 characters into ...; Enter".
    if (!lastAction_.isEmpty())
        lastAction_ += QStringLiteral("; ");
    lastAction_ += what;
}

// Gives 0 to count - 1, so count must be above zero: a list has to be known not to be empty before
// an index into it is picked.
int Monkey::pick(int count)
{
    return random_.bounded(count);
}

bool Monkey::chance(int percent)
{
    // The draw is 0 to 99, so chance(3) holds for 0, 1 and 2.
    return random_.bounded(100) < percent;
}

// Lists the windows in a fixed order, on which picks by index and ties in settle depend. The
// entries turn null when a window is deleted, so a list taken before an action can still be
// compared after it.
QList<QPointer<QWidget>> Monkey::openWindows() const
{
    QList<QPointer<QWidget>> windows;
    if (!lumex_)
        return windows;
    const Program& program = lumex_->program;
    for (QWidget* window : {static_cast<QWidget*>(program.about()),
                            static_cast<QWidget*>(program.background()),
                            static_cast<QWidget*>(program.chooser()),
                            static_cast<QWidget*>(program.exerciseWindow())}) {
        if (isOpen(window))
            windows.append(window);
    }
    return windows;
}

// Needs lumex_ to be set. Should both windows be open, the chooser wins.
QWidget* Monkey::mainWindow() const
{
    const Program& program = lumex_->program;
    if (isOpen(program.chooser()))
        return program.chooser();
    if (isOpen(program.exerciseWindow()))
        return program.exerciseWindow();
    return nullptr;
}

// Prefers the active window if it is one of the program's, then the chooser or exercise window,
// then the first other one open, which puts About ahead of the background. Gives null when nothing
// is open.
QWidget* Monkey::frontWindow() const
{
    QWidget* active = QApplication::activeWindow();
    if (active && openWindows().contains(active))
        return active;
    if (QWidget* main = mainWindow())
        return main;
    const QList<QPointer<QWidget>> open = openWindows();
    return open.isEmpty() ? nullptr : open.constFirst().data();
}

bool Monkey::splashUp() const
{
    return timerOf(lumex_->program.about(), "Timer1") != nullptr;
}

void Monkey::act()
{
    lastAction_.clear();
    // Taken before the action, so that settle can tell a window that has just opened from one that
    // was already there.
    const QList<QPointer<QWidget>> openBefore = openWindows();
    // Guarded, because the window asked for may be deleted while settle delivers events.
    QPointer<QWidget> asked;
    // The order matters: mainWindow and splashUp read lumex_ without a check, and actAtRandom
    // needs at least one open window. While the splash is up a missing main window is no reason to
    // take the way back.
    if (!lumex_ || lumex_->endedCount > 0 || openBefore.isEmpty())
        startRun();
    else if (!mainWindow() && !splashUp())
        takeWayBack();
    else
        asked = actAtRandom();
    settle(openBefore, asked);
    countWindows();
}

QWidget* Monkey::actAtRandom()
{
    QWidget* front = frontWindow();
    if (splashUp() && chance(50)) {
        letTimePass();
        return nullptr;
    }
    // Now and then the learner settles down to an exercise and answers one item after another.
    if (diligence_ > 0) {
        // The count goes down even when the window in front is no exercise. One time in ten the
        // learner still strays into the draw below.
        --diligence_;
        if (qobject_cast<ExerciseWindow*>(front) && chance(90)) {
            answerRight(front);
            return nullptr;
        }
    } else if (chance(1)) {
        // Gives 20 to 119 actions, started with a chance of 1 in 100 while no such spell is on.
        diligence_ = 20 + pick(100);
    }
    // One roll from 0 to 99 is tested against rising limits, so the distance to the limit before
    // is the chance in percent: 52 - 30 gives 22 for keys, 96 - 95 gives 1 for a close request.
    // Moving one limit also changes the share of the next branch.
    const int roll = pick(100);
    if (roll < 30)
        clickSomething(front);
    else if (roll < 52)
        pressKeys(front);
    else if (roll < 66)
        answerRight(front);
    else if (roll < 74)
        moveFocus(front);
    else if (roll < 80)
        paste(front);
    else if (roll < 86)
        return chooseMenuItem(front);
    else if (roll < 90)
        choosePerson(front);
    else if (roll < 95)
        return switchWindow();
    else if (roll < 96)
        requestClose();
    else
        letTimePass();
    return nullptr;
}

void Monkey::startRun()
{
    // The old run goes first, along with its windows that wait for deletion: brokenRule looks at
    // the application's top-level widgets and would count leftovers against the new run.
    lumex_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    lumex_ = std::make_unique<TestProgram>(random_.generate());
    // Set before start, so that a message shown during the start already reaches the monkey.
    lumex_->feedback.whileShown = [this](const RecordingFeedback::Event& message) {
        whileMessageShown(message);
    };
    mainWindowCloseRequested_ = false;
    lumex_->program.start();
    ++tally_.runs;
    note(QStringLiteral("start Lumex"));
}

void Monkey::takeWayBack()
{
    // From here on a missing main window is no longer excused: if the way back opens none,
    // brokenRule reports it.
    mainWindowCloseRequested_ = false;
    ++tally_.wayBack;
    if (!isOpen(lumex_->program.background())) {
        // With the background gone as well nothing leads back: the learner starts Lumex again.
        startRun();
        return;
    }
    note(QStringLiteral("way back to the chooser"));
    lumex_->program.openChooser(nullptr);
}

void Monkey::settle(const QList<QPointer<QWidget>>& openBefore, const QPointer<QWidget>& asked)
{
    // The general call comes first, as handling its events can schedule more deletions. Deferred
    // deletions are then asked for by type, because outside an event loop a general call may leave
    // them waiting.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!lumex_)
        return;
    const QList<QPointer<QWidget>> open = openWindows();
    QWidget* main = mainWindow();
    // The lowest rank wins: the main window, then About, then the rest, such as the background.
    const auto rank = [main](QWidget* window) {
        return window == main ? 0 : qobject_cast<AboutWindow*>(window) ? 1 : 2;
    };
    // The window manager gives the focus to a window that asked for it, else to one that has just
    // opened; when the active window has gone, to the one below it.
    QWidget* wanted = open.contains(asked) ? asked : nullptr;
    // Strictly less, so between windows of equal rank the first in the order of openWindows stays.
    const auto better = [&](QWidget* window) { return !wanted || rank(window) < rank(wanted); };
    for (QWidget* window : open) {
        if (!asked && !openBefore.contains(window) && better(window))
            wanted = window;
    }
    QWidget* active = QApplication::activeWindow();
    // Reached without a request or a new window to activate. If About was active and has gone
    // while the chooser and the background are open, ranks 0 and 2 choose the chooser.
    if (!wanted && !open.contains(active)) {
        for (QWidget* window : open) {
            if (better(window))
                wanted = window;
        }
    }
    if (wanted && wanted != active)
        QApplication::setActiveWindow(wanted);
}

void Monkey::countWindows()
{
    if (!lumex_)
        return;
    // The record only grows; what it holds has been counted while each message was up.
    lumex_->feedback.take();
    if (QWidget* main = mainWindow())
        tally_.windowsSeen.insert(main->objectName());
}

QString Monkey::brokenRule() const
{
    // The :: picks the free function from ProgramRules.h; without it the name would mean this
    // member. Before the first run there is nothing to break.
    return lumex_ ? ::brokenRule(*lumex_, mainWindowCloseRequested_) : QString();
}

void Monkey::whileMessageShown(const RecordingFeedback::Event& message)
{
    ++tally_.messages;
    // The text tells an accomplished set or gap text from other messages. The owner may be null,
    // and the message is then counted under an empty name.
    if (message.text == lumex_->program.values().MsgDone) {
        const QPointer<QWidget> owner = lumex_->feedback.owners.constLast();
        ++tally_.accomplished[owner ? owner->objectName() : QString()];
    }
    // Only time and close requests reach a program while its modal message is up.
    if (inMessage_ || !chance(15))
        return;
    // Holds while the nested action runs, so a message raised by it is counted but starts no
    // further action.
    inMessage_ = true;
    ++tally_.nestedActions;
    note(QStringLiteral("while the message is up:"));
    if (chance(50))
        letTimePass();
    else
        requestClose();
    inMessage_ = false;
}

void Monkey::clickSomething(QWidget* window)
{
    QList<QWidget*> controls;
    QList<int> weights;
    int total = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!reactsToClicks(control) || !control->isVisible() || !control->isEnabled())
            continue;
        controls.append(control);
        weights.append(leavesTheWindow(control) ? 1 : 30);
        total += weights.constLast();
    }
    if (controls.isEmpty()) {
        note(QStringLiteral("nothing to click in ") + window->objectName());
        return;
    }
    // Walks along the weights until the roll falls inside one. With weights 30, 30 and 1 the total
    // is 61; a roll of 60 drops to 30, then to 0, and lands on the third control. As the roll is
    // below the total, the index stays in range.
    int roll = pick(total);
    qsizetype chosen = 0;
    while (roll >= weights.at(chosen))
        roll -= weights.at(chosen++);
    QWidget* control = controls.at(chosen);
    // Written before the click, which may close the window whose names describe reads.
    note(QStringLiteral("click ") + describe(control));
    QTest::mouseClick(control, Qt::LeftButton);
}

void Monkey::pressKeys(QWidget* window)
{
    const int keys = 1 + pick(6);
    QString pressed;
    for (int each = 0; each < keys; ++each) {
        // Asked again for each key and compared before isOpen reads the window, so the pointer is
        // used only while it is still the one in front.
        QWidget* front = frontWindow();
        // The window closed under the learner's fingers, or another came in front.
        if (front != window || !isOpen(window))
            break;
        // Where no control has the focus, the window itself gets the key.
        QWidget* control = window->focusWidget() ? window->focusWidget() : window;
        pressed += (pressed.isEmpty() ? QString() : QStringLiteral(" "))
                   + pressRandomKey(control, random_) + QStringLiteral(" in ") + describe(control);
    }
    note(QStringLiteral("keys ") + pressed);
}

// Takes the next right step in the exercise in front. A drill or text that is not running is only
// started, and its first answer comes with a later call; a running one gets one answer. A window
// that is no exercise gets random keys instead.
void Monkey::answerRight(QWidget* window)
{
    auto* exercise = qobject_cast<ExerciseWindow*>(window);
    if (!exercise) {
        pressKeys(window);
        return;
    }
    auto* start = exercise->findChild<QAbstractButton*>(QStringLiteral("Command1"));
    if (auto* words = qobject_cast<WordDrillWindow*>(exercise)) {
        // Static, so the file is read once and not for every answer.
        static const QList<WordItemRow> rows = readWordItems();
        if (words->drill().phase() != DrillRun::Phase::Running) {
            note(QStringLiteral("start ") + window->objectName());
            click(start);
            return;
        }
        const QString shown = words->drill().shownText();
        const QString answer = wordAnswer(rows, words->drill().exerciseVariant(), shown);
        note(QStringLiteral("answer %1 in gyak1").arg(answer));
        // A word the learner has typed over is typed afresh first.
        auto* wordBox = widget<QLineEdit>(words, "Text1");
        if (wordBox->text() != shown) {
            wordBox->setFocus(Qt::MouseFocusReason);
            retype(wordBox, shown);
        }
        typeAnswer(words, answer);
        return;
    }
    if (auto* sentences = qobject_cast<SentenceDrillWindow*>(exercise)) {
        if (sentences->drill().phase() != DrillRun::Phase::Running) {
            note(QStringLiteral("start ") + window->objectName());
            click(start);
            return;
        }
        const QString key = keyOnScreen(sentences);
        note(QStringLiteral("answer %1 in gyak4").arg(key));
        retypeAndEnter(widget<QLineEdit>(sentences, "Text2"), key);
        return;
    }
    auto* text = qobject_cast<GapTextWindow*>(exercise);
    if (!text)
        return;
    if (text->gaps().phase() != GapText::Phase::Running) {
        note(QStringLiteral("start ") + window->objectName());
        click(start);
        return;
    }
    int gap = focusedGap(text);
    // The answer goes where the focus is, so gaps need not be filled in order. The current gap is
    // clicked only when no gap has the focus.
    if (gap < 0) {
        gap = text->gaps().CurrentGap();
        QTest::mouseClick(text->gapBox(gap), Qt::LeftButton);
    }
    const QString key = keyOfGap(text, gap);
    note(QStringLiteral("answer %1 in %2 gap %3").arg(key, window->objectName()).arg(gap));
    QLineEdit* box = text->gapBox(gap);
    // Enter waits until both boxes hold their text: gap 15 gets its key first, then Text2 is
    // retyped and takes the Enter.
    if (window->objectName() == u"gyak2" && gap == 15) {
        // Before the plural k the a of "nem drága" lengthens, in the box before the gap.
        retype(box, key);
        QTest::keyClick(box, Qt::Key_Tab);
        retypeAndEnter(widget<QLineEdit>(window, "Text2"), QStringLiteral("nem drágá"));
        return;
    }
    retypeAndEnter(box, key);
}

void Monkey::moveFocus(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // StrongFocus and WheelFocus contain the ClickFocus bit, while TabFocus alone does not. A
        // control with a focus proxy is passed over below, since it would hand the focus on to
        // another one.
        const bool takesClicks = control->focusPolicy() & Qt::ClickFocus;
        if (control->isVisible() && control->isEnabled() && takesClicks && !control->focusProxy())
            controls.append(control);
    }
    if (controls.isEmpty()) {
        note(QStringLiteral("no control takes the focus in ") + window->objectName());
        return;
    }
    QWidget* control = controls.at(pick(int(controls.size())));
    note(QStringLiteral("focus to ") + describe(control));
    // A click into a text puts the caret there; buttons and lists are reached by Tab.
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control))
        QTest::mouseClick(control, Qt::LeftButton, {},
                          QPoint(pick(control->width()), pick(control->height())));
    else
        control->setFocus(Qt::TabFocusReason);
}

void Monkey::paste(QWidget* window)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
            boxes.append(box);
    }
    auto* focused = qobject_cast<QLineEdit*>(window->focusWidget());
    // Half the time the paste goes to the box with the focus; otherwise any box can get it, that
    // one included.
    if (focused && boxes.contains(focused) && chance(50))
        boxes = {focused};
    if (boxes.isEmpty()) {
        note(QStringLiteral("nothing to paste into in ") + window->objectName());
        return;
    }
    QLineEdit* box = boxes.at(pick(int(boxes.size())));
    const bool longText = chance(3);
    // A long paste has 1000 to 100,000 characters, since the pick gives 0 to 99,000. A short one
    // has 0 to 79, so an empty paste occurs too.
    const int length = longText ? 1000 + pick(LongestPaste - 1000 + 1) : pick(80);
    tally_.longPastes += longText;
    const QString text = randomPasteText(random_, length);
    note(QStringLiteral("paste %1 characters into %2").arg(length).arg(describe(box)));
    box->setFocus(Qt::MouseFocusReason);
    // setText replaces all the box holds, while insert replaces the selection or goes in at the
    // caret.
    if (chance(50))
        box->setText(text);
    else
        box->insert(text);
    // Enter can raise a message and, with it, a nested close request, so the box is looked at
    // again only through this pointer.
    const QPointer<QLineEdit> pastedInto = box;
    if (longText || chance(40)) {
        note(QStringLiteral("Enter"));
        pressEnter(box);
    }
    // The learner sees the mistake and empties the box: typing on in a box of thousands of
    // characters is possible but slow.
    if (longText && pastedInto && pastedInto->isVisible() && pastedInto->text().size() > 1000) {
        note(QStringLiteral("empty it"));
        retype(pastedInto, {});
    }
}

QWidget* Monkey::chooseMenuItem(QWidget* window)
{
    QList<QAction*> items;
    for (QAction* action : window->findChildren<QAction*>()) {
        // Entries that open a submenu are left out, as triggering them chooses nothing.
        if (action->objectName().startsWith(u"mnu") && !action->menu())
            items.append(action);
    }
    if (items.isEmpty()) {
        note(QStringLiteral("no menu in ") + window->objectName());
        return nullptr;
    }
    QAction* item = items.at(pick(int(items.size())));
    note(QStringLiteral("menu ") + window->objectName() + u'.' + item->objectName());
    item->trigger();
    // About comes forward and takes the focus, also when it was open already.
    const bool about = item->objectName().compare(u"mnuAbout", Qt::CaseInsensitive) == 0;
    return about && lumex_ ? lumex_->program.about() : nullptr;
}

void Monkey::choosePerson(QWidget* window)
{
    auto* list = window->findChild<QComboBox*>(QStringLiteral("Karin"));
    if (!list || !list->isVisible()) {
        pressKeys(window);
        return;
    }
    static const Qt::Key Keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End,
                                   Qt::Key_PageDown, Qt::Key_M};
    const Qt::Key key = Keys[pick(int(std::size(Keys)))];
    // The key is noted in hexadecimal: Key_M appears as 4d.
    note(QStringLiteral("person list key %1").arg(int(key), 0, 16));
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, key);
}

QWidget* Monkey::switchWindow()
{
    const QList<QPointer<QWidget>> open = openWindows();
    QWidget* window = open.at(pick(int(open.size())));
    note(QStringLiteral("switch to ") + window->objectName());
    // Raising changes only the stacking. The focus moves when settle activates the window returned
    // here.
    window->raise();
    return window;
}

void Monkey::requestClose()
{
    const QList<QPointer<QWidget>> open = openWindows();
    if (open.isEmpty())
        return;
    QWidget* window = open.at(pick(int(open.size())));
    // Recorded before the close, after which mainWindow no longer finds the window. brokenRule
    // then accepts that neither the chooser nor an exercise is open.
    if (window == mainWindow())
        mainWindowCloseRequested_ = true;
    note(QStringLiteral("close request to ") + window->objectName());
    window->close();
}

void Monkey::letTimePass()
{
    QWidget* about = lumex_->program.about();
    // The splash timer goes before the emblem timer, and one call fires at most one of them.
    if (QTimer* splash = timerOf(about, "Timer1")) {
        note(QStringLiteral("the splash time is up"));
        fireTimer(splash);
    } else if (QTimer* emblem = timerOf(about, "Timer2")) {
        note(QStringLiteral("the emblem turns"));
        fireTimer(emblem);
    } else {
        note(QStringLiteral("time passes"));
    }
}
