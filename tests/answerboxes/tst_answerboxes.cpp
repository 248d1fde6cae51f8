/*
 * Drives the exercise windows with simulated clicks, keys, pastes and input-method commits, then
 * checks what the boxes hold, what assistive technology reads from them and which feedback the
 * program recorded. A test builds its own TestProgram, opens an exercise in it and usually presses
 * Command1 to start, so no lesson state passes from one test or data row to the next. Expected
 * answers come from key tables or from what the window shows, and the helpers that answer gaps
 * feed them back through the real boxes. Helpers that check something return a bool, which the
 * test slots wrap in QVERIFY so that a failure inside a helper also ends the test.
 */
#include "GapKeyFile.h"
#include "GapTextActions.h"
#include "GapTextCases.h"
#include "HelperChecks.h"
#include "LearnerActions.h"
#include "LessonMessages.h"
#include "OracleRows.h"
#include "SentenceDrillActions.h"
#include "TableFile.h"
#include "TestProgram.h"
#include "WordDrillActions.h"
#include "ui/drills/SentenceDrillWindow.h"
#include "ui/drills/WordDrillWindow.h"
#include "ui/gaptexts/GapTextWindow.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

using Kind = RecordingFeedback::Kind;

namespace {

// Looks a lesson name such as "3b" up by comparing it with lessonName() of each row. A name that
// matches no row aborts the whole run through qFatal, so a mistyped name in a data table cannot
// pass for a failed check.
Exercise exerciseNamed(const QString& name)
{
    for (const ExerciseRow& row : Exercises) {
        if (lessonName(row.exercise) == name)
            return row.exercise;
    }
    qFatal("no exercise %s in Exercises", qPrintable(name));
}

// Works for lessons whose name is a plain number: "5" gives 5, while "1a" or "3b" gives 0, because
// toInt() refuses the letter. Callers use it for gap texts only.
int gapTextNumber(Exercise exercise)
{
    return lessonName(exercise).toInt();
}

QString describedAs(QWidget* box)
{
    // Without an accessible interface the result is "(none)", which makes a comparison fail with
    // readable text instead of dereferencing null.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    return accessible ? accessible->text(QAccessible::Description) : QStringLiteral("(none)");
}

// A braille display shows a box's name beside its text: what the box answers must be there.
QString namedAs(QWidget* box)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("(none)");
}

// What the learner can take back in the box: Ctrl+Z, and the Undo of the box's own menu.
[[nodiscard]] bool nothingToUndo(QLineEdit* box)
{
    // The text is kept before anything is tried, so that the last comparison shows whether Ctrl+Z
    // changed it. Menu and shortcut are checked separately, as they are two ways to the same undo
    // history.
    const QString shown = box->text();
    // The caller owns the menu that createStandardContextMenu() returns, hence the unique_ptr; its
    // actions die with it.
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QAction* undo = nullptr;
    for (QAction* action : menu->actions()) {
        // Only the start is compared, as Qt may append a tab and the shortcut to the action's
        // text. The match relies on Qt's untranslated English menu.
        if (action->text().startsWith(QStringLiteral("&Undo")))
            undo = action;
    }
    HELPER_VERIFY2(undo, "the box's menu has no Undo");
    HELPER_VERIFY2(!undo->isEnabled(),
                   qPrintable(box->objectName() + QStringLiteral(" offers Undo")));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    HELPER_COMPARE(box->text(), shown);
    return true;
}

// Solves every gap of the text from its key table, as a learner does, and restarts it.
[[nodiscard]] bool solveAndRestart(TestProgram& lumex, GapTextWindow* window, int exercise,
                                   const GapKeyTable& table)
{
    // An empty table would make the at() calls below go out of range.
    HELPER_VERIFY(!table.keys.isEmpty());
    click(window, "Command1");
    // The window chooses which gap comes next, so the key is looked up by the focused gap and not
    // by the counter. The counter only bounds the loop: if the text never left the Running phase,
    // the loop would still end after gapCount() answers and the checks below would report it.
    for (int answered = 0;
         answered < window->gapCount() && window->gaps().phase() == GapText::Phase::Running;
         ++answered)
        HELPER_VERIFY(answerFocusedGap(window, exercise, table.keys.at(focusedGap(window))));
    // A wrong answer warns too, so exactly one warning, with the done message as the last event,
    // means that the pass went through without a mistake.
    HELPER_COMPARE(lumex.feedback.count(Kind::Warning), 1);
    HELPER_COMPARE(lumex.feedback.events.last().text, MsgDone);
    // The second press of Command1 starts the text again. Gap 0 must then hold what the table says
    // the program writes there, not the answer just typed.
    click(window, "Command1");
    HELPER_COMPARE(widget<QPushButton>(window, "Command1")->text(), QStringLiteral("&Restart"));
    HELPER_COMPARE(gapBox(window, 0)->text(), table.written.at(0));
    return true;
}

} // namespace

// Every answer box of the eight exercises as a learner and a screen reader meet it: keys with Alt,
// what Undo can bring back after the program changed the box, and what the box says it answers.
class AnswerBoxesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the tests. A slot with the suffix _data fills the
    // rows for the slot of the same name, which then runs once per row.
    void initTestCase();
    void altKeysNeverType_data();
    void altKeysNeverType();
    void programTextLeavesNothingToUndo_data();
    void programTextLeavesNothingToUndo();
    void drillBoxesDescribeTheShownItem();
    void gapBoxesDescribeTheirSentence_data();
    void gapBoxesDescribeTheirSentence();
    void wordsOfAGapsAnswerDescribeItsSentence();
    void personChangeRedescribesTheGaps();
    void boxesTakeWhatTheLearnerSees_data();
    void boxesTakeWhatTheLearnerSees();
};

void AnswerBoxesTest::initTestCase()
{
    // Windows close whenever a test's program goes away, and the application must not take the
    // last one closing as its own end while further tests wait to run.
    QApplication::setQuitOnLastWindowClosed(false);
}

void AnswerBoxesTest::altKeysNeverType_data()
{
    // "box" is the object name of the control, and "typed" is what the key must add to its text,
    // empty where the key must do nothing.
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");
    // Held as an int because the column is declared as int, and the type streamed into a row has
    // to match its column.
    const int alt = Qt::AltModifier;
    // The access key of the window's own, disabled go-to button.
    QTest::newRow("2: Alt+2 in a gap") << "2" << "Text1(0)" << true << int(Qt::Key_2) << alt << "";
    // Next and Solution are disabled before Start.
    QTest::newRow("2: Alt+N before Start") << "2" << "Text1(0)" << false << int(Qt::Key_N) << alt
                                          << "";
    QTest::newRow("5: Alt+U before Start") << "5" << "Text1(3)" << false << int(Qt::Key_U) << alt
                                          << "";
    QTest::newRow("2: Alt+X in Text2") << "2" << "Text2" << true << int(Qt::Key_X) << alt << "";
    QTest::newRow("6: Alt+X in a piece of the text") << "6" << "Text2(0)" << true << int(Qt::Key_X)
                                                    << alt << "";
    // An apostrophe with Alt would be an á without the rule.
    QTest::newRow("1a: Alt+' in the suffix box") << "1a" << "Text2" << true
                                                 << int(Qt::Key_Apostrophe) << alt << "";
    QTest::newRow("4: Alt+4 in the answer box") << "4" << "Text2" << true << int(Qt::Key_4) << alt
                                               << "";
    // AltGr arrives as Ctrl+Alt on some layouts, and types.
    QTest::newRow("3b: AltGr+@ types") << "3b" << "Text2" << true << int(Qt::Key_At)
                                       << int(Qt::ControlModifier | Qt::AltModifier) << "@";
}

void AnswerBoxesTest::altKeysNeverType()
{
    QFETCH(QString, exercise);
    QFETCH(QString, box);
    QFETCH(bool, started);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    TestProgram lumex;
    ExerciseWindow* window = lumex.openFromChooser(exerciseNamed(exercise));
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    if (started)
        click(window, "Command1");
    // Looked up as a QLineEdit, the common base, since the rows name both answer boxes and pieces
    // of the text.
    auto* answerBox = widget<QLineEdit>(window, qPrintable(box));
    QTest::mouseClick(answerBox, Qt::LeftButton);
    // This holds for the rows before Start as well: a box takes the focus even while the exercise
    // is not running.
    QCOMPARE(window->focusWidget(), answerBox);
    // Read after Start, which may prefill a box, so that the prefilled text counts as already
    // there.
    const QString before = answerBox->text();
    // With the caret at the end and nothing selected, a typed character is appended and cannot
    // replace anything, which is what before + typed expects. For the key itself, Qt::Key_N is the
    // code of "N", lowered to "n", the character the key gives without Shift.
    answerBox->end(false);

    // The key codes of these keys are their Latin-1 characters.
    QTest::keyClick(answerBox, QChar(key).toLower().toLatin1(), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(answerBox->text(), before + typed);
    // A key that types nothing must not act elsewhere either: the same exercise stays open, and no
    // message or other feedback was recorded.
    QCOMPARE(lumex.program.exerciseWindow(), window);
    QCOMPARE(lumex.feedback.events, QList<RecordingFeedback::Event>{});
}

void AnswerBoxesTest::programTextLeavesNothingToUndo_data()
{
    QTest::addColumn<QString>("exercise");
    for (const QString& exercise : lessonNamesOfEveryExercise())
        QTest::newRow(qPrintable(exercise)) << exercise;
}

void AnswerBoxesTest::programTextLeavesNothingToUndo()
{
    QFETCH(QString, exercise);
    TestProgram lumex;
    ExerciseWindow* window = lumex.openFromChooser(exerciseNamed(exercise));
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));

    // The kind of window decides how an answer is given: a word drill, a sentence drill, or else a
    // gap text, which the last branch verifies.
    if (auto* drill = qobject_cast<WordDrillWindow*>(window)) {
        // A right answer: the next word comes into the word box, the suffix box empties.
        click(window, "Command1");
        const QString first = widget<QLineEdit>(window, "Text1")->text();
        // One right answer is enough here, because it makes the program itself change both boxes:
        // Text1 gets another word and Text2 is emptied. Either change could leave an undo step
        // behind.
        typeAnswer(drill, answerOnScreen(drill));
        QCOMPARE(drill->drill().solvedCount(), 1);
        QCOMPARE(widget<QLineEdit>(window, "Text2")->text(), QString());
        QVERIFY(widget<QLineEdit>(window, "Text1")->text() != first);
        for (const char* box : {"Text1", "Text2"})
            QVERIFY(nothingToUndo(widget<QLineEdit>(window, box)));
    } else if (auto* drill = qobject_cast<SentenceDrillWindow*>(window)) {
        click(window, "Command1");
        typeSentence(drill, keyOnScreen(drill));
        QCOMPARE(widget<QLineEdit>(window, "Text2")->text(), QString());
        QVERIFY(nothingToUndo(widget<QLineEdit>(window, "Text2")));
    } else {
        auto* text = qobject_cast<GapTextWindow*>(window);
        QVERIFY(text);
        const int number = gapTextNumber(exerciseNamed(exercise));
        const GapKeyTable table = readGapKeys(number, QStringLiteral("Karin"));
        QVERIFY(solveAndRestart(lumex, text, number, table));
        // Checked after the restart, when the program has replaced the learner's answers in the
        // gaps.
        for (int gap = 0; gap < text->gapCount(); ++gap)
            QVERIFY(nothingToUndo(gapBox(window, gap)));
        // In exercise 2 the box Text2 belongs to the answer of a gap but is not a gap box itself,
        // so the loop above does not reach it.
        if (exercise == u"2")
            QVERIFY(nothingToUndo(widget<QLineEdit>(window, "Text2")));
        // Enter on gap 0 judges what Restart left there, not the last pass's answer.
        QTest::mouseClick(gapBox(window, 0), Qt::LeftButton);
        // If Ctrl+Z brought the old answer back, Enter would count it as right. With an empty
        // start text and the key "ok", for example, RightGaps() would be 1 where 0 is expected; 1
        // is expected only when the start text already equals the key.
        QTest::keyClick(gapBox(window, 0), Qt::Key_Z, Qt::ControlModifier);
        pressEnter(gapBox(window, 0));
        QCOMPARE(text->gaps().RightGaps(), table.written.at(0) == table.keys.at(0) ? 1 : 0);
    }
}

void AnswerBoxesTest::drillBoxesDescribeTheShownItem()
{
    TestProgram lumex;
    WordDrillWindow* words = lumex.openWordDrill(Exercise::Ex3a);
    QVERIFY(words);
    click(words, "Command1");
    // Two rounds: the first reads the item shown by Start, the second the item that follows a
    // right answer, so a description set once and never renewed fails.
    for (int answer = 0; answer < 2; ++answer) {
        const QString word = widget<QLineEdit>(words, "Text1")->text();
        QVERIFY(!word.isEmpty());
        // 3a shows the pair of place suffixes beside every word.
        QCOMPARE(describedAs(widget<QLineEdit>(words, "Text2")), word + QStringLiteral(" -ból/-ből"));
        QCOMPARE(namedAs(widget<QLineEdit>(words, "Text2")),
                 QStringLiteral("Suffix, ") + word + QStringLiteral(" -ból/-ből"));
        // The word box holds the word itself: it adds what stands beside it.
        QCOMPARE(describedAs(widget<QLineEdit>(words, "Text1")), QStringLiteral("-ból/-ből"));
        typeAnswer(words, answerOnScreen(words));
    }

    // Command15 leads from the word drill to a sentence drill. The new window is fetched from the
    // program, and `words` is not used after this.
    click(words, "Command15");
    auto* sentences = qobject_cast<SentenceDrillWindow*>(lumex.program.exerciseWindow());
    QVERIFY(sentences);
    click(sentences, "Command1");
    for (int answer = 0; answer < 2; ++answer) {
        const QString sentence = widget<QLabel>(sentences, "Label3")->text();
        QVERIFY(!sentence.isEmpty());
        QCOMPARE(describedAs(widget<QLineEdit>(sentences, "Text2")), sentence);
        QCOMPARE(namedAs(widget<QLineEdit>(sentences, "Text2")), QStringLiteral("Answer, ") + sentence);
        typeSentence(sentences, keyOnScreen(sentences));
    }
}

void AnswerBoxesTest::gapBoxesDescribeTheirSentence_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("neighbour");
    QTest::addColumn<QString>("sentence");
    // The columns are the exercise, the gap, a neighbouring gap in the same sentence or "-", and
    // the expected sentence.
    const QList<QStringList> rows = readTableFile(QFINDTESTDATA("gap_sentences.tsv"), 4);
    QVERIFY(!rows.isEmpty());
    // Every gap text of the table is heard with its sentences: a gap text without a row in the
    // file fails the first row, which names it.
    QStringList numbers;
    for (const GapTextCase& each : gapTextCases())
        numbers << QString::number(each.number);
    // Exercise 0 marks this row as the check of the file itself. Its sentence column carries the
    // result of missingRows(), which must be empty.
    QTest::addRow("every gap text has its rows") << 0 << -1 << -1 << missingRows(
        QStringLiteral("gap_sentences.tsv"), rows, numbers);
    for (const QStringList& row : rows) {
        // A line with 2, 14 and "-" in its first columns becomes the row "2/14" with neighbour -1,
        // which skips the second half of the test.
        QTest::addRow("%s/%s", qPrintable(row.at(0)), qPrintable(row.at(1)))
            << row.at(0).toInt() << row.at(1).toInt()
            << (row.at(2) == u"-" ? -1 : row.at(2).toInt()) << row.at(3);
    }
}

void AnswerBoxesTest::gapBoxesDescribeTheirSentence()
{
    QFETCH(int, exercise);
    QFETCH(int, gap);
    QFETCH(int, neighbour);
    QFETCH(QString, sentence);
    // The row about the file opens no window; a text that is not empty is printed as the failure.
    if (exercise == 0) {
        QVERIFY2(sentence.isEmpty(), qPrintable(sentence));
        return;
    }
    TestProgram lumex;
    const Exercise lesson = gapTextCase(exercise).exercise;
    auto* window = qobject_cast<GapTextWindow*>(lumex.openFromChooser(lesson));
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    QCOMPARE(describedAs(gapBox(window, gap)), sentence);
    // A gap's name is the bare sentence, equal to its description, while the drills put "Suffix, "
    // or "Answer, " in front.
    QCOMPARE(namedAs(gapBox(window, gap)), sentence);

    // A solved gap of the same sentence reads as its answer.
    if (neighbour < 0)
        return;
    // The sentence was first read before Start. Now the neighbour is solved, and the description
    // of the unsolved gap must have been renewed to contain that answer.
    const GapKeyTable table = readGapKeys(exercise, QStringLiteral("Karin"));
    click(window, "Command1");
    QVERIFY(answerGap(window, exercise, neighbour, table.keys.at(neighbour)));
    QVERIFY(window->gaps().isSolved(neighbour));
    QVERIFY2(describedAs(gapBox(window, gap)).contains(table.keys.at(neighbour)),
             qPrintable(describedAs(gapBox(window, gap))));
}

void AnswerBoxesTest::wordsOfAGapsAnswerDescribeItsSentence()
{
    TestProgram lumex;
    auto* window = qobject_cast<GapTextWindow*>(lumex.openFromChooser(Exercise::Ex2));
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    // Text2 holds "nem drága", the words before gap 15: it is heard with gap 15's sentence.
    QCOMPARE(describedAs(widget<QLineEdit>(window, "Text2")), describedAs(gapBox(window, 15)));
    // The comparison above would also pass if both boxes were described by the same wrong text,
    // such as "(none)"; this line rules that out.
    QVERIFY(describedAs(gapBox(window, 15)).contains(QStringLiteral("nem drága")));
}

void AnswerBoxesTest::personChangeRedescribesTheGaps()
{
    const QList<PersonWords> persons = readPersonWords();
    // The loop below uses the entries 0 and 2, so at least three are needed.
    QVERIFY(persons.size() > 2);
    TestProgram lumex;
    auto* window = qobject_cast<GapTextWindow*>(lumex.openFromChooser(Exercise::Ex6));
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    // The second person is chosen while the first one's words are in place, so the descriptions
    // have to follow a real change.
    for (const PersonWords& person : {persons.at(0), persons.at(2)}) {
        QVERIFY(choosePerson(window, person.item));
        // Gap 0 ends "Karin német lány" (or the person's words); gap 1 ends the clause "Ő nem
        // diák" (or the person's), before ", hanem".
        const QString first = QStringLiteral("%1 %2 gap.").arg(person.subject, person.girl);
        QCOMPARE(describedAs(gapBox(window, 0)), first);
        // The full stop goes because the clause runs on after the gap: "Ő nem diák." becomes "Ő
        // nem diák gap". simplified() also drops any blank left at the end.
        const QString second = QStringLiteral("%1 gap").arg(QString(person.notStudent).remove(u'.').simplified());
        QCOMPARE(describedAs(gapBox(window, 1)), second);
    }
}

void AnswerBoxesTest::boxesTakeWhatTheLearnerSees_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<int>("gap");
    // True sends the text through the clipboard and Ctrl+V, false through an input method's
    // commit.
    QTest::addColumn<bool>("paste");
    // "%1" is the right answer of the gap, or the sentence on show in 4.
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("right");
    // Three code units, o, the combining diaeresis and k, which compose to the two of "ök".
    const QString nfd = QStringLiteral("o\u0308k");
    QTest::newRow("2: decomposed ök pasted") << "2" << 14 << true << nfd << true;
    QTest::newRow("2: decomposed ök from an input method") << "2" << 14 << false << nfd << true;
    QTest::newRow("5: trailing newline") << "5" << 7 << true << "%1\n" << true;
    QTest::newRow("5: CR LF") << "5" << 7 << true << "%1\r\n" << true;
    QTest::newRow("5: tab") << "5" << 7 << true << "%1\t" << true;
    QTest::newRow("4: sentence with CR LF") << "4" << -1 << true << "%1\r\n" << true;
    // Far beyond the 1000 characters the test allows a box to hold; what remains after cutting is
    // still a wrong answer.
    QTest::newRow("4: over-long paste") << "4" << -1 << true << QString(100000, u'a') << false;
    QTest::newRow("2: over-long paste") << "2" << 0 << true << QString(100000, u'k') << false;
}

void AnswerBoxesTest::boxesTakeWhatTheLearnerSees()
{
    QFETCH(QString, exercise);
    QFETCH(int, gap);
    QFETCH(bool, paste);
    QFETCH(QString, entered);
    QFETCH(bool, right);
    TestProgram lumex;
    ExerciseWindow* window = lumex.openFromChooser(exerciseNamed(exercise));
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    QString answer;
    QLineEdit* box = nullptr;
    if (gap >= 0) {
        const int number = gapTextNumber(exerciseNamed(exercise));
        answer = readGapKeys(number).keys.at(gap);
        box = gapBox(window, gap);
    } else {
        answer = keyOnScreen(qobject_cast<SentenceDrillWindow*>(window));
        box = widget<QLineEdit>(window, "Text2");
    }
    // Rows without the marker are left alone, as arg() on a text with no place marker only logs a
    // warning.
    if (entered.contains(QStringLiteral("%1")))
        entered = entered.arg(answer);
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->hasFocus());
    // The entered text must replace what the box holds. In a prefilled gap it would otherwise be
    // joined to the prefilled text and judged wrong.
    box->selectAll();
    if (paste) {
        QGuiApplication::clipboard()->setText(entered);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        // A commit reaches the box without a key press or a paste, so it tests a separate way in.
        QInputMethodEvent commit;
        commit.setCommitString(entered);
        QApplication::sendEvent(box, &commit);
    }
    // What the box holds is what it shows: composed, on one line, never more than an answer needs.
    QVERIFY(!box->text().isEmpty());
    QVERIFY2(box->text().size() <= 1000, qPrintable(QString::number(box->text().size())));
    QVERIFY(!box->text().contains(u'\n') && !box->text().contains(u'\r') && !box->text().contains(u'\t'));
    QCOMPARE(box->text(), box->text().normalized(QString::NormalizationForm_C));
    // Trimmed, because a line break or tab at the end may leave a blank behind; the answer still
    // has to be judged right with it.
    if (right)
        QCOMPARE(box->text().trimmed(), answer);
    // Feedback from before this point is taken out first, so that the count below speaks only of
    // the Enter that follows.
    lumex.feedback.take();
    pressEnter(box);
    // A right answer brings no warning and a wrong one brings at least one, so this single
    // comparison covers both kinds of row.
    QCOMPARE(lumex.feedback.count(Kind::Warning) == 0, right);
}

// The test class is declared in this .cpp, so the meta-object code that moc generates for it has
// to be included here, after the class.
QTEST_MAIN(AnswerBoxesTest)
#include "tst_answerboxes.moc"
