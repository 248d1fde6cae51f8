/*
 * Drives the window of exercise 4 with keys and clicks and compares what it shows and reports with
 * the lesson's texts. Each test builds its own TestProgram, opens the window, usually starts a set
 * with Command1, and answers from the sentence file. The results are read back from the recorded
 * feedback, the history box, the focus and the state of the buttons. Since take() empties the
 * feedback record, the place where a test calls it decides which events the next comparison
 * covers.
 */
#include "LearnerActions.h"
#include "LessonMessages.h"
#include "SentenceDrillActions.h"
#include "SentenceItemFile.h"
#include "TestProgram.h"
#include "ui/program/ChooserWindow.h"
#include "ui/drills/SentenceDrillWindow.h"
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

// Expected both as the window's title and as the title of its message boxes.
const QString Title = QStringLiteral("  Lumex!  ---  6. lecke: 4.");
// Events are compared by kind, text and title together, so a beep is expected with the last two
// empty.
const Event Beep{Kind::Beep, {}, {}};
const Event Wrong{Kind::Warning,
                  QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too."),
                  Title};
const Event Capital{Kind::Warning, QStringLiteral("Attention to capital letters!"), Title};
const Event FullStop{Kind::Warning,
                     QStringLiteral("Don't forget to use a full stop at the end of the sentence."),
                     Title};
const Event Done{Kind::Warning, MsgDone, Title};

// The key follows the colon directly, with no space between them.
Event solution(const QString& key)
{
    return {Kind::Warning, QStringLiteral("The correct solution is:") + key, Title};
}

// The lines of the history box, one per right answer.
QStringList historyLines(SentenceDrillWindow* window)
{
    // Splitting gives at least one entry, so constLast() is valid even for an empty box. An empty
    // box gives one empty entry, and text that ends in a line break gives an empty last one;
    // dropping it leaves no lines in the first case and the real lines in the second.
    QStringList lines = widget<QPlainTextEdit>(window, "Text3")->toPlainText().split(u'\n');
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QString sentenceOnScreen(SentenceDrillWindow* window)
{
    return widget<QLabel>(window, "Label3")->text();
}

QLineEdit* answerBox(SentenceDrillWindow* window)
{
    return widget<QLineEdit>(window, "Text2");
}

// Empties the answer box with the keyboard: select all, delete.
void clearByKeyboard(QLineEdit* box)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
}

// Takes the rows from the top of the file: the first 7 are the standard set, all 21 the extended
// one. The count must not exceed the number of rows, which initTestCase() has checked.
QStringList shownSentences(int count)
{
    QStringList shown;
    for (const SentenceItemRow& row : readSentenceItems().first(count))
        shown << row.shown;
    return shown;
}

} // namespace

// The sentence drill window driven as a learner drives it: key presses, Enter, button clicks.
class SentenceDrillWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before the others. A slot whose name ends in _data fills
    // the table for the slot of the same name without that ending, which then runs once per row.
    void initTestCase();

    void opensIdleFromEveryWayIn_data();
    void opensIdleFromEveryWayIn();
    void judgingSequence_data();
    void judgingSequence();
    void wholeSetsToMsgDone_data();
    void wholeSetsToMsgDone();
    void retriedItemIsStarredAndNotCounted();
    void solutionShowsTheKeyAndLeavesTheFocusInTheBox();
    void fotelIsRightBothWays_data();
    void fotelIsRightBothWays();
    void charAppearsWithStartAndKeepsTheFocusInTheBox_data();
    void charAppearsWithStartAndKeepsTheFocusInTheBox();
    void startKeepsTheAnswerAndRestartKeepsItsCaption();
    void plusSwitchesToTheExtendedSet();
    void goToOpensTheWordDrill_data();
    void goToOpensTheWordDrill();
    void answerBoxMapsKeyPresses_data();
    void answerBoxMapsKeyPresses();
    void howToNamesTheWindow();
};

void SentenceDrillWindowTest::initTestCase()
{
    // The tests close windows again and again, and by default Qt quits the application when the
    // last visible one closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // Later tests take the first 21 rows and the row at index 4 without checking. An unreadable
    // file gives no rows, and a failure here keeps the tests after it from running.
    QCOMPARE(readSentenceItems().size(), 21);
}

void SentenceDrillWindowTest::opensIdleFromEveryWayIn_data()
{
    // The value also tells the test how to get in: "Label5" is a label to click, a name beginning
    // with "Ani" a button of the chooser, and anything else the word drill to go through first.
    QTest::addColumn<QString>("way");
    QTest::newRow("chooser button") << "AniPushButton5";
    QTest::newRow("chooser instruction") << "Label5";
    QTest::newRow("&4 on 1a") << "1a";
    QTest::newRow("&4 on 1b") << "1b";
    QTest::newRow("&4 on 3a") << "3a";
    QTest::newRow("&4 on 3b") << "3b";
}

void SentenceDrillWindowTest::opensIdleFromEveryWayIn()
{
    QFETCH(QString, way);
    TestProgram lumex;
    ChooserWindow* chooser = lumex.startToChooser();
    if (way == QLatin1String("Label5")) {
        QTest::mouseClick(widget<QLabel>(chooser, "Label5"), Qt::LeftButton);
    } else if (way.startsWith(QLatin1String("Ani"))) {
        click(chooser, qPrintable(way));
    } else {
        const Exercise from = way == QLatin1String("1a")   ? Exercise::Ex1a
                              : way == QLatin1String("1b") ? Exercise::Ex1b
                              : way == QLatin1String("3a") ? Exercise::Ex3a
                                                           : Exercise::Ex3b;
        WordDrillWindow* drill = lumex.openWordDrill(from);
        // The word drill is started before it is left, so the way over is tried from a set that is
        // under way. The old window must then be gone from the screen.
        click(drill, "Command1");
        click(drill, "Command15");
        QVERIFY(!drill->isVisible());
    }
    // The cast gives null for any other kind of exercise window, so the next check must come
    // before the pointer is used.
    auto* window = qobject_cast<SentenceDrillWindow*>(lumex.program.exerciseWindow());
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->objectName(), QStringLiteral("gyak4"));
    QCOMPARE(window->windowTitle(), Title);
    QCOMPARE(lumex.program.values().Title, Title);
    QVERIFY(window->isOnTop());
    QCOMPARE(widget<QLabel>(window, "Label2")->text(),
             QStringLiteral("4.  Put the sentences into the plural."));
    auto* start = widget<QPushButton>(window, "Command1");
    QCOMPARE(start->text(), QStringLiteral("&Start"));
    QVERIFY(start->isEnabled());
    QCOMPARE(window->focusWidget(), start);
    // Before the first Start there is nothing to skip or to solve, so Next (Command2) and the
    // solution button (Command4) are off. Plus (Command9) is already on offer, while the Char
    // button (Command11) and its legend (Label6) are still hidden. Command12 leads to exercise 4
    // itself and is therefore disabled here.
    QVERIFY(!widget<QPushButton>(window, "Command2")->isEnabled());
    QVERIFY(!widget<QPushButton>(window, "Command4")->isEnabled());
    QVERIFY(widget<QPushButton>(window, "Command9")->isVisible());
    QVERIFY(widget<QPushButton>(window, "Command9")->isEnabled());
    QVERIFY(widget<QLabel>(window, "Label5")->isVisible());
    QVERIFY(!widget<QPushButton>(window, "Command11")->isVisible());
    QVERIFY(!widget<QLabel>(window, "Label6")->isVisible());
    QVERIFY(!widget<QPushButton>(window, "Command12")->isEnabled());
    QCOMPARE(widget<QPushButton>(window, "Command12")->text(), QStringLiteral("&4"));
    QCOMPARE(sentenceOnScreen(window), QString());
    QCOMPARE(historyLines(window), QStringList());
    QVERIFY(lumex.feedback.events.isEmpty());
}

// Each row gives a typed answer and the events it must cause, in order. The first letter is
// checked before the end mark, and each of these slips is warned about and mended before the
// answer is judged. A mended answer can still be right: "ők angol fiúk" brings Beep, Capital and
// FullStop, becomes "Ők angol fiúk." and counts.
void SentenceDrillWindowTest::judgingSequence_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<Event>>("events");
    // Right answers leave the box empty and add this history line; wrong ones leave it in the box.
    QTest::addColumn<bool>("right");
    // The answer after mending: the new history line when it is right, the text left in the box
    // when it is wrong.
    QTest::addColumn<QString>("tidied");
    // The seed decides where in the set the sentence comes: a right answer to the last one ends
    // the set with MsgDone.
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("finishes");

    QTest::newRow("small letter, no full stop, right")
        << "Ő angol fiú." << "ők angol fiúk" << QList<Event>{Beep, Capital, FullStop} << true
        << "Ők angol fiúk." << 6u << false;
    QTest::newRow("small letter, no full stop, right, last of the set")
        << "Ő angol fiú." << "ők angol fiúk" << QList<Event>{Beep, Capital, FullStop} << true
        << "Ők angol fiúk." << 2u << true;
    // Extra spaces, also the one before the question mark, are taken out without a warning.
    QTest::newRow("spaces everywhere, right")
        << "Te diák vagy?" << "  Ti  diákok   vagytok ?  " << QList<Event>{} << true
        << "Ti diákok vagytok?" << 6u << false;
    // The mark put in is a full stop even for a question, so the mended answer ends in "." where
    // the key has "?" and is judged wrong.
    QTest::newRow("no question mark, wrong")
        << "Te diák vagy?" << "Ti diákok vagytok" << QList<Event>{FullStop, Beep, Wrong} << false
        << "Ti diákok vagytok." << 6u << false;
    // An empty answer has no first letter to warn about. It gets its full stop, and the lone "."
    // is then judged.
    QTest::newRow("empty, wrong") << "Ő angol fiú." << "" << QList<Event>{FullStop, Beep, Wrong}
                                  << false << "." << 6u << false;
    // Only the first letter is mended. The capital inside the sentence stays and makes the answer
    // wrong, which gives the second beep.
    QTest::newRow("small letter, capital inside, wrong")
        << "Ő angol fiú." << "ők Angol fiúk." << QList<Event>{Beep, Capital, Beep, Wrong} << false
        << "Ők Angol fiúk." << 6u << false;
    QTest::newRow("singular typed back, wrong")
        << "Ez régi épület." << "Ez régi épület." << QList<Event>{Beep, Wrong} << false
        << "Ez régi épület." << 6u << false;
    // A comma does not count as an end mark, so the full stop is added after it and the box ends
    // in ",.".
    QTest::newRow("comma at the end, wrong")
        << "Ő jó sofőr." << "Ők jó sofőrök," << QList<Event>{FullStop, Beep, Wrong} << false
        << "Ők jó sofőrök,." << 6u << false;
}

void SentenceDrillWindowTest::judgingSequence()
{
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QList<Event>, events);
    QFETCH(bool, right);
    QFETCH(QString, tidied);
    QFETCH(quint32, seed);
    QFETCH(bool, finishes);
    TestProgram lumex(seed);
    SentenceDrillWindow* window = lumex.openSentenceDrill();
    click(window, "Command1");
    // The sentences come in an order that depends on the seed, so those before the wanted one are
    // answered right first. They leave lines in the history, which is why it is saved next.
    QVERIFY(answerUntilSentenceShown(window, shown));
    const QStringList before = historyLines(window);
    QLineEdit* box = answerBox(window);
    QCOMPARE(window->focusWidget(), box);

    // While the warnings are up the box still shows what was typed; the tidied text replaces it
    // before the answer is judged.
    lumex.feedback.whileShown = [&](const Event& event) {
        if (event == Capital || event == FullStop)
            QCOMPARE(box->text(), typed);
        else if (event == Wrong)
            QCOMPARE(box->text(), tidied);
    };
    typeSentence(window, typed);
    // A check in the callback stops only the callback.
    if (QTest::currentTestFailed())
        return;
    // MsgDone is added to the expected events only for a set that ends here, and it comes after
    // the warnings about the answer itself.
    QCOMPARE(window->drill().phase() == SentenceDrill::Phase::Finished, finishes);
    if (finishes)
        events << Done;
    // The record has not been emptied since the program started, so this also shows that the right
    // answers on the way raised no beep and no box.
    QCOMPARE(lumex.feedback.take(), events);

    if (right) {
        QCOMPARE(box->text(), QString());
        QCOMPARE(historyLines(window), before + QStringList{tidied});
        // Holds at the end of a set too, since the label is then empty.
        QVERIFY(sentenceOnScreen(window) != shown);
    } else {
        QCOMPARE(window->focusWidget(), box);
        QCOMPARE(box->text(), tidied);
        QCOMPARE(historyLines(window), before);
        QCOMPARE(sentenceOnScreen(window), shown);
    }
}

void SentenceDrillWindowTest::wholeSetsToMsgDone_data()
{
    QTest::addColumn<bool>("extended");
    QTest::addColumn<int>("size");
    // The sizes are the first 7 rows of the sentence file and all 21 of them.
    QTest::newRow("standard") << false << 7;
    QTest::newRow("extended") << true << 21;
}

void SentenceDrillWindowTest::wholeSetsToMsgDone()
{
    QFETCH(bool, extended);
    QFETCH(int, size);
    TestProgram lumex;
    SentenceDrillWindow* window = lumex.openSentenceDrill();
    if (extended)
        pressEnter(widget<QPushButton>(window, "Command9"));
    // The keyboard alone: Enter on the focused Start, sentences, Enter.
    pressEnter(window->focusWidget());
    QVERIFY(!widget<QPushButton>(window, "Command1")->isEnabled());
    // Plus stays in sight during a standard set but is disabled until the set ends. In an extended
    // set it is hidden.
    QCOMPARE(widget<QPushButton>(window, "Command9")->isVisible(), !extended);
    QVERIFY(!widget<QPushButton>(window, "Command9")->isEnabled());

    // MsgDone comes while the last sentence is still on show and Next still enabled.
    QString shownAtDone;
    bool nextEnabledAtDone = false;
    // Answering right opens no box before MsgDone, so the values kept here are those at the moment
    // of that box.
    lumex.feedback.whileShown = [&](const Event&) {
        shownAtDone = sentenceOnScreen(window);
        nextEnabledAtDone = widget<QPushButton>(window, "Command2")->isEnabled();
    };

    QStringList seen;
    QStringList typed;
    // The first recorded event ends the loop, and it should be MsgDone. The bound allows one
    // answer too many, 8 for a set of 7, so a set that fails to end shows up in the size
    // comparison below instead of running on for ever.
    while (lumex.feedback.events.isEmpty() && typed.size() <= size) {
        QCOMPARE(window->focusWidget(), answerBox(window));
        const QString sentence = sentenceOnScreen(window);
        // A sentence answered right at the first attempt must not come again in the same set.
        QVERIFY2(!seen.contains(sentence), qPrintable(sentence));
        seen << sentence;
        typed << keyOnScreen(window);
        typeSentence(window, typed.constLast());
        // Compared after each answer, so a missing or misplaced line is caught where it happens.
        // This includes the last answer, after which the set is over.
        QCOMPARE(historyLines(window), typed);
    }
    QCOMPARE(typed.size(), size);
    QCOMPARE(lumex.feedback.take(), QList<Event>{Done});
    // Must be read before the list is sorted, because it needs the sentence that was shown last.
    QCOMPARE(shownAtDone, seen.constLast());
    QVERIFY(nextEnabledAtDone);
    // The order within a set is random, so both lists are sorted and only the contents compared.
    seen.sort();
    QStringList expected = shownSentences(size);
    expected.sort();
    QCOMPARE(seen, expected);

    auto* start = widget<QPushButton>(window, "Command1");
    QCOMPARE(start->text(), QStringLiteral("&Restart"));
    QVERIFY(start->isEnabled());
    QCOMPARE(window->focusWidget(), start);
    QVERIFY(!widget<QPushButton>(window, "Command2")->isEnabled());
    QVERIFY(!widget<QPushButton>(window, "Command4")->isEnabled());
    QCOMPARE(widget<QPushButton>(window, "Command9")->isVisible(), !extended);
    // After an extended set the button is hidden, so whether it is enabled matters only for the
    // standard one.
    QVERIFY(extended || widget<QPushButton>(window, "Command9")->isEnabled());
    QCOMPARE(sentenceOnScreen(window), QString());
    QCOMPARE(answerBox(window)->text(), QString());
    // The end of a set clears the sentence and the answer box but leaves the history to be read.
    QCOMPARE(historyLines(window), typed);

    // Enter in the box presses nothing once the set is over.
    pressEnter(answerBox(window));
    QVERIFY(lumex.feedback.events.isEmpty());
}

void SentenceDrillWindowTest::retriedItemIsStarredAndNotCounted()
{
    TestProgram lumex;
    SentenceDrillWindow* window = lumex.openSentenceDrill();
    click(window, "Command1");
    const QString key = keyOnScreen(window);
    QLineEdit* box = answerBox(window);

    // Begins with a capital and ends in a full stop, so no warning but the one for a wrong answer
    // can come.
    typeSentence(window, QStringLiteral("Xyz."));
    // The parentheses keep the preprocessor from taking the comma inside the braces as one between
    // macro arguments.
    QCOMPARE(lumex.feedback.take(), (QList<Event>{Beep, Wrong}));
    QCOMPARE(box->text(), QStringLiteral("Xyz."));
    QCOMPARE(window->focusWidget(), box);

    // The wrong answer is still in the box, and typing the key without clearing it would add to
    // that text.
    clearByKeyboard(box);
    typeSentence(window, key);
    QVERIFY(lumex.feedback.events.isEmpty());
    QCOMPARE(historyLines(window), QStringList{key + u'*'});

    // All seven still need an answer at the first attempt.
    QCOMPARE(answerSentencesToTheEnd(window, 14), 7);
    QCOMPARE(lumex.feedback.take(), QList<Event>{Done});
    // One starred line for the retried sentence and seven for the right first attempts make eight.
    QCOMPARE(historyLines(window).size(), 8);
    // Whole lines are counted, so the starred one does not match. The sentence came back once and
    // was then entered without a star.
    QCOMPARE(historyLines(window).count(key), 1);
}

void SentenceDrillWindowTest::solutionShowsTheKeyAndLeavesTheFocusInTheBox()
{
    TestProgram lumex;
    SentenceDrillWindow* window = lumex.openSentenceDrill();
    click(window, "Command1");
    QVERIFY(answerUntilSentenceShown(window, QStringLiteral("Ő angol fiú.")));
    click(window, "Command4");
    QCOMPARE(lumex.feedback.take(), QList<Event>{solution(QStringLiteral("Ők angol fiúk."))});
    QCOMPARE(window->focusWidget(), answerBox(window));
    QCOMPARE(sentenceOnScreen(window), QStringLiteral("Ő angol fiú."));

    // Seeing the solution is no wrong attempt: the item is done at once.
    const int solved = window->drill().solvedCount();
    typeSentence(window, QStringLiteral("Ők angol fiúk."));
    QCOMPARE(historyLines(window).constLast(), QStringLiteral("Ők angol fiúk."));
    QCOMPARE(window->drill().solvedCount(), solved + 1);
}

void SentenceDrillWindowTest::fotelIsRightBothWays_data()
{
    QTest::addColumn<QString>("answer");
    // The fifth row is the one with a second accepted plural. It is among the first seven, so it
    // comes up in the standard set.
    const SentenceItemRow fotel = readSentenceItems().at(4);
    QTest::newRow("fotelek") << fotel.key;
    QTest::newRow("fotelok") << fotel.alsoAccepted;
}

void SentenceDrillWindowTest::fotelIsRightBothWays()
{
    QFETCH(QString, answer);
    const SentenceItemRow fotel = readSentenceItems().at(4);
    TestProgram lumex;
    SentenceDrillWindow* window = lumex.openSentenceDrill();
    click(window, "Command1");
    QVERIFY(answerUntilSentenceShown(window, fotel.shown));
    click(window, "Command4");
    // The solution box names only the key, although the other form is accepted as well.
    QCOMPARE(lumex.feedback.take(), QList<Event>{solution(fotel.key)});
    typeSentence(window, answer);
    QVERIFY(lumex.feedback.events.isEmpty());
    QCOMPARE(historyLines(window).constLast(), answer);
}

void SentenceDrillWindowTest::charAppearsWithStartAndKeepsTheFocusInTheBox_data()
{
    QTest::addColumn<bool>("byAccessKey");
    QTest::newRow("click") << false;
    QTest::newRow("Alt+C") << true;
}

void SentenceDrillWindowTest::charAppearsWithStartAndKeepsTheFocusInTheBox()
{
    QFETCH(bool, byAccessKey);
    TestProgram lumex;
    SentenceDrillWindow* window = lumex.openSentenceDrill();
    // Qt acts on an access key only in the active window, so the test waits until the window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(window, WindowWaitMs));
    auto* charButton = widget<QPushButton>(window, "Command11");
    auto* legend = widget<QLabel>(window, "Label6");
    QCOMPARE(legend->text(), QStringLiteral("á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  "
                                            "ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )"));
    QCOMPARE(legend->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    QCOMPARE(legend->font().family(), QStringLiteral("MS Serif"));
    QCOMPARE(legend->font().pointSizeF(), 13.5);
    QVERIFY(legend->font().bold());
    // One line: no letter wraps out of sight; a face too wide for it shrinks instead.
    QVERIFY(!legend->wordWrap());

    // Hidden until the first Start: its access key does nothing yet.
    QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::AltModifier);
    // Lets a click that was wrongly set off arrive before its absence is checked.
    QApplication::processEvents();
    QVERIFY(!legend->isVisible());
    QVERIFY(!charButton->isVisible());

    click(window, "Command1");
    QVERIFY(charButton->isVisible());
    const auto pressChar = [&] {
        if (byAccessKey)
            QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::AltModifier);
        else
            click(charButton);
    };
    pressChar();
    // A button pressed by its access key shows the press first and clicks a little later, so the
    // legend is waited for rather than checked at once.
    QTRY_VERIFY_WITH_TIMEOUT(legend->isVisible(), WindowWaitMs);
    QCOMPARE(window->focusWidget(), answerBox(window));
    pressChar();
    QTRY_VERIFY_WITH_TIMEOUT(!legend->isVisible(), WindowWaitMs);
    QCOMPARE(window->focusWidget(), answerBox(window));

    // It stays from then on, also through Plus.
    QCOMPARE(answerSentencesToTheEnd(window, 7), 7);
    click(window, "Command9");
    QVERIFY(charButton->isVisible());
}

void SentenceDrillWindowTest::startKeepsTheAnswerAndRestartKeepsItsCaption()
{
    TestProgram lumex;
    SentenceDrillWindow* window = lumex.openSentenceDrill();
    QLineEdit* box = answerBox(window);
    typeOnEnglishKeyboard(box, QStringLiteral("Ők"));
    click(window, "Command1");
    QCOMPARE(box->text(), QStringLiteral("Ők"));
    QCOMPARE(window->focusWidget(), box);
    // The cursor stands behind the two letters, so the learner can go on typing where the text
    // stopped.
    QCOMPARE(box->cursorPosition(), 2);
    // Text left in the box would become part of the next typed answer and make it wrong.
    clearByKeyboard(box);

    QCOMPARE(answerSentencesToTheEnd(window, 7), 7);
    // Drops the MsgDone of the first set, so that the last comparison sees only that of the
    // second.
    lumex.feedback.take();
    auto* start = widget<QPushButton>(window, "Command1");
    QCOMPARE(start->text(), QStringLiteral("&Restart"));

    // Restart: every sentence back, the history emptied, the caption kept.
    pressEnter(start);
    QCOMPARE(start->text(), QStringLiteral("&Restart"));
    QVERIFY(!start->isEnabled());
    QCOMPARE(historyLines(window), QStringList());
    QVERIFY(!sentenceOnScreen(window).isEmpty());
    QCOMPARE(window->focusWidget(), box);
    QCOMPARE(answerSentencesToTheEnd(window, 7), 7);
    QCOMPARE(lumex.feedback.take(), QList<Event>{Done});
}

void SentenceDrillWindowTest::plusSwitchesToTheExtendedSet()
{
    TestProgram lumex;
    SentenceDrillWindow* window = lumex.openSentenceDrill();
    click(window, "Command1");
    QCOMPARE(answerSentencesToTheEnd(window, 7), 7);
    lumex.feedback.take();
    // Typed after the set is over, so that there is something in the box for Plus to clear.
    typeOnEnglishKeyboard(answerBox(window), QStringLiteral("Ők"));

    click(window, "Command9");
    auto* start = widget<QPushButton>(window, "Command1");
    QCOMPARE(start->text(), QStringLiteral("&Start"));
    QVERIFY(start->isEnabled());
    QCOMPARE(window->focusWidget(), start);
    QCOMPARE(answerBox(window)->text(), QString());
    QCOMPARE(historyLines(window), QStringList());
    QCOMPARE(sentenceOnScreen(window), QString());
    QVERIFY(!widget<QPushButton>(window, "Command9")->isVisible());
    QVERIFY(!widget<QLabel>(window, "Label5")->isVisible());
    QVERIFY(lumex.feedback.events.isEmpty());

    // Every set of this opening is the extended one, Restart included.
    for (int round = 0; round < 2; ++round) {
        // The same button serves both rounds: as Start in the first and as Restart in the second,
        // since the window stays the same.
        click(start);
        QCOMPARE(answerSentencesToTheEnd(window, 21), 21);
        QCOMPARE(lumex.feedback.take(), QList<Event>{Done});
        QCOMPARE(start->text(), QStringLiteral("&Restart"));
        QVERIFY(!widget<QPushButton>(window, "Command9")->isVisible());
    }

    // A new opening starts with the standard set again.
    click(window, "Command3");
    // The earlier pointer belongs to the closed window, so it is replaced before it is used again.
    window = lumex.openSentenceDrill();
    QVERIFY(widget<QPushButton>(window, "Command9")->isVisible());
    click(window, "Command1");
    // The limit of 21 would let an extended set run to its end, so a result of 7 shows that the
    // standard set ended by itself.
    QCOMPARE(answerSentencesToTheEnd(window, 21), 7);
}

void SentenceDrillWindowTest::goToOpensTheWordDrill_data()
{
    // The name of each row is also the caption expected on the button, access key mark included.
    // The suffix completes the window title, and an empty hint means that the hint label must be
    // hidden.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("hint");
    QTest::newRow("&1a") << "Command10" << 0 << " 1/a."
                         << "1/a. Put in the correct plural suffixes:" << "";
    QTest::newRow("1&b") << "Command5" << 1 << " 1/b."
                         << "1/b. Put in the correct plural suffixes:" << "";
    QTest::newRow("3&a") << "Command6" << 2 << " 3/a." << "3/a. Put in the correct suffixes:"
                         << "-ból/-ből";
    QTest::newRow("&3b") << "Command7" << 3 << " 3/b." << "3/b. Put in the correct suffixes:"
                         << "-ról/-ről";
}

void SentenceDrillWindowTest::goToOpensTheWordDrill()
{
    QFETCH(QString, button);
    QFETCH(int, variant);
    QFETCH(QString, suffix);
    QFETCH(QString, heading);
    QFETCH(QString, hint);
    TestProgram lumex;
    SentenceDrillWindow* window = lumex.openSentenceDrill();
    click(window, "Command1");
    // Leaves a line in the history, so that the empty history after the way back shows a new
    // window and not the old one.
    typeSentence(window, keyOnScreen(window));

    QCOMPARE(widget<QPushButton>(window, qPrintable(button))->text(),
             QString::fromUtf8(QTest::currentDataTag()));
    click(window, qPrintable(button));
    QVERIFY(!window->isVisible());
    auto* drill = qobject_cast<WordDrillWindow*>(lumex.program.exerciseWindow());
    QVERIFY(drill && drill->isVisible());
    QCOMPARE(lumex.program.values().ExerciseVariant, variant);
    QCOMPARE(drill->windowTitle(), QStringLiteral("  Lumex!  ---  6. lecke") + suffix);
    QCOMPARE(widget<QLabel>(drill, "Label2")->text(), heading);
    QCOMPARE(widget<QLabel>(drill, "Label3")->isVisible(), !hint.isEmpty());
    if (!hint.isEmpty())
        QCOMPARE(widget<QLabel>(drill, "Label3")->text(), hint);
    // The drill disables the button of the exercise it shows and leaves the other three enabled.
    // Comparing with a QString compares the text, not the address.
    for (const char* each : {"Command10", "Command5", "Command6", "Command7"})
        QCOMPARE(widget<QPushButton>(drill, each)->isEnabled(), each != button);
    QVERIFY(lumex.feedback.events.isEmpty());

    // Back to exercise 4: a fresh window.
    click(drill, "Command15");
    window = qobject_cast<SentenceDrillWindow*>(lumex.program.exerciseWindow());
    QVERIFY(window && window->isVisible());
    QCOMPARE(historyLines(window), QStringList());
    QCOMPARE(widget<QPushButton>(window, "Command1")->text(), QStringLiteral("&Start"));
}

void SentenceDrillWindowTest::answerBoxMapsKeyPresses_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("inBox");
    QTest::newRow("0k") << "0k" << "ök";
    // Nine keys in turn, each giving one letter: the apostrophe gives á, the semicolon é, and so
    // on to the backslash, written twice in the source, which gives ű.
    QTest::newRow("lower row") << "';`=0[]-\\" << "áéíóöőúüű";
    QTest::newRow("shifted") << "\":~+){}_|" << "ÁÉÍÓÖŐÚÜŰ";
    // Of the digits only 0 stands for a letter, so 1 and 9 come through as they are.
    QTest::newRow("digits and letters stay") << "19 az" << "19 az";
}

void SentenceDrillWindowTest::answerBoxMapsKeyPresses()
{
    QFETCH(QString, keys);
    QFETCH(QString, inBox);
    TestProgram lumex;
    SentenceDrillWindow* window = lumex.openSentenceDrill();
    click(window, "Command1");
    QTest::keyClicks(answerBox(window), keys);
    QCOMPARE(answerBox(window)->text(), inBox);
    // What arrives other than by a key press stays as it is.
    answerBox(window)->insert(keys);
    // The cursor is behind the typed text, so the inserted characters follow it unchanged: "0k"
    // gives "ök" by keys and then "ök0k".
    QCOMPARE(answerBox(window)->text(), inBox + keys);
}

void SentenceDrillWindowTest::howToNamesTheWindow()
{
    TestProgram lumex;
    SentenceDrillWindow* window = lumex.openSentenceDrill();
    chooseMenu(window, "mnuHow");
    // The text is compared character by character, line breaks and spelling included, so a change
    // to the program's wording needs the same change here.
    QCOMPARE(lumex.feedback.take(),
             (QList<Event>{{Kind::Information,
                            "Click the \"Start\" button and put your solution in the gap. Then "
                            "press the \"Enter\" key. Go on.\r\n\r\nIf you want to see how to "
                            "type the special Hungarian characters (á, é etc.) on an English "
                            "keyboard, click the \"Char\" button. If you want that information "
                            "to desappear, click again.",
                            Title}}));
}

QTEST_MAIN(SentenceDrillWindowTest)
#include "tst_sentencedrillwindow.moc"
