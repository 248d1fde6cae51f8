/*
 * Drives the word drill window through its real widgets, found by object name, and checks what a
 * learner would see: captions, enabled buttons, focus, the history box and the messages. Each test
 * builds its own TestProgram, opens an exercise from it, starts the set with Command1 and then
 * answers item by item. Beeps and warnings are recorded as events in lumex.feedback, and take()
 * hands them over and empties the list. A test therefore has to take the events it expects before
 * it can check that a later step stays silent.
 */
#include "LearnerActions.h"
#include "LessonMessages.h"
#include "TestProgram.h"
#include "WordDrillActions.h"
#include "ui/program/ChooserWindow.h"
#include "ui/drills/WordDrillWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using Kind = RecordingFeedback::Kind;
using Event = RecordingFeedback::Event;

namespace {

// Spelled out here word for word, so a change to the wording the window shows fails the tests that
// compare it.
const QString MsgWrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the "
                                        "spelling too.");
// The common start of the window titles. A suffix with its own leading space is added to it, so "
// 3/b." gives "  Lumex!  ---  6. lecke 3/b.", and the two spaces in front count in the comparison.
const QString Title = QStringLiteral("  Lumex!  ---  6. lecke");

// The history is one running line: a right answer adds "answer; ", and an answer that came after a
// wrong attempt adds "answer*; ".
QString history(WordDrillWindow* window)
{
    return widget<QPlainTextEdit>(window, "Text3")->toPlainText();
}

// Text1 can be edited by the learner, so this returns the word as it stands now, including a stem
// that has been changed.
QString wordOnScreen(WordDrillWindow* window)
{
    return widget<QLineEdit>(window, "Text1")->text();
}

} // namespace

// The word drill window driven as a learner drives it: key presses, Enter, button clicks.
class WordDrillWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row it added.
    void opensReadyWithTheChosenExercise_data();
    void opensReadyWithTheChosenExercise();
    void wholeStandardSetOf3bTypedKeyByKey();
    void retriedItemIsStarredAndNotCounted();
    void fotelIsRightBothWays_data();
    void fotelIsRightBothWays();
    void stemChangeIsTypedInTheWordBox();
    void marksStandBesideTheirWords();
    void solutionShowsTheAnswerAndChangesNothing();
    void setSizes_data();
    void setSizes();
    void variantSwitchInTheMiddleOfASet();
    void plusThenRestartKeepsTheExtendedSet();
    void keyboardOnlyPath();
    void startKeepsWhatTheSuffixBoxHolds_data();
    void startKeepsWhatTheSuffixBoxHolds();
    void badInputIsAWrongAnswer_data();
    void badInputIsAWrongAnswer();
};

void WordDrillWindowTest::initTestCase()
{
    // Windows come and go with each test. By default Qt asks the application to quit when the last
    // visible one closes, which could cut short event handling in a later test.
    QApplication::setQuitOnLastWindowClosed(false);
}

void WordDrillWindowTest::opensReadyWithTheChosenExercise_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("suffix");
    // The window disables the button of the exercise it already shows, so each row names the one
    // button expected to be off. An empty hint in a row means that the hint label is hidden.
    QTest::addColumn<QString>("disabledButton");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("hint");
    QTest::newRow("1a") << Exercise::Ex1a << " 1/a." << "Command10"
                        << "1/a. Put in the correct plural suffixes:" << "";
    QTest::newRow("1b") << Exercise::Ex1b << " 1/b." << "Command5"
                        << "1/b. Put in the correct plural suffixes:" << "";
    QTest::newRow("3a") << Exercise::Ex3a << " 3/a." << "Command6"
                        << "3/a. Put in the correct suffixes:" << "-ból/-ből";
    QTest::newRow("3b") << Exercise::Ex3b << " 3/b." << "Command7"
                        << "3/b. Put in the correct suffixes:" << "-ról/-ről";
}

void WordDrillWindowTest::opensReadyWithTheChosenExercise()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, suffix);
    QFETCH(QString, disabledButton);
    QFETCH(QString, heading);
    QFETCH(QString, hint);
    TestProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    WordDrillWindow* window = lumex.openWordDrill(exercise);
    QVERIFY(window && window->isVisible());
    // Opening the drill replaces the chooser on screen.
    QVERIFY(!chooser->isVisible());
    QCOMPARE(window->windowTitle(), Title + suffix);
    QCOMPARE(widget<QLabel>(window, "Label2")->text(), heading);
    auto* hintLabel = widget<QLabel>(window, "Label3");
    // The plural exercises have no hint, so the label's text is compared only where the label
    // should be visible.
    QCOMPARE(hintLabel->isVisible(), !hint.isEmpty());
    if (!hint.isEmpty())
        QCOMPARE(hintLabel->text(), hint);
    // The comparison with the QString is by content, not by pointer. In the 3a row it is false
    // only for Command6, so that button must be disabled and the other three enabled.
    for (const char* name : {"Command10", "Command5", "Command6", "Command7"})
        QCOMPARE(widget<QPushButton>(window, name)->isEnabled(), name != disabledButton);
    QCOMPARE(widget<QPushButton>(window, "Command1")->text(), QStringLiteral("&Start"));
    // Before the set starts there is nothing to check or solve, so Command2 and Command4 are off.
    // Command9 is still offered, and the focus is on Command1 so that Enter can begin.
    QVERIFY(!widget<QPushButton>(window, "Command2")->isEnabled());
    QVERIFY(!widget<QPushButton>(window, "Command4")->isEnabled());
    QVERIFY(widget<QPushButton>(window, "Command9")->isVisible());
    QCOMPARE(window->focusWidget(), widget<QWidget>(window, "Command1"));
}

// Goes through the ten items of 3/b and checks the window before, during and after the set. The
// history is rebuilt alongside in expectedHistory and compared after each answer, so a wrong entry
// is caught at the item that caused it.
void WordDrillWindowTest::wholeStandardSetOf3bTypedKeyByKey()
{
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex3b);
    click(window, "Command1");
    // Start hands the focus to the suffix box, swaps which of Command1 and Command2 is enabled,
    // and locks Command9 while the set runs.
    QCOMPARE(window->focusWidget(), widget<QWidget>(window, "Text2"));
    QVERIFY(widget<QPushButton>(window, "Command2")->isEnabled());
    QVERIFY(!widget<QPushButton>(window, "Command1")->isEnabled());
    QVERIFY(!widget<QPushButton>(window, "Command9")->isEnabled());

    // While MsgDone is up the set still looks as it ran: Restart comes after the message.
    bool nextEnabledUnderMessage = false;
    // Both flags begin at the opposite of what is expected below, so the checks fail if the hook
    // never runs.
    bool startEnabledUnderMessage = true;
    QString historyUnderMessage;
    // Reads the live widgets at the moment a message is up. A second message would overwrite the
    // values, but the check for exactly one event below ties them to MsgDone.
    lumex.feedback.whileShown = [&](const Event&) {
        nextEnabledUnderMessage = widget<QPushButton>(window, "Command2")->isEnabled();
        startEnabledUnderMessage = widget<QPushButton>(window, "Command1")->isEnabled();
        historyUnderMessage = history(window);
    };

    QString expectedHistory;
    QSet<QString> words;
    for (int item = 0; item < 10; ++item) {
        // Checked before each item, so the finishing message can only have come from the tenth
        // answer.
        QVERIFY(lumex.feedback.events.isEmpty());
        const QString word = wordOnScreen(window);
        // Within one standard set of this exercise no word may come up twice.
        QVERIFY2(!words.contains(word), qPrintable(word));
        words.insert(word);
        // Must be read before typing, because a right answer moves the window on to the next word.
        const QString answer = answerOnScreen(window);
        QVERIFY2(answer.endsWith(QStringLiteral("ról")) || answer.endsWith(QStringLiteral("ről")),
                 qPrintable(answer));
        typeAnswer(window, answer);
        expectedHistory += answer + QStringLiteral("; ");
        QCOMPARE(history(window), expectedHistory);
    }
    // Exactly one event for the whole set: no beep, and one warning that carries the window's own
    // title.
    QCOMPARE(lumex.feedback.take(), (QList<Event>{{Kind::Warning, MsgDone, Title + " 3/b."}}));
    QVERIFY(nextEnabledUnderMessage);
    QVERIFY(!startEnabledUnderMessage);
    QCOMPARE(historyUnderMessage, expectedHistory);
    QCOMPARE(words.size(), 10);
    // After the message the same button serves as Restart and takes the focus, the answer buttons
    // go off, Command9 is free again, and the word and its mark are cleared.
    auto* start = widget<QPushButton>(window, "Command1");
    QCOMPARE(start->text(), QStringLiteral("&Restart"));
    QVERIFY(start->isEnabled());
    QCOMPARE(window->focusWidget(), start);
    QVERIFY(!widget<QPushButton>(window, "Command2")->isEnabled());
    QVERIFY(!widget<QPushButton>(window, "Command4")->isEnabled());
    QVERIFY(widget<QPushButton>(window, "Command9")->isEnabled());
    QCOMPARE(wordOnScreen(window), QString());
    QCOMPARE(widget<QLabel>(window, "Label1")->text(), QString());
}

// A wrong attempt does not use up an item. The standard set of 1/b has 20 items; one is answered
// at the second attempt, and 20 first-attempt answers are still needed after it.
void WordDrillWindowTest::retriedItemIsStarredAndNotCounted()
{
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex1b);
    click(window, "Command1");
    const QString word = wordOnScreen(window);
    const QString answer = answerOnScreen(window);

    // The suffix box alone is filled with a wrong ending; the word box keeps the word as given.
    auto* suffixBox = widget<QLineEdit>(window, "Text2");
    QTest::keyClicks(suffixBox, QStringLiteral("xyz"));
    pressEnter(suffixBox);
    // A wrong answer gives two events in this order: a beep, which has neither text nor title, and
    // then the warning.
    QCOMPARE(lumex.feedback.take(),
             (QList<Event>{{Kind::Beep, {}, {}}, {Kind::Warning, MsgWrong, Title + " 1/b."}}));
    // The item stays on screen with what was typed, and the focus stays where it was.
    QCOMPARE(wordOnScreen(window), word);
    QCOMPARE(suffixBox->text(), QStringLiteral("xyz"));
    QCOMPARE(window->focusWidget(), suffixBox);

    // The wrong text is still in the box, so without clearing it the right suffix would be typed
    // on to the end of "xyz".
    suffixBox->clear();
    typeAnswer(window, answer);
    QVERIFY(lumex.feedback.events.isEmpty());
    // The star marks an answer that was right only after a wrong attempt.
    QCOMPARE(history(window), answer + QStringLiteral("*; "));

    // All twenty items still need a first-attempt answer.
    QCOMPARE(answerToTheEnd(window, 40), 20);
    QCOMPARE(window->drill().phase(), WordDrill::Phase::Finished);
    // One starred entry and 20 plain ones make 21.
    QCOMPARE(history(window).count(QStringLiteral("; ")), 21);
    // The warning for the wrong answer was taken out above, so the one counted here came while
    // finishing the set.
    QCOMPARE(lumex.feedback.count(Kind::Warning), 1);
}

void WordDrillWindowTest::fotelIsRightBothWays_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("fotelok") << "ok";
    QTest::newRow("fotelek") << "ek";
}

// Two plurals of fotel are accepted. The solution message names both, and the history shows the
// same form whichever was typed.
void WordDrillWindowTest::fotelIsRightBothWays()
{
    QFETCH(QString, suffix);
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex1a);
    // Pressed before Start, Command9 chooses the extended set, which for 1/a has 135 items instead
    // of 33.
    click(window, "Command9");
    click(window, "Command1");
    QVERIFY(answerUntilShown(window, QStringLiteral("fotel")));
    QCOMPARE(widget<QLabel>(window, "Label1")->text(), QStringLiteral("?"));
    click(window, "Command4");
    QCOMPARE(lumex.feedback.take(),
             (QList<Event>{{Kind::Warning, "The correct solution is: fotelok / fotelek",
                            Title + " 1/a."}}));
    // The items answered on the way to fotel are already in the history, so only what is added
    // after them is compared.
    const QString before = history(window);
    auto* suffixBox = widget<QLineEdit>(window, "Text2");
    QTest::keyClicks(suffixBox, suffix);
    pressEnter(suffixBox);
    QVERIFY(lumex.feedback.events.isEmpty());
    // Typing "ek" also enters "fotelok", the first of the two forms. There is no star, since
    // looking at the solution does not count as a wrong attempt.
    QCOMPARE(history(window), before + QStringLiteral("fotelok; "));
}

// The answer is made of both boxes, word and suffix. With kanál the suffix "ak" alone gives
// "kanálak", which is wrong; the stem must be shortened to "kanal" to give "kanalak".
void WordDrillWindowTest::stemChangeIsTypedInTheWordBox()
{
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex1a);
    click(window, "Command1");
    QVERIFY(answerUntilShown(window, QStringLiteral("kanál")));
    QCOMPARE(widget<QLabel>(window, "Label1")->text(), QStringLiteral("!!"));
    auto* wordBox = widget<QLineEdit>(window, "Text1");
    auto* suffixBox = widget<QLineEdit>(window, "Text2");

    QTest::keyClicks(suffixBox, QStringLiteral("ak"));
    pressEnter(suffixBox);
    QCOMPARE(lumex.feedback.count(Kind::Beep), 1);
    // Empties the list, so that the check after the corrected answer sees only new events.
    lumex.feedback.take();

    // Into the word box: the caret waits at the end, where the stem changes.
    QTest::keyClick(suffixBox, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(window->focusWidget(), wordBox);
    // Tabbing into a line edit normally selects its text, and then the first Backspace would
    // delete the whole word. Here two Backspaces must remove just "ál".
    QCOMPARE(wordBox->cursorPosition(), wordBox->text().size());
    QVERIFY(!wordBox->hasSelectedText());
    QTest::keyClick(wordBox, Qt::Key_Backspace);
    QTest::keyClick(wordBox, Qt::Key_Backspace);
    QTest::keyClicks(wordBox, QStringLiteral("al"));
    QCOMPARE(wordBox->text(), QStringLiteral("kanal"));
    // Enter in the word box judges the answer as well. The suffix box still holds "ak" from the
    // first attempt, so nothing is retyped there.
    pressEnter(wordBox);
    QVERIFY(lumex.feedback.events.isEmpty());
    QVERIFY(history(window).endsWith(QStringLiteral("kanalak*; ")));
}

// Collects the mark shown beside each word of the extended 1/b set, then looks up a few words
// whose marks are known.
void WordDrillWindowTest::marksStandBesideTheirWords()
{
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex1b);
    click(window, "Command9");
    click(window, "Command1");
    QMap<QString, QString> marks;
    // The bound of 51 is the size of the set, so a drill that never leaves Running fails a check
    // instead of looping for ever.
    for (int answered = 0; answered < 51 && window->drill().phase() == WordDrill::Phase::Running;
         ++answered) {
        // The mark is read before the answer is typed, while it still belongs to this word. Keyed
        // by word, an item that comes up again overwrites its earlier entry.
        marks.insert(wordOnScreen(window), widget<QLabel>(window, "Label1")->text());
        typeAnswer(window, answerOnScreen(window));
    }
    QCOMPARE(marks.value(QStringLiteral("nagy")), QStringLiteral("!!"));
    QCOMPARE(marks.value(QStringLiteral("hosszú")), QStringLiteral("!"));
    QCOMPARE(marks.value(QStringLiteral("külföldi")), QStringLiteral("!"));
    QCOMPARE(marks.value(QStringLiteral("alacsony")), QString());
    QCOMPARE(marks.size(), 49); // 51 items, two words stand twice
}

void WordDrillWindowTest::solutionShowsTheAnswerAndChangesNothing()
{
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex3a);
    click(window, "Command1");
    const QString answer = answerOnScreen(window);
    click(window, "Command4");
    QCOMPARE(lumex.feedback.take(),
             (QList<Event>{{Kind::Warning, "The correct solution is: " + answer, Title + " 3/a."}}));
    // The item is still open after the solution was shown, and it enters the history without a
    // star.
    typeAnswer(window, answer);
    QCOMPARE(history(window), answer + QStringLiteral("; "));
}

// The number of right answers that completes each exercise, in the standard set and in the
// extended one. These figures have to change together with the word lists.
void WordDrillWindowTest::setSizes_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<int>("size");
    QTest::newRow("1a standard") << Exercise::Ex1a << false << 33;
    QTest::newRow("1a extended") << Exercise::Ex1a << true << 135;
    QTest::newRow("1b standard") << Exercise::Ex1b << false << 20;
    QTest::newRow("1b extended") << Exercise::Ex1b << true << 51;
    QTest::newRow("3a standard") << Exercise::Ex3a << false << 15;
    QTest::newRow("3a extended") << Exercise::Ex3a << true << 52;
    QTest::newRow("3b standard") << Exercise::Ex3b << false << 10;
    QTest::newRow("3b extended") << Exercise::Ex3b << true << 19;
}

void WordDrillWindowTest::setSizes()
{
    QFETCH(Exercise, exercise);
    QFETCH(bool, extended);
    QFETCH(int, size);
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(exercise);
    if (extended)
        click(window, "Command9");
    click(window, "Command1");
    int answered = 0;
    // Stops at the first message. The bound lets one answer more than size through, so a set that
    // is too long shows up as a wrong count: for size 10 the loop would end with answered at 11.
    while (lumex.feedback.events.isEmpty() && answered <= size) {
        typeAnswer(window, answerOnScreen(window));
        ++answered;
    }
    QCOMPARE(answered, size);
    // value(0) gives an empty event when nothing was recorded, so a missing message fails the
    // comparison rather than reading past the list.
    QCOMPARE(lumex.feedback.take().value(0).text, MsgDone);
}

// Leaves 1/a with one right answer in the history and one wrong answer still in the box, then
// switches exercise. Nothing of the old set may survive, neither on screen nor in how the next
// answer is judged.
void WordDrillWindowTest::variantSwitchInTheMiddleOfASet()
{
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex1a);
    click(window, "Command1");
    typeAnswer(window, answerOnScreen(window));
    QTest::keyClicks(widget<QLineEdit>(window, "Text2"), QStringLiteral("zz"));
    pressEnter(widget<QLineEdit>(window, "Text2"));
    // Drops the beep and the warning for "zz", which are not what is tested here.
    lumex.feedback.take();

    click(window, "Command6"); // 3a
    // The choice is also kept in the program's shared values, where 3/a is stored as 2.
    QCOMPARE(lumex.program.values().ExerciseVariant, 2);
    QCOMPARE(window->windowTitle(), Title + " 3/a.");
    // This heading has two spaces before "suffixes", while the one checked when the window opens
    // on 3/a has one. The comparison is exact, so the two texts are held separately.
    QCOMPARE(widget<QLabel>(window, "Label2")->text(),
             QStringLiteral("3/a. Put in the correct  suffixes:"));
    QCOMPARE(widget<QLabel>(window, "Label3")->text(), QStringLiteral("-ból/-ből"));
    QVERIFY(widget<QLabel>(window, "Label3")->isVisible());
    QVERIFY(!widget<QPushButton>(window, "Command6")->isEnabled());
    QVERIFY(widget<QPushButton>(window, "Command10")->isEnabled());
    // The history, the word, the typed "zz" and the mark are all cleared, and the buttons return
    // to their state before Start.
    QCOMPARE(history(window), QString());
    QCOMPARE(wordOnScreen(window), QString());
    QCOMPARE(widget<QLineEdit>(window, "Text2")->text(), QString());
    QCOMPARE(widget<QLabel>(window, "Label1")->text(), QString());
    QVERIFY(!widget<QPushButton>(window, "Command2")->isEnabled());
    QVERIFY(!widget<QPushButton>(window, "Command4")->isEnabled());
    QVERIFY(widget<QPushButton>(window, "Command9")->isEnabled());
    QCOMPARE(widget<QPushButton>(window, "Command1")->text(), QStringLiteral("&Start"));

    // The new set begins only with Start; the abandoned wrong answer leaves no trace.
    click(window, "Command1");
    const QString answer = answerOnScreen(window);
    QVERIFY(answer.endsWith(QStringLiteral("ból")) || answer.endsWith(QStringLiteral("ből")));
    typeAnswer(window, answer);
    // A star here would mean that the wrong attempt from 1/a had been carried over to the first
    // item of 3/a.
    QCOMPARE(history(window), answer + QStringLiteral("; "));

    click(window, "Command5"); // 1b hides the place-suffix hint again
    QVERIFY(!widget<QLabel>(window, "Label3")->isVisible());
    QCOMPARE(window->windowTitle(), Title + " 1/b.");
    // The title in the shared values has to follow the window title at each switch.
    QCOMPARE(lumex.program.values().Title, Title + " 1/b.");
}

void WordDrillWindowTest::plusThenRestartKeepsTheExtendedSet()
{
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex3b);
    click(window, "Command1");
    QCOMPARE(answerToTheEnd(window, 20), 10);
    lumex.feedback.take();

    // Used after a finished set, Command9 hides itself and Label5, clears the history and turns
    // Restart back into Start.
    click(window, "Command9");
    QVERIFY(!widget<QPushButton>(window, "Command9")->isVisible());
    QVERIFY(!widget<QLabel>(window, "Label5")->isVisible());
    QCOMPARE(history(window), QString());
    QCOMPARE(widget<QPushButton>(window, "Command1")->text(), QStringLiteral("&Start"));
    QCOMPARE(window->focusWidget(), widget<QWidget>(window, "Command1"));

    // The first round begins with Start and the second with Restart. Both must run 19 items, so
    // Restart may not fall back to the standard 10.
    for (int round = 0; round < 2; ++round) {
        click(window, "Command1");
        QCOMPARE(answerToTheEnd(window, 38), 19);
        QCOMPARE(lumex.feedback.take().size(), 1);
        QCOMPARE(widget<QPushButton>(window, "Command1")->text(), QStringLiteral("&Restart"));
        QVERIFY(!widget<QPushButton>(window, "Command9")->isVisible());
    }
}

// Runs two sets with keys alone. The key presses go to whatever has the focus, so the test fails
// if the window ever leaves it on the wrong widget.
void WordDrillWindowTest::keyboardOnlyPath()
{
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex3b);
    for (int round = 0; round < 2; ++round) {
        // Read afresh each round, because the end of the first set has to bring the focus back to
        // Command1.
        QWidget* focused = window->focusWidget();
        QCOMPARE(focused, widget<QWidget>(window, "Command1"));
        pressEnter(focused); // Start, then Restart
        QCOMPARE(window->drill().phase(), WordDrill::Phase::Running);
        // The caption reads as it did when the set began.
        QCOMPARE(widget<QPushButton>(window, "Command1")->text(),
                 round == 0 ? QStringLiteral("&Start") : QStringLiteral("&Restart"));
        for (int answered = 0;
             answered < 20 && window->drill().phase() == WordDrill::Phase::Running; ++answered) {
            // After each right answer the focus must be in the suffix box again, ready for the
            // next word.
            QCOMPARE(window->focusWidget(), widget<QWidget>(window, "Text2"));
            typeAnswer(window, answerOnScreen(window));
        }
        // Taking the events here also gives the second round an empty list, so its own message is
        // the one checked.
        QCOMPARE(lumex.feedback.take().value(0).text, MsgDone);
    }
}

void WordDrillWindowTest::startKeepsWhatTheSuffixBoxHolds_data()
{
    // The seed decides the first word, and with it whether "ról" finishes it right.
    QTest::addColumn<quint32>("seed");
    // The seeds are written with a u because the type of each value must match the quint32 column.
    QTest::addColumn<bool>("right");
    QTest::newRow("Magyarország: ról is right") << 9u << true;
    QTest::newRow("Buda: ról is wrong") << 6u << false;
}

void WordDrillWindowTest::startKeepsWhatTheSuffixBoxHolds()
{
    QFETCH(quint32, seed);
    QFETCH(bool, right);
    TestProgram lumex(seed);
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex3b);
    auto* suffixBox = widget<QLineEdit>(window, "Text2");
    // Typed before Start, while there is no word on screen yet.
    typeOnEnglishKeyboard(suffixBox, QStringLiteral("ról"));
    click(window, "Command1");
    QCOMPARE(suffixBox->text(), QStringLiteral("ról"));
    // It is judged with the word at the first Enter.
    const QString answer = answerOnScreen(window);
    QVERIFY(!answer.isEmpty());
    // Confirms that the seed gives the kind of word the row promises: "ról" completes Magyarország
    // but not Buda. If the order drawn from a seed changes, this line fails before the judging is
    // tested.
    QCOMPARE(wordOnScreen(window) + QStringLiteral("ról") == answer, right);
    pressEnter(suffixBox);
    if (right) {
        QCOMPARE(lumex.feedback.take(), QList<Event>());
        QCOMPARE(history(window), answer + QStringLiteral("; "));
    } else {
        // In the wrong case the box still holds the text, as after any other wrong answer.
        QCOMPARE(lumex.feedback.take().value(0).kind, Kind::Beep);
        QCOMPARE(suffixBox->text(), QStringLiteral("ról"));
    }
}

// Inputs that no keyboard drill would normally produce. Each must be treated as an ordinary wrong
// answer, including Enter on an empty box.
void WordDrillWindowTest::badInputIsAWrongAnswer_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("empty") << QString();
    QTest::newRow("100000 characters") << QString(100000, QLatin1Char('a'));
    QTest::newRow("control characters") << QStringLiteral("\x01\x02\t\x1b\x7f");
    QTest::newRow("emoji") << QStringLiteral("🙂👍🏽");
    QTest::newRow("right to left") << QStringLiteral("\u202Eשלום عربي");
    // Half of a surrogate pair, which is not a valid character on its own.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
}

void WordDrillWindowTest::badInputIsAWrongAnswer()
{
    QFETCH(QString, pasted);
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex1a);
    click(window, "Command1");
    const QString answer = answerOnScreen(window);
    auto* suffixBox = widget<QLineEdit>(window, "Text2");
    // insert() puts the whole text in at once, as pasting does, instead of sending it key by key.
    suffixBox->insert(pasted);
    pressEnter(suffixBox);
    QCOMPARE(lumex.feedback.take(),
             (QList<Event>{{Kind::Beep, {}, {}}, {Kind::Warning, MsgWrong, Title + " 1/a."}}));
    // The item must still be answerable after the bad input, and the star shows that the input was
    // counted as an attempt.
    suffixBox->clear();
    typeAnswer(window, answer);
    QCOMPARE(history(window), answer + QStringLiteral("*; "));
}

// QTEST_MAIN sets up a QApplication, which widgets need. The .moc file is included after it
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(WordDrillWindowTest)
#include "tst_worddrillwindow.moc"
