/*
 * Checks the gap-text windows of exercises 2, 5 and 6 end to end with Qt Test. A test builds its
 * own TestProgram, reaches the window through the chooser, works it with keys and clicks, and
 * compares texts, box looks, focus, the count of right gaps and the recorded feedback with
 * expected values. The answers and the texts that Start writes come from readGapKeys(), the looks
 * from the helpers at the top. The tests count on feedback.take() leaving the event list empty, so
 * a later comparison with Nothing covers just what happened since. No state passes from one test
 * to the next except the application-wide setting made in initTestCase().
 */
#include "GapKeyFile.h"
#include "GapTextActions.h"
#include "GapTextCases.h"
#include "LearnerActions.h"
#include "LessonMessages.h"
#include "TableFile.h"
#include "TestProgram.h"
#include "TextFit.h"
#include "ui/program/ChooserWindow.h"
#include "ui/frame/ExerciseTable.h"
#include "ui/drills/WordDrillWindow.h"
#include "ui/gaptexts/GapTextWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using Kind = RecordingFeedback::Kind;
using Event = RecordingFeedback::Event;

namespace {

// Common beginning of the titles that goToButtons() expects of the word drill and of exercise 4;
// the titles of gap texts come from captionOf() instead.
const QString Title = QStringLiteral("  Lumex!  ---  6. lecke");
const QString MsgWrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the "
                                        "spelling too.");
// Ends without a space, unlike the prefixes of exercises 2 and 5 in solutionNamesTheKey_data(): in
// exercise 6 the key follows the colon directly.
const QString MsgSolution = QStringLiteral("The correct solution is:");
// Compared letter for letter with the end of the message behind mnuHow, so the wording here and in
// the program can only change together.
const QString CharParagraph = QStringLiteral(
    "If you want to see how to type the special Hungarian characters (á, é etc.) on an English "
    "keyboard, click the \"Char\" button. If you want that information to desappear, click "
    "again.");
// howToAndLegend_data() puts a space in front of it for the exercises marked "yes" in how_to.tsv.
const QString Legend = QStringLiteral("á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  "
                                      "ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");

// An empty list of the right type, because QCOMPARE needs the same type on both sides and cannot
// take a bare pair of braces.
const QList<Event> Nothing;

Exercise exerciseOf(int number)
{
    return gapTextCase(number).exercise;
}

QString captionOf(int number)
{
    return gapTextCaption(number);
}

int gapCountOf(int number)
{
    return gapTextCase(number).gapCount;
}

// The look of a gap box: text colour, background, size and whether it is locked.
struct GapShown {
    QColor text;
    QColor background;
    // In points with a fraction, since the boxes of exercise 2 use 13.5.
    qreal points;
    bool locked;
    // Compares all four members, the size exactly; 12, 13.5 and 14 have exact binary values, so no
    // tolerance is needed.
    bool operator==(const GapShown&) const = default;
};

// Prints a look as in "#ff0000" on "#ffc0c0", 13.5 pt, with ", locked" added for a read-only box.
// The saver gives the caller's stream its spacing back, which nospace() would otherwise leave
// switched off.
QDebug operator<<(QDebug debug, const GapShown& shown)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << shown.text.name() << " on " << shown.background.name() << ", "
                    << shown.points << " pt" << (shown.locked ? ", locked" : "");
    return debug;
}

// Reads the look from the live box. Base is the palette role a line edit paints its background
// with, and Text the one for what is typed.
GapShown shownOf(QLineEdit* box)
{
    return {box->palette().color(QPalette::Text), box->palette().color(QPalette::Base),
            box->font().pointSizeF(), box->isReadOnly()};
}

// Gap kinds of exercise 2 from its key table: adjective gaps are red, noun gaps green.
bool isAdjectiveGap(int gap)
{
    // The static list is filled by the lambda on the first call and reused afterwards, so the
    // table is read once per run. Column 0 holds the gap number, column 1 its kind.
    static const QList<int> adjectives = [] {
        QList<int> gaps;
        for (const QStringList& row : readTableFile(QFINDTESTDATA("gyak2_keys.tsv"), 3)) {
            if (row.at(1) == u"adjective")
                gaps.append(row.at(0).toInt());
        }
        return gaps;
    }();
    // A gap that the table does not list as an adjective counts as a noun gap, so a missing row
    // shows up as a wrong colour in the look comparisons.
    return adjectives.contains(gap);
}

// Expected look of a gap that is still to be solved, also after a wrong answer or a request for
// the solution. Exercises 5 and 6 share one look; in exercise 2 the colours depend on the kind of
// gap.
GapShown openLook(int exercise, int gap)
{
    if (exercise != 2)
        return {Qt::black, QColor(0xFFC0C0), 12, false};
    return isAdjectiveGap(gap) ? GapShown{QColor(0xFF0000), QColor(0xFFC0C0), 13.5, false}
                               : GapShown{QColor(0x008000), QColor(0xC0FFC0), 13.5, false};
}

// Expected look of a solved gap: white on a strong colour and locked. In exercises 5 and 6 the
// text also grows from 12 to 14 points, while exercise 2 keeps 13.5.
GapShown solvedLook(int exercise, int gap)
{
    if (exercise != 2)
        return {Qt::white, QColor(0xFF0000), 14, true};
    // The green here is 0x008001, one step of blue away from the 0x008000 of an open noun gap's
    // text. The comparison is exact, so the two values cannot be swapped.
    return {Qt::white, isAdjectiveGap(gap) ? QColor(0xFF0000) : QColor(0x008001), 13.5, true};
}

// Expected look after Restart. It differs from openLook() in exercise 2 alone, whose red and green
// letters turn black; in exercises 5 and 6 the open text is black already.
GapShown restartedLook(int exercise, int gap)
{
    GapShown look = openLook(exercise, gap);
    look.text = Qt::black;
    return look;
}

// Collects the texts in index order, so that the result can be compared with the written list of a
// key table in one step.
QStringList textOf(QWidget* window, int gapCount)
{
    QStringList texts;
    for (int gap = 0; gap < gapCount; ++gap)
        texts << gapBox(window, gap)->text();
    return texts;
}

} // namespace

// The three gap-text windows driven as a learner drives them: key presses into the real gap boxes,
// clicks on the real buttons, and the recording Feedback. Answers come from the key tables here.
class GapTextWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void everyGapTextWindowHasItsCase();
    // Qt Test pairs a test with the slot of the same name plus _data and runs it once for each row
    // added there. A test without such a slot runs once.
    void opensReady_data();
    void opensReady();
    void solvesTheWholeTextByKeys_data();
    void solvesTheWholeTextByKeys();
    void wrongAnswer_data();
    void wrongAnswer();
    void nextOpenGapWrapsAround_data();
    void nextOpenGapWrapsAround();
    void gap15ReadsWithText2_data();
    void gap15ReadsWithText2();
    void enterInText2JudgesTheCurrentGap();
    void personChangeMidwayKeepsSolvedGaps();
    void startTwiceKeepsRestartClears_data();
    void startTwiceKeepsRestartClears();
    void solutionNamesTheKey_data();
    void solutionNamesTheKey();
    void solvedGapCountsOnce_data();
    void solvedGapCountsOnce();
    void zeroTypesOInAnswerBoxes_data();
    void zeroTypesOInAnswerBoxes();
    void goToButtons_data();
    void goToButtons();
    void reopeningStartsFresh_data();
    void reopeningStartsFresh();
    void howToAndLegend_data();
    void howToAndLegend();
    void tabOrderAndSpokenNames_data();
    void tabOrderAndSpokenNames();

private:
    GapTextWindow* open(TestProgram& lumex, int exercise);
};

void GapTextWindowsTest::initTestCase()
{
    // The tests close their windows again and again. Without this setting, closing the last one
    // would ask the application to quit in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
}

// Opens the exercise through the chooser and waits until its window is active. A failure is
// reported as nullptr, because QVERIFY returns without a value and so cannot stand in a function
// that returns a pointer; the callers check the result instead.
GapTextWindow* GapTextWindowsTest::open(TestProgram& lumex, int exercise)
{
    // The cast gives null when nothing was opened and also when the window is of another class, so
    // both cases end in the check below.
    auto* window = qobject_cast<GapTextWindow*>(lumex.openFromChooser(exerciseOf(exercise)));
    // A gap box learns that it has the focus only in the active window, as on a desktop.
    if (!window || !QTest::qWaitForWindowActive(window, WindowWaitMs))
        return nullptr;
    return window;
}

// The rows of every test here come from GapTextCases: a gap text of the program without its row
// there would go untested.
void GapTextWindowsTest::everyGapTextWindowHasItsCase()
{
    TestProgram lumex;
    for (const ExerciseRow& row : Exercises) {
        ExerciseWindow* window = lumex.openFromChooser(row.exercise);
        QVERIFY(window);
        // The button caption may carry an ampersand for its keyboard shortcut, which has to go
        // before toInt() can read the number.
        const QString number = GoToCaption(row.exercise).remove(u'&');
        // Windows of other classes are opened as well, since the class of a window is known only
        // once it exists, but they need no row.
        if (qobject_cast<GapTextWindow*>(window)) {
            QVERIFY2(findGapTextCase(number.toInt()),
                     qPrintable(QStringLiteral("tests/common/GapTextCases.cpp has no row of gap "
                                               "text %1 (%2)")
                                    .arg(number, window->objectName())));
        }
        // Command3 leads back to the chooser, from which the next turn of the loop opens its
        // exercise.
        click(window, "Command3");
    }
}

void GapTextWindowsTest::opensReady_data()
{
    addGapTextRows();
}

// Looks at the window as it stands before Start: which buttons can be used, how the gaps look, and
// the texts that are already there.
void GapTextWindowsTest::opensReady()
{
    QFETCH(int, exercise);
    TestProgram lumex;
    GapTextWindow* window = open(lumex, exercise);
    QVERIFY(window);
    QVERIFY(!lumex.program.chooser());
    QCOMPARE(window->objectName(), QLatin1String(gapTextCase(exercise).windowName));
    QCOMPARE(window->windowTitle(), captionOf(exercise));
    QCOMPARE(window->gapCount(), gapCountOf(exercise));
    // The focus and the current gap are checked separately because they can part: in exercise 2
    // the focus may be in Text2 while a gap stays current.
    QCOMPARE(focusedGap(window), 0);
    QCOMPARE(window->gaps().CurrentGap(), 0);

    QCOMPARE(widget<QPushButton>(window, "Command1")->text(), QStringLiteral("&Start"));
    QVERIFY(widget<QPushButton>(window, "Command1")->isEnabled());
    QVERIFY(!widget<QPushButton>(window, "Command2")->isEnabled());
    QVERIFY(!widget<QPushButton>(window, "Command4")->isEnabled());
    // The button that would lead to the exercise already open is disabled; goToButtons_data()
    // leaves it out for the same reason.
    const char* own = gapTextCase(exercise).ownGoTo;
    QVERIFY(!widget<QPushButton>(window, own)->isEnabled());
    // Label3 holds the legend of the special characters and stays hidden until Command10 is
    // clicked.
    QVERIFY(!widget<QLabel>(window, "Label3")->isVisible());

    for (int gap = 0; gap < window->gapCount(); ++gap) {
        QCOMPARE(gapBox(window, gap)->text(), QString());
        QCOMPARE(shownOf(gapBox(window, gap)), openLook(exercise, gap));
    }
    // Before Start Enter judges nothing.
    pressEnter(gapBox(window, 0));
    QCOMPARE(lumex.feedback.events, Nothing);

    if (exercise == 2) {
        auto* text2 = widget<QLineEdit>(window, "Text2");
        // These words are there before Start and can be edited, because the learner has to change
        // them as part of the answer of gap 15.
        QCOMPARE(text2->text(), QStringLiteral("nem drága"));
        QVERIFY(!text2->isReadOnly());
    }
    if (exercise == 6) {
        // The list box has the object name "Karin", which is also the text of its first entry.
        auto* list = widget<QComboBox>(window, "Karin");
        QStringList items;
        for (int each = 0; each < list->count(); ++each)
            items << list->itemText(each);
        QStringList persons;
        for (const PersonWords& person : readPersonWords())
            persons << person.item;
        QCOMPARE(items, persons);
        QCOMPARE(list->currentText(), QStringLiteral("Karin"));
        // value(0) gives an empty record when the table has no rows, so the comparisons below fail
        // with a message; at(0) would stop the program with an assertion.
        const PersonWords karin = readPersonWords().value(0);
        QCOMPARE(widget<QLineEdit>(window, "Text2(0)")->text(), karin.subject);
        QCOMPARE(widget<QLineEdit>(window, "Text2(1)")->text(), karin.girl);
        QCOMPARE(widget<QLineEdit>(window, "Text2(2)")->text(), karin.notStudent);
        QCOMPARE(widget<QLineEdit>(window, "Text2(4)")->text(), karin.journalist);
    }
    // Joining the list makes a failing comparison print its entries, where a check for emptiness
    // would just say false.
    QCOMPARE(textsCutOff(window).join(", "), QString());
}

void GapTextWindowsTest::solvesTheWholeTextByKeys_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("person");
    for (const GapTextCase& each : gapTextCases()) {
        // Exercises 2 and 5 have no list of persons, so one row with a null person is enough for
        // each.
        if (each.number != 6) {
            QTest::newRow(each.windowName) << each.number << QString();
            continue;
        }
        // Exercise 6 is solved once for every person of its list.
        for (const PersonWords& person : readPersonWords())
            QTest::addRow("gyak6 %s", qPrintable(person.item)) << 6 << person.item;
    }
}

void GapTextWindowsTest::solvesTheWholeTextByKeys()
{
    QFETCH(int, exercise);
    QFETCH(QString, person);
    const GapKeyTable table = readGapKeys(exercise, person);
    const int gapCount = gapCountOf(exercise);
    // The loop below reads the keys with at(), which needs a valid index. A table that is too
    // short or too long fails here first.
    QCOMPARE(table.keys.size(), gapCount);
    TestProgram lumex;
    GapTextWindow* window = open(lumex, exercise);
    QVERIFY(window);

    if (exercise == 6) {
        QVERIFY(choosePerson(window, person));
        // Finds the words of the chosen person in the table and compares the pieces of the text
        // with them; the other rows are passed over.
        for (const PersonWords& words : readPersonWords()) {
            if (words.item != person)
                continue;
            QCOMPARE(widget<QLineEdit>(window, "Text2(0)")->text(), words.subject);
            QCOMPARE(widget<QLineEdit>(window, "Text2(1)")->text(), words.girl);
            QCOMPARE(widget<QLineEdit>(window, "Text2(2)")->text(), words.notStudent);
            QCOMPARE(widget<QLineEdit>(window, "Text2(4)")->text(), words.journalist);
        }
    }
    // The person is chosen before Start, so the texts that Start writes have to be those of this
    // person's table.
    click(window, "Command1");
    QCOMPARE(textOf(window, gapCount), table.written);
    QCOMPARE(focusedGap(window), 0);
    QVERIFY(widget<QPushButton>(window, "Command2")->isEnabled());
    QVERIFY(widget<QPushButton>(window, "Command4")->isEnabled());

    // Every right answer moves the focus on to the next gap, so the gaps come in index order.
    for (int gap = 0; gap < gapCount; ++gap) {
        // The checks before the answer tie a failure to its gap: a focus in the wrong place, or a
        // message caused by the previous answer, shows at once and not at the end of the text.
        QCOMPARE(focusedGap(window), gap);
        QCOMPARE(lumex.feedback.events, Nothing);
        QVERIFY(answerFocusedGap(window, exercise, table.keys.at(gap)));
        QCOMPARE(shownOf(gapBox(window, gap)), solvedLook(exercise, gap));
        // Gaps are numbered from 0, so after gap 0 the count is 1. After the last gap it equals
        // gapCount, which is 16 in exercise 2, 19 in exercise 5 and 10 in exercise 6.
        QCOMPARE(window->gaps().RightGaps(), gap + 1);
    }
    // The message comes once, with the last right answer; the loop has shown that none came before
    // it.
    QCOMPARE(lumex.feedback.take(), (QList<Event>{{Kind::Warning, MsgDone, captionOf(exercise)}}));
    auto* start = widget<QPushButton>(window, "Command1");
    QCOMPARE(start->text(), QStringLiteral("&Restart"));
    QVERIFY(start->isEnabled());
    // The focus stays in the box where the last answer was given (Text2 finishes gap 15).
    QCOMPARE(window->focusWidget(), exercise == 2 ? widget<QWidget>(window, "Text2")
                                                  : gapBox(window, gapCount - 1));
    // With the text completed there is nothing left to judge or to reveal, so Next and the
    // solution button go off again until Restart.
    QVERIFY(!widget<QPushButton>(window, "Command2")->isEnabled());
    QVERIFY(!widget<QPushButton>(window, "Command4")->isEnabled());
    if (exercise == 2)
        QVERIFY(widget<QLineEdit>(window, "Text2")->isReadOnly());
    // The completed text is whole on screen, the grown solved gaps too.
    QCOMPARE(textsCutOff(window).join(", "), QString());
}

// Rows must not use the last gap of an exercise, because the test expects the focus on gap + 1
// after the correction. The highest one here is gap 14 of exercise 2, which leads to 15.
void GapTextWindowsTest::wrongAnswer_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("person");
    QTest::addColumn<int>("gap");
    // Null: the learner leaves what Start wrote.
    QTest::addColumn<QString>("typed");
    // Chooses between the Next button and Enter, so that both ways of handing in an answer are
    // covered.
    QTest::addColumn<bool>("clickNext");
    // The key of this gap is "ek": capitals make an answer wrong, unlike spaces around it.
    QTest::newRow("2 capital") << 2 << QString() << 0 << "Ek" << false;
    QTest::newRow("2 all capitals") << 2 << QString() << 0 << "EK" << true;
    QTest::newRow("2 letter in a gap that stays empty") << 2 << QString() << 3 << "a" << false;
    // The text here is empty but not null, so the test clears the box, whereas a null text would
    // leave it alone.
    QTest::newRow("2 empty where a suffix goes") << 2 << QString() << 14 << "" << true;
    QTest::newRow("5 untouched verb") << 5 << QString() << 1 << QString() << false;
    QTest::newRow("5 final stop") << 5 << QString() << 0 << "vagyok." << true;
    QTest::newRow("5 capital") << 5 << QString() << 8 << "Ök" << false;
    QTest::newRow("6 te, untouched verb") << 6 << "te" << 2 << QString() << false;
    QTest::newRow("6 mi, capital") << 6 << "mi" << 0 << "Vagyunk" << true;
    QTest::newRow("6 ők, a letter where nothing goes") << 6 << "ők" << 1 << "x" << false;
}

void GapTextWindowsTest::wrongAnswer()
{
    QFETCH(int, exercise);
    QFETCH(QString, person);
    QFETCH(int, gap);
    QFETCH(QString, typed);
    QFETCH(bool, clickNext);
    // Only exercise 6 has a separate table for each person; the person column is empty in the
    // other rows.
    const GapKeyTable table = readGapKeys(exercise, exercise == 6 ? person : QString());
    TestProgram lumex;
    GapTextWindow* window = open(lumex, exercise);
    QVERIFY(window);
    if (exercise == 6)
        QVERIFY(choosePerson(window, person));
    click(window, "Command1");
    auto* box = gapBox(window, gap);
    // The click makes this gap the current one, which is the one that Enter and Next judge.
    QTest::mouseClick(box, Qt::LeftButton);
    if (!typed.isNull())
        retype(box, typed);
    const QString before = box->text();
    if (clickNext)
        click(window, "Command2");
    else
        pressEnter(box);
    // The lists are compared in order, so the beep has to come before the message.
    QCOMPARE(lumex.feedback.take(), (QList<Event>{{Kind::Beep, {}, {}},
                                                  {Kind::Warning, MsgWrong, captionOf(exercise)}}));
    // The answer stays for correction, with the focus back in its gap.
    QCOMPARE(window->focusWidget(), box);
    QCOMPARE(box->text(), before);
    QCOMPARE(shownOf(box), openLook(exercise, gap));
    QCOMPARE(window->gaps().RightGaps(), 0);

    // The key with spaces around it is right.
    retype(box, QStringLiteral(" ") + table.keys.at(gap) + QStringLiteral(" "));
    pressEnter(box);
    QCOMPARE(lumex.feedback.events, Nothing);
    QCOMPARE(shownOf(box), solvedLook(exercise, gap));
    QCOMPARE(focusedGap(window), gap + 1);
    QCOMPARE(window->gaps().RightGaps(), 1);
}

// The focus moves to the next open gap after the solved one and starts over at 0 past the end. In
// the row "5: from 5 round to 4" gaps 6 to 18 and 0 to 3 are solved already, so the focus has to
// go all the way round to 4.
void GapTextWindowsTest::nextOpenGapWrapsAround_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("leftOpen");
    QTest::addColumn<int>("solvedLast");
    QTest::newRow("2: from 14 on to 15") << 2 << 15 << 14;
    QTest::newRow("2: from 14 round to 0") << 2 << 0 << 14;
    QTest::newRow("2: from 15 round to 0") << 2 << 0 << 15;
    QTest::newRow("5: from 18 round to 0") << 5 << 0 << 18;
    QTest::newRow("5: from 5 round to 4") << 5 << 4 << 5;
    QTest::newRow("6: from 9 round to 0") << 6 << 0 << 9;
    QTest::newRow("6: from 5 round to 4") << 6 << 4 << 5;
}

void GapTextWindowsTest::nextOpenGapWrapsAround()
{
    QFETCH(int, exercise);
    QFETCH(int, leftOpen);
    QFETCH(int, solvedLast);
    // Karin is the person the list shows on opening, so exercise 6 needs no choice here for this
    // table to apply.
    const GapKeyTable table = readGapKeys(exercise, QStringLiteral("Karin"));
    TestProgram lumex;
    GapTextWindow* window = open(lumex, exercise);
    QVERIFY(window);
    click(window, "Command1");
    // Solves everything but the two gaps of the row, from the last one down. When solvedLast is
    // answered after the loop, leftOpen is the one gap the focus can go to.
    for (int gap = window->gapCount() - 1; gap >= 0; --gap) {
        if (gap != leftOpen && gap != solvedLast)
            QVERIFY(answerGap(window, exercise, gap, table.keys.at(gap)));
    }
    QVERIFY(answerGap(window, exercise, solvedLast, table.keys.at(solvedLast)));
    QCOMPARE(lumex.feedback.events, Nothing);
    QCOMPARE(focusedGap(window), leftOpen);
    QCOMPARE(window->gaps().CurrentGap(), leftOpen);

    QVERIFY(answerFocusedGap(window, exercise, table.keys.at(leftOpen)));
    QCOMPARE(lumex.feedback.take(), (QList<Event>{{Kind::Warning, MsgDone, captionOf(exercise)}}));
}

// Gap 15 is right when the words in Text2 and the text in the gap together read "nem drágák". It
// does not matter where the learner splits them: "nem drágá" + "k" and "nem drágák" + "" are both
// right.
void GapTextWindowsTest::gap15ReadsWithText2_data()
{
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("gap15");
    QTest::addColumn<bool>("right");
    QTest::newRow("drágá and k") << "nem drágá" << "k" << true;
    QTest::newRow("all of it in Text2") << "nem drágák" << "" << true;
    // Each box has to be trimmed before the two are joined. Trimming just the joined text would
    // leave spaces before the k and make this row wrong.
    QTest::newRow("spaces around both") << " nem drágá " << " k " << true;
    // Together this reads "nem drágak": the last vowel has to become long as well.
    QTest::newRow("k after the unchanged words") << "nem drága" << "k" << false;
    QTest::newRow("unchanged, gap empty") << "nem drága" << "" << false;
    // Spaces are dropped at the ends only; a double one between the words still makes the answer
    // wrong.
    QTest::newRow("two spaces inside") << "nem  drágá" << "k" << false;
    // Together this reads "nem drágákk", so neither box may be judged without the other.
    QTest::newRow("k twice") << "nem drágák" << "k" << false;
}

void GapTextWindowsTest::gap15ReadsWithText2()
{
    QFETCH(QString, text2);
    QFETCH(QString, gap15);
    QFETCH(bool, right);
    TestProgram lumex;
    GapTextWindow* window = open(lumex, 2);
    QVERIFY(window);
    click(window, "Command1");
    auto* gap = gapBox(window, 15);
    auto* words = widget<QLineEdit>(window, "Text2");
    QTest::mouseClick(gap, Qt::LeftButton);
    // For an empty text no key is pressed, and the gap keeps the empty state it had after Start.
    typeOnEnglishKeyboard(gap, gap15);
    // Into Text2 by Tab: the caret waits at the end, where drága changes.
    QTest::keyClick(gap, Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), words);
    QCOMPARE(words->cursorPosition(), words->text().size());
    // A line edit normally selects its whole text when Tab brings the focus in, and the first key
    // would then replace the words the learner is meant to change.
    QVERIFY(!words->hasSelectedText());
    retype(words, text2);
    QCOMPARE(words->text(), text2);
    // Enter is pressed in Text2, yet gap 15 is judged, because it was the current gap when the
    // focus moved over.
    pressEnter(words);

    if (right) {
        QCOMPARE(lumex.feedback.events, Nothing);
        QCOMPARE(shownOf(gap), solvedLook(2, 15));
        QVERIFY(words->isReadOnly());
        // No gap follows 15, so the focus goes round to gap 0, which is still open.
        QCOMPARE(focusedGap(window), 0);
        // Both boxes are locked: the words cannot be changed any more.
        QTest::mouseClick(words, Qt::LeftButton);
        typeOnEnglishKeyboard(words, QStringLiteral("x"));
        QCOMPARE(words->text(), text2);
    } else {
        QCOMPARE(lumex.feedback.take(),
                 (QList<Event>{{Kind::Beep, {}, {}}, {Kind::Warning, MsgWrong, captionOf(2)}}));
        // After a wrong answer the focus returns to the gap itself, although Enter came from
        // Text2, and both boxes stay open for correction.
        QCOMPARE(window->focusWidget(), gap);
        QVERIFY(!gap->isReadOnly());
        QVERIFY(!words->isReadOnly());
    }
    QCOMPARE(window->gaps().RightGaps(), right ? 1 : 0);
}

// Text2 belongs to the answer of gap 15 but is no gap of its own: clicking into it leaves the
// current gap as it was. Enter there judges that gap, and its result must not lock Text2 or gap
// 15.
void GapTextWindowsTest::enterInText2JudgesTheCurrentGap()
{
    TestProgram lumex;
    GapTextWindow* window = open(lumex, 2);
    QVERIFY(window);
    click(window, "Command1");
    auto* words = widget<QLineEdit>(window, "Text2");
    // Start has put the focus into gap 0, so the letters can be typed without a click first.
    typeOnEnglishKeyboard(gapBox(window, 0), QStringLiteral("ek"));
    QTest::mouseClick(words, Qt::LeftButton);
    QCOMPARE(window->gaps().CurrentGap(), 0);
    pressEnter(words);
    QCOMPARE(lumex.feedback.events, Nothing);
    QVERIFY(gapBox(window, 0)->isReadOnly());
    QVERIFY(!gapBox(window, 15)->isReadOnly());
    QVERIFY(!words->isReadOnly());
    QCOMPARE(focusedGap(window), 1);

    QTest::mouseClick(gapBox(window, 3), Qt::LeftButton);
    // Gap 3 is one that stays empty, so "ok" is wrong there; the focus then has to go back to gap
    // 3, not to Text2 or gap 15.
    typeOnEnglishKeyboard(gapBox(window, 3), QStringLiteral("ok"));
    QTest::mouseClick(words, Qt::LeftButton);
    pressEnter(words);
    QCOMPARE(lumex.feedback.take(),
             (QList<Event>{{Kind::Beep, {}, {}}, {Kind::Warning, MsgWrong, captionOf(2)}}));
    QCOMPARE(focusedGap(window), 3);
}

// The person may be changed while the text is being worked on. Solved gaps keep their text, look
// and place in the count, and the open ones follow the new person's keys.
void GapTextWindowsTest::personChangeMidwayKeepsSolvedGaps()
{
    const GapKeyTable karin = readGapKeys(6, QStringLiteral("Karin"));
    const GapKeyTable mi = readGapKeys(6, QStringLiteral("mi"));
    TestProgram lumex;
    GapTextWindow* window = open(lumex, 6);
    QVERIFY(window);
    click(window, "Command1");
    // Karin's first three gaps: two stay empty, the third is right as Start wrote it.
    for (int gap = 0; gap < 3; ++gap)
        QVERIFY(answerFocusedGap(window, 6, karin.keys.at(gap)));
    QCOMPARE(window->gaps().RightGaps(), 3);
    QCOMPARE(focusedGap(window), 3);

    QVERIFY(choosePerson(window, QStringLiteral("mi")));
    // The pieces of text around the gaps change at once, without another press of Start.
    QCOMPARE(widget<QLineEdit>(window, "Text2(0)")->text(), QStringLiteral("(Mi)"));
    QCOMPARE(window->gaps().RightGaps(), 3);
    QCOMPARE(window->gaps().CurrentGap(), 3);
    for (int gap = 0; gap < 3; ++gap) {
        QCOMPARE(shownOf(gapBox(window, gap)), solvedLook(6, gap));
        // The locked boxes still hold Karin's texts. Comparing with the written list works because
        // these three answers were the texts Start had put there.
        QCOMPARE(gapBox(window, gap)->text(), karin.written.at(gap));
    }
    QCOMPARE(widget<QPushButton>(window, "Command1")->text(), QStringLiteral("&Start"));

    // The open gaps are judged for mi now: Karin's form is wrong there.
    QTest::mouseClick(gapBox(window, 3), Qt::LeftButton);
    pressEnter(gapBox(window, 3));
    QCOMPARE(lumex.feedback.take(),
             (QList<Event>{{Kind::Beep, {}, {}}, {Kind::Warning, MsgWrong, captionOf(6)}}));
    // Gaps 3 to 9 are answered with the keys for mi. With the three solved for Karin they make the
    // ten that complete the text.
    for (int gap = 3; gap < 10; ++gap) {
        QCOMPARE(focusedGap(window), gap);
        QCOMPARE(lumex.feedback.events, Nothing);
        QVERIFY(answerFocusedGap(window, 6, mi.keys.at(gap)));
    }
    QCOMPARE(lumex.feedback.take(), (QList<Event>{{Kind::Warning, MsgDone, captionOf(6)}}));
    QCOMPARE(window->gaps().RightGaps(), 10);
}

void GapTextWindowsTest::startTwiceKeepsRestartClears_data()
{
    QTest::addColumn<int>("exercise");
    // A gap solved before Start is pressed again, and another one the learner types into.
    QTest::addColumn<int>("solved");
    QTest::addColumn<int>("other");
    // The first gap after gap 0 that has an answer; after it the first that Start writes into,
    // else the next.
    for (const GapTextCase& each : gapTextCases()) {
        const GapKeyTable table = readGapKeys(each.number, QStringLiteral("Karin"));
        // The search starts at gap 1, since the test uses gap 0 for a letter that is typed but not
        // judged. An empty key is skipped because solving such a gap would not show whether a
        // typed answer survives Start.
        int solved = 1;
        while (solved < table.keys.size() && table.keys.at(solved).isEmpty())
            ++solved;
        int other = solved + 1;
        while (other < table.written.size() && table.written.at(other).isEmpty())
            ++other;
        // The search ran off the end of the table, so no later gap has a text of Start's; the gap
        // right after the solved one then covers the case where "abc" stays.
        if (other >= table.written.size())
            other = solved + 1;
        QTest::newRow(each.windowName) << each.number << solved << other;
    }
}

// The same button acts in two ways. Until the text has been completed once, pressing it keeps what
// was typed and solved; afterwards each press clears the whole text and sets the count to 0.
void GapTextWindowsTest::startTwiceKeepsRestartClears()
{
    QFETCH(int, exercise);
    QFETCH(int, solved);
    QFETCH(int, other);
    const GapKeyTable table = readGapKeys(exercise, QStringLiteral("Karin"));
    const int gapCount = gapCountOf(exercise);
    TestProgram lumex;
    GapTextWindow* window = open(lumex, exercise);
    QVERIFY(window);
    auto* start = widget<QPushButton>(window, "Command1");
    click(start);
    QVERIFY(answerGap(window, exercise, solved, table.keys.at(solved)));
    // Left without Enter, so the box holds a text that is neither right nor wrong when Start is
    // pressed again.
    typeOnEnglishKeyboard(gapBox(window, 0), QStringLiteral("x"));
    retype(gapBox(window, other), QStringLiteral("abc"));
    if (exercise == 2)
        retype(widget<QLineEdit>(window, "Text2"), QStringLiteral("abc"));

    // Start again in the first pass: what was typed and solved stays; only Start's own texts
    // come back.
    click(start);
    QCOMPARE(start->text(), QStringLiteral("&Start"));
    QCOMPARE(lumex.feedback.events, Nothing);
    QCOMPARE(focusedGap(window), 0);
    QCOMPARE(window->gaps().RightGaps(), 1);
    // Counts on Start having no text of its own for gap 0 in the tables used here; such a text
    // would come back without the x, as it does for the other gap below.
    QCOMPARE(gapBox(window, 0)->text(), table.written.at(0) + QStringLiteral("x"));
    QCOMPARE(gapBox(window, solved)->text(), table.keys.at(solved));
    QCOMPARE(shownOf(gapBox(window, solved)), solvedLook(exercise, solved));
    // Start writes its text again into an open gap that has one; any other keeps what was typed.
    QCOMPARE(gapBox(window, other)->text(),
             table.written.at(other).isEmpty() ? QStringLiteral("abc") : table.written.at(other));
    if (exercise == 2)
        QCOMPARE(widget<QLineEdit>(window, "Text2")->text(), QStringLiteral("nem drága"));

    // The x has to be replaced before the gap can be solved; retype() exchanges the whole text.
    retype(gapBox(window, 0), table.keys.at(0));
    pressEnter(gapBox(window, 0));
    // Answers whatever gap has the focus, since the solved one is skipped on the way. In exercise
    // 6 eight of the ten gaps are left at this point. The bound gapCount ends the loop even if the
    // phase never leaves Running.
    for (int answered = 0; answered < gapCount && window->gaps().phase() == GapText::Phase::Running;
         ++answered) {
        QVERIFY(answerFocusedGap(window, exercise, table.keys.at(focusedGap(window))));
    }
    QCOMPARE(lumex.feedback.take(), (QList<Event>{{Kind::Warning, MsgDone, captionOf(exercise)}}));

    // Restart: every gap open, empty but for Start's texts, in black, counting from 0.
    click(start);
    // The caption does not go back to Start, which tells the learner that another press will clear
    // the text.
    QCOMPARE(start->text(), QStringLiteral("&Restart"));
    QCOMPARE(textOf(window, gapCount), table.written);
    for (int gap = 0; gap < gapCount; ++gap)
        QCOMPARE(shownOf(gapBox(window, gap)), restartedLook(exercise, gap));
    QCOMPARE(window->gaps().RightGaps(), 0);
    QCOMPARE(focusedGap(window), 0);
    QVERIFY(widget<QPushButton>(window, "Command2")->isEnabled());
    QVERIFY(widget<QPushButton>(window, "Command4")->isEnabled());
    if (exercise == 2) {
        QCOMPARE(widget<QLineEdit>(window, "Text2")->text(), QStringLiteral("nem drága"));
        QVERIFY(!widget<QLineEdit>(window, "Text2")->isReadOnly());
    }

    // From now on every press clears the text again.
    QVERIFY(answerFocusedGap(window, exercise, table.keys.at(0)));
    typeOnEnglishKeyboard(window->focusWidget(), QStringLiteral("x"));
    click(start);
    QCOMPARE(textOf(window, gapCount), table.written);
    QCOMPARE(window->gaps().RightGaps(), 0);
    QCOMPARE(shownOf(gapBox(window, 0)), restartedLook(exercise, 0));
    QCOMPARE(lumex.feedback.events, Nothing);
}

void GapTextWindowsTest::solutionNamesTheKey_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("person");
    QTest::addColumn<int>("gap");
    // The expected message is prefix + key + after, with nothing put in between.
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("after");
    const QString suffix = QStringLiteral("The correct suffix is: ");
    const QString solution = QStringLiteral("The correct solution is: ");
    QTest::newRow("2 gap 0") << 2 << QString() << 0 << suffix << "";
    // Here the key is empty, so the message consists of the prefix alone, with the space at its
    // end.
    QTest::newRow("2 gap that stays empty") << 2 << QString() << 3 << suffix << "";
    // The ending in the gap does not show the change inside the word, so the whole word is added
    // right behind the key.
    QTest::newRow("2 gap 15") << 2 << QString() << 15 << suffix << "(!! drágák)";
    QTest::newRow("5 gap 8") << 5 << QString() << 8 << solution << "";
    QTest::newRow("5 gap 0") << 5 << QString() << 0 << solution << "";
    QTest::newRow("6 te gap 5") << 6 << "te" << 5 << MsgSolution << "";
    QTest::newRow("6 Karin gap 0") << 6 << "Karin" << 0 << MsgSolution << "";
}

// Asking for the solution only shows it: the box keeps its text, stays open and is not counted,
// and the learner still has to type the answer.
void GapTextWindowsTest::solutionNamesTheKey()
{
    QFETCH(int, exercise);
    QFETCH(QString, person);
    QFETCH(int, gap);
    QFETCH(QString, prefix);
    QFETCH(QString, after);
    const GapKeyTable table = readGapKeys(exercise, person);
    TestProgram lumex;
    GapTextWindow* window = open(lumex, exercise);
    QVERIFY(window);
    if (exercise == 6)
        QVERIFY(choosePerson(window, person));
    click(window, "Command1");
    auto* box = gapBox(window, gap);
    QTest::mouseClick(box, Qt::LeftButton);
    const QString before = box->text();
    click(window, "Command4");
    QCOMPARE(lumex.feedback.take(),
             (QList<Event>{{Kind::Warning, prefix + table.keys.at(gap) + after,
                            captionOf(exercise)}}));
    QCOMPARE(window->focusWidget(), box);
    QCOMPARE(box->text(), before);
    QCOMPARE(shownOf(box), openLook(exercise, gap));
    QCOMPARE(window->gaps().RightGaps(), 0);
}

void GapTextWindowsTest::solvedGapCountsOnce_data()
{
    addGapTextRows();
}

// Going back to a solved gap and handing it in again must not raise the count, or the text would
// be reported as done while gaps are still open.
void GapTextWindowsTest::solvedGapCountsOnce()
{
    QFETCH(int, exercise);
    const GapKeyTable table = readGapKeys(exercise, QStringLiteral("Karin"));
    TestProgram lumex;
    GapTextWindow* window = open(lumex, exercise);
    QVERIFY(window);
    click(window, "Command1");
    const int gapCount = window->gapCount();
    // Solve every gap but the first, going back over each solved gap with Enter and with Next.
    for (int gap = gapCount - 1; gap > 0; --gap) {
        QVERIFY(answerGap(window, exercise, gap, table.keys.at(gap)));
        auto* solved = gapBox(window, gap);
        // Solving the gap has moved the focus away, so a click brings it back; a locked box can
        // still become the current gap.
        QTest::mouseClick(solved, Qt::LeftButton);
        QCOMPARE(window->gaps().CurrentGap(), gap);
        // The box is read-only by now, so the letter must leave no trace.
        typeOnEnglishKeyboard(solved, QStringLiteral("x"));
        QCOMPARE(solved->text(), table.keys.at(gap));
        pressEnter(solved);
        click(window, "Command2");
        QCOMPARE(lumex.feedback.events, Nothing);
        // Gaps are solved from the end, so those from gap up to the last one are done: of 10 gaps,
        // gap 9 gives 1 and gap 1 gives 9.
        QCOMPARE(window->gaps().RightGaps(), gapCount - gap);
        QCOMPARE(shownOf(solved), solvedLook(exercise, gap));
    }
    // One open gap is enough to keep Next available, even after going over the solved ones.
    QVERIFY(widget<QPushButton>(window, "Command2")->isEnabled());
    QVERIFY(answerGap(window, exercise, 0, table.keys.at(0)));
    QCOMPARE(lumex.feedback.take(), (QList<Event>{{Kind::Warning, MsgDone, captionOf(exercise)}}));
    QCOMPARE(window->gaps().RightGaps(), gapCount);
    // Accomplished, Enter judges nothing any more.
    pressEnter(gapBox(window, 0));
    QCOMPARE(lumex.feedback.events, Nothing);
}

// The legend gives 0 as the key for ö, which an English keyboard lacks. The window is not started
// in this test, so the gaps are empty and the ö stands alone.
void GapTextWindowsTest::zeroTypesOInAnswerBoxes_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("expected");
    QTest::newRow("2 gap 0") << 2 << "Text1(0)" << "ö";
    QTest::newRow("2 gap 15") << 2 << "Text1(15)" << "ö";
    // Text2 takes part in an answer, so it gets the same treatment as a gap, and the letter lands
    // after its opening words.
    QTest::newRow("2 Text2") << 2 << "Text2" << "nem drágaö";
    QTest::newRow("5 gap 18") << 5 << "Text1(18)" << "ö";
    QTest::newRow("6 gap 9") << 6 << "Text1(9)" << "ö";
    // The pieces of the text of exercise 6 are no answer boxes.
    QTest::newRow("6 Text2(14)") << 6 << "Text2(14)" << ".0";
}

void GapTextWindowsTest::zeroTypesOInAnswerBoxes()
{
    QFETCH(int, exercise);
    QFETCH(QString, box);
    QFETCH(QString, expected);
    TestProgram lumex;
    GapTextWindow* window = open(lumex, exercise);
    QVERIFY(window);
    auto* edit = widget<QLineEdit>(window, qPrintable(box));
    QTest::mouseClick(edit, Qt::LeftButton);
    // The click puts the caret wherever the middle of the box falls in the text; End makes the
    // expected result independent of that.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("0"));
    QCOMPARE(edit->text(), expected);
}

// The list of button names runs parallel to order, so position 3 is the button for Ex3a: Command7
// in exercise 2 but Command8 in exercises 5 and 6. The lists need eight names each, the exercise's
// own button included, or at() would run past the end.
void GapTextWindowsTest::goToButtons_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Exercise>("target");
    const QList<Exercise> order = {Exercise::Ex1a, Exercise::Ex1b, Exercise::Ex2, Exercise::Ex3a,
                                   Exercise::Ex3b, Exercise::Ex4,  Exercise::Ex5, Exercise::Ex6};
    const QMap<int, QStringList> names = {
        {2, {"Command5", "Command6", "Command9", "Command7", "Command8", "Command11", "Command12",
             "Command13"}},
        {5, {"Command5", "Command6", "Command7", "Command8", "Command11", "Command12", "Command14",
             "Command13"}},
        {6, {"Command5", "Command6", "Command7", "Command8", "Command11", "Command12", "Command13",
             "Command14"}},
    };
    for (auto each = names.begin(); each != names.end(); ++each) {
        for (qsizetype at = 0; at < order.size(); ++at) {
            // The button of the exercise already open is disabled and gets no row, which leaves
            // seven rows for each of the three windows.
            if (order.at(at) == exerciseOf(each.key()))
                continue;
            QTest::addRow("gyak%d %s", each.key(), qPrintable(each.value().at(at)))
                << each.key() << each.value().at(at) << order.at(at);
        }
    }
}

void GapTextWindowsTest::goToButtons()
{
    QFETCH(int, exercise);
    QFETCH(QString, button);
    QFETCH(Exercise, target);
    TestProgram lumex;
    GapTextWindow* window = open(lumex, exercise);
    QVERIFY(window);
    // Starting first means that the window is left in the middle of a text and not in its opening
    // state.
    click(window, "Command1");
    // A QPointer turns null when its object is destroyed, which a plain pointer could not show.
    QPointer<GapTextWindow> from = window;
    click(window, qPrintable(button));
    // Objects given to deleteLater() are normally destroyed when control returns to the event
    // loop. The test does not return there, so it has these deletions carried out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!from);
    ExerciseWindow* opened = lumex.program.exerciseWindow();
    QVERIFY(opened && opened->isVisible());
    // The four word drills share the window gyak1 and differ by their variant, which also selects
    // the title: variant 2 expects the ending " 3/a.". The suffixes therefore have to stay in the
    // order of the variant numbers.
    if (const std::optional<int> variant = WordDrillVariant(target)) {
        QCOMPARE(opened->objectName(), QStringLiteral("gyak1"));
        QCOMPARE(lumex.program.values().ExerciseVariant, *variant);
        static const char* const suffixes[] = {" 1/a.", " 1/b.", " 3/a.", " 3/b."};
        QCOMPARE(opened->windowTitle(), Title + QString::fromLatin1(suffixes[*variant]));
        return;
    }
    if (target == Exercise::Ex4) {
        QCOMPARE(opened->objectName(), QStringLiteral("gyak4"));
        QCOMPARE(opened->windowTitle(), Title + QStringLiteral(": 4."));
        return;
    }
    // Exercises 1, 3 and 4 have returned above, so the target is 2, 5 or 6, the gap texts.
    const int number = target == Exercise::Ex2 ? 2 : target == Exercise::Ex5 ? 5 : 6;
    QCOMPARE(opened->objectName(), QStringLiteral("gyak%1").arg(number));
    QCOMPARE(opened->windowTitle(), captionOf(number));
    auto* gapText = qobject_cast<GapTextWindow*>(opened);
    QVERIFY(gapText);
    // The window that opens has to wait for its own Start, although the one before it was already
    // running.
    QCOMPARE(gapText->gaps().phase(), GapText::Phase::Opened);
}

void GapTextWindowsTest::reopeningStartsFresh_data()
{
    addGapTextRows();
}

// Changes the person, solves a gap and shows the legend, then leaves and comes back; none of the
// three may survive in the new window.
void GapTextWindowsTest::reopeningStartsFresh()
{
    QFETCH(int, exercise);
    TestProgram lumex;
    GapTextWindow* window = open(lumex, exercise);
    QVERIFY(window);
    if (exercise == 6)
        QVERIFY(choosePerson(window, QStringLiteral("ti")));
    click(window, "Command1");
    QVERIFY(answerFocusedGap(window, exercise,
                             readGapKeys(exercise, QStringLiteral("ti")).keys.at(0)));
    click(window, "Command10");
    click(window, "Command3");
    QVERIFY(lumex.program.chooser());
    // The variable is set again because the earlier pointer belongs to the window that was closed.
    window = open(lumex, exercise);
    QVERIFY(window);
    QCOMPARE(window->gaps().RightGaps(), 0);
    QCOMPARE(window->gaps().phase(), GapText::Phase::Opened);
    // Builds a list of as many empty strings as there are gaps.
    QCOMPARE(textOf(window, window->gapCount()), QStringList(window->gapCount(), QString()));
    QCOMPARE(shownOf(gapBox(window, 0)), openLook(exercise, 0));
    QVERIFY(!widget<QLabel>(window, "Label3")->isVisible());
    if (exercise == 6)
        QCOMPARE(widget<QComboBox>(window, "Karin")->currentText(), QStringLiteral("Karin"));
}

void GapTextWindowsTest::howToAndLegend_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("legend");
    const QList<QStringList> rows = readTableFile(QFINDTESTDATA("how_to.tsv"), 3);
    for (const GapTextCase& each : gapTextCases()) {
        // Stays empty when how_to.tsv has no row for the exercise; the test then stops with a
        // message that names the missing row.
        QString instruction;
        QString legend = Legend;
        for (const QStringList& row : rows) {
            if (row.at(0).toInt() == each.number) {
                instruction = row.at(1);
                // The third column says whether the legend of this exercise begins with a space;
                // the test compares the label exactly, that space included.
                legend = (row.at(2) == u"yes" ? QStringLiteral(" ") : QString()) + Legend;
            }
        }
        QTest::newRow(each.windowName) << each.number << instruction << legend;
    }
}

void GapTextWindowsTest::howToAndLegend()
{
    QFETCH(int, exercise);
    QFETCH(QString, instruction);
    QFETCH(QString, legend);
    QVERIFY2(!instruction.isEmpty(),
             qPrintable(QStringLiteral("how_to.tsv has no row of exercise %1").arg(exercise)));
    TestProgram lumex;
    GapTextWindow* window = open(lumex, exercise);
    QVERIFY(window);
    chooseMenu(window, "mnuHow");
    // The message is the exercise's own instruction, a blank line, and the paragraph common to all
    // the gap texts.
    QCOMPARE(lumex.feedback.take(),
             (QList<Event>{{Kind::Information, instruction + "\r\n\r\n" + CharParagraph,
                            captionOf(exercise)}}));

    auto* label = widget<QLabel>(window, "Label3");
    auto* charButton = widget<QPushButton>(window, "Command10");
    QCOMPARE(charButton->text(), QStringLiteral("&Char"));
    QCOMPARE(label->text(), legend);
    click(window, "Command1");
    // The first click shows the legend and the second hides it. Both leave the focus on the
    // button, so it can be pressed again from the keyboard.
    click(charButton);
    QVERIFY(label->isVisible());
    QCOMPARE(window->focusWidget(), charButton);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x808080));
    // Checked while the legend is visible, because it could be cut off itself.
    QCOMPARE(textsCutOff(window).join(", "), QString());
    click(charButton);
    QVERIFY(!label->isVisible());
    QCOMPARE(window->focusWidget(), charButton);
}

void GapTextWindowsTest::tabOrderAndSpokenNames_data()
{
    addGapTextRows();
}

// Checks that the window can be used without a mouse: the way Tab takes through it, and the names
// a screen reader is given for its controls.
void GapTextWindowsTest::tabOrderAndSpokenNames()
{
    QFETCH(int, exercise);
    TestProgram lumex;
    GapTextWindow* window = open(lumex, exercise);
    QVERIFY(window);
    // Tab walks the gaps in index order, then the boxes whose words belong to a gap's answer (in
    // exercise 2 Text2 follows gap 15), as the design orders them.
    for (int gap = 1; gap < window->gapCount(); ++gap) {
        // The key goes to whatever widget has the focus at that moment, so a wrong step shows in
        // the comparison that follows and not somewhere further on.
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedGap(window), gap);
        QCOMPARE(window->gaps().CurrentGap(), gap);
    }
    const std::vector<const design::Row*> order =
        gapdesign::leadingTabOrder(gapTextCase(exercise).rows);
    // The first gapCount entries of the order are the gaps walked above, so the index starts
    // behind them. When the design lists no further box, the loop does not run.
    for (std::size_t after = window->gapCount(); after < order.size(); ++after) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(window->focusWidget(), widget<QWidget>(window, order.at(after)->name));
    }
    // Moving on to a box that is no gap leaves the last gap current, and Enter in Text2 relies on
    // this.
    QCOMPARE(window->gaps().CurrentGap(), window->gapCount() - 1);

    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Only controls that the learner operates need a name of their own; labels and plain
        // containers are left out.
        const bool speaks = qobject_cast<QAbstractButton*>(control)
                            || qobject_cast<QLineEdit*>(control)
                            || qobject_cast<QComboBox*>(control);
        // isHidden() tells whether the control itself is hidden, without regard to its parents.
        if (!speaks || control->isHidden())
            continue;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        QVERIFY(spoken);
        const QString name = spoken->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
        // The ampersand marks the shortcut letter in a caption and must not be read out as part of
        // the name.
        QVERIFY2(!name.contains(u'&'), qPrintable(name));
    }
    // A gap is named after its sentence, where it stands as "gap" (tst_answerboxes reads them).
    const QString gapName =
        QAccessible::queryAccessibleInterface(gapBox(window, window->gapCount() - 1))->text(QAccessible::Name);
    QVERIFY2(gapName.contains(QStringLiteral("gap")), qPrintable(gapName));
}

// With the widgets headers included, QTEST_MAIN creates a full QApplication, which these windows
// need. The class is declared in a .cpp file, so the moc output has to be included after it, or
// its meta-object would be missing at link time.
QTEST_MAIN(GapTextWindowsTest)
#include "tst_gaptextwindows.moc"
