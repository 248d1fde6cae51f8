#include "GapKeyFile.h"
#include "GapTextCases.h"
#include "GapTextActions.h"
#include "GapTextCases.h"
#include "LearnerActions.h"
#include "LessonMessages.h"
#include "ScreenReaderLog.h"
#include "SentenceDrillActions.h"
#include "TableFile.h"
#include "TestProgram.h"
#include "WordDrillActions.h"
#include "WordItemFile.h"

#include "ui/drills/SentenceDrillWindow.h"
#include "ui/drills/WordDrillWindow.h"
#include "ui/frame/ExerciseTable.h"
#include "ui/frame/ExerciseWindow.h"
#include "ui/gaptexts/GapTextWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

// What a learner who cannot see the screen is told, read from the accessibility events the
// windows send, as a screen reader receives them.
class SpokenTest : public QObject {
    Q_OBJECT
private slots:
    void openingSpeaksTheHeadingWithTheFocus_data();
    void openingSpeaksTheHeadingWithTheFocus();
    void rightWordIsSpokenWithTheNextWord();
    void lastRightWordIsSpokenBeforeTheMessage();
    void rightSentenceIsSpokenWithTheNextSentence();
    void rightGapIsSpokenBeforeTheNextGap();
    void rightEndingsAreSpokenInTheWordsTheyEnd();
    void mappedKeysAreSpokenAsTheirLetters_data();
    void mappedKeysAreSpokenAsTheirLetters();
    void aSolvedGapSpeaksNoLetter();
    void piecesOfTheTextAreHeardWithTheirGap();
    void boxesAreReadWhole();
    void gapsOfExerciseFiveSayWhoSpeaks_data();
    void gapsOfExerciseFiveSayWhoSpeaks();
    void startWithTheFocusInPlaceSaysTheFirstItem_data();
    void startWithTheFocusInPlaceSaysTheFirstItem();
    void firstItemIsHeardOnceAtStart_data();
    void firstItemIsHeardOnceAtStart();
    void restartIsHeardBeforeTheTextChanges_data();
    void restartIsHeardBeforeTheTextChanges();
    void variantSwitchSaysTheHeading_data();
    void variantSwitchSaysTheHeading();
    void verdictComesBeforeTheNextSentenceAfterAWarning();
    void marksAreSpokenInWords();
    void charSpeaksTheLegendOnce_data();
    void charSpeaksTheLegendOnce();
    void historyAndPlusAreHeardWithTheirControls();
    void minimisedWindowKeepsItsName();
    void checkableMenuItemsSayTheirNewState_data();
    void checkableMenuItemsSayTheirNewState();
};

namespace {

// An exercise's heading and its window's name as a screen reader speaks them.
QStringList headingOf(const QString& exercise)
{
    for (const QStringList& row : readTableFile(QFINDTESTDATA("spoken_headings.tsv"), 3)) {
        if (row.at(0) == exercise)
            return row.mid(1);
    }
    return {};
}

// A mark in words, from spoken_marks.tsv.
QString markInWords(const QString& exercise, const QString& mark)
{
    for (const QStringList& row : readTableFile(QFINDTESTDATA("spoken_marks.tsv"), 3)) {
        if (row.at(0) == exercise && row.at(1) == mark)
            return row.at(2);
    }
    return {};
}

// The word on show as a learner hears it: the word, the place suffixes beside it (`hint`), then
// its mark in words, if any.
QString wordOnShow(WordDrillWindow* window, int variant, const QString& hint = {})
{
    static const QStringList exercises{"1a", "1b", "3a", "3b"};
    const QString shown = widget<QLineEdit>(window, "Text1")->text();
    const QString word = hint.isEmpty() ? shown : shown + u' ' + hint;
    for (const WordItemRow& row : readWordItems()) {
        if (row.variant == variant && row.shown == shown && !row.mark.isEmpty())
            return word + QStringLiteral(", ") + markInWords(exercises.at(variant), row.mark);
    }
    return word;
}

// The lines that tell of an outcome: a right answer's notice, and what `also` matches besides
// ("message ", "focus "); the letters a mapped key typed are left out.
QStringList outcomes(const QStringList& lines, const QString& also = {})
{
    const QString pattern = also.isEmpty() ? QStringLiteral("^notice Right")
                                           : QStringLiteral("^(notice Right|%1)").arg(also);
    return lines.filter(QRegularExpression(pattern));
}

// Message boxes go into the log in their order among the events, as a screen reader hears them.
void logMessages(TestProgram& lumex, ScreenReaderLog& log)
{
    lumex.feedback.whileShown = [&log](const RecordingFeedback::Event& event) {
        log.note(QStringLiteral("message ") + event.text);
    };
}

// Presses a control's access key, as a learner does, and lets its animated click end.
void pressAltKey(QWidget* window, Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window, key, Qt::AltModifier);
    QTest::qWait(300);
}

// Exercise 3b with a set running.
WordDrillWindow* startedWordDrill(TestProgram& lumex)
{
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex3b);
    if (!window || !QTest::qWaitForWindowActive(window, WindowWaitMs))
        return nullptr;
    click(window, "Command1");
    return window;
}

} // namespace

void SpokenTest::openingSpeaksTheHeadingWithTheFocus_data()
{
    QTest::addColumn<Exercise>("exercise");
    // Every exercise of the program, each of which needs its heading in the table.
    for (const ExerciseRow& row : Exercises)
        QTest::newRow(qPrintable(GoToCaption(row.exercise).remove(u'&'))) << row.exercise;
}

void SpokenTest::openingSpeaksTheHeadingWithTheFocus()
{
    QFETCH(Exercise, exercise);
    const QString named = GoToCaption(exercise).remove(u'&');
    const QStringList spoken = headingOf(named);
    QVERIFY2(!spoken.isEmpty(),
             qPrintable(QStringLiteral("spoken_headings.tsv has no row of exercise ") + named));
    const QString heading = spoken.at(0);
    TestProgram lumex;
    ScreenReaderLog log;
    ExerciseWindow* window = lumex.openFromChooser(exercise);
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    QCoreApplication::processEvents();
    // The focus the window opens with is heard inside its form, whose name is the heading.
    const QStringList focus = log.take(QStringLiteral("focus"));
    QVERIFY2(!focus.isEmpty(), "no focus event");
    QVERIFY2(focus.last().startsWith(QStringLiteral("focus %1 | ").arg(heading)),
             qPrintable(focus.join(u'\n')));
    // The window is named without the marks its caption would have read aloud; the caption stays.
    QCOMPARE(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name), spoken.at(1));
    QVERIFY(window->windowTitle().contains(u'-'));
}

void SpokenTest::rightWordIsSpokenWithTheNextWord()
{
    TestProgram lumex;
    WordDrillWindow* window = startedWordDrill(lumex);
    QVERIFY(window);
    ScreenReaderLog log;

    // The accented letters of the answer are told as typed; the answer after Enter.
    QString answer = answerOnScreen(window);
    typeAnswer(window, answer);
    // The place suffixes beside every word are heard with the box, not with each word.
    QCOMPARE(outcomes(log.take()),
             QStringList{QStringLiteral("notice Right, %1. Next, %2.").arg(answer, wordOnShow(window, 3))});

    // A wrong answer is told by its message; the right one after it is told as a retry.
    logMessages(lumex, log);
    answer = answerOnScreen(window);
    typeAnswer(window, answer + u'x');
    auto* suffix = widget<QLineEdit>(window, "Text2");
    QTest::keyClick(suffix, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(suffix, Qt::Key_Backspace);
    typeAnswer(window, answer);
    QCOMPARE(outcomes(log.take(), QStringLiteral("message ")),
             (QStringList{QStringLiteral("message Sorry, it's wrong. Try again. Pay attention to "
                                         "the spelling too."),
                          QStringLiteral("notice Right after a wrong answer, %1. Next, %2.")
                              .arg(answer, wordOnShow(window, 3))}));
}

void SpokenTest::lastRightWordIsSpokenBeforeTheMessage()
{
    TestProgram lumex;
    WordDrillWindow* window = startedWordDrill(lumex);
    QVERIFY(window);
    ScreenReaderLog log;
    logMessages(lumex, log);
    QVERIFY(answerToTheEnd(window, 40) > 0);
    const QStringList heard = outcomes(log.take(), QStringLiteral("message "));
    QVERIFY2(heard.size() >= 2, qPrintable(heard.join(u'\n')));
    // The last answer has no next word: the message that the set is done follows it.
    QVERIFY2(QRegularExpression(QStringLiteral("^notice Right, [^ ]+\\.$"))
                 .match(heard.at(heard.size() - 2))
                 .hasMatch(),
             qPrintable(heard.join(u'\n')));
    QVERIFY2(heard.last().startsWith(QStringLiteral("message ") + MsgDone),
             qPrintable(heard.last()));
}

void SpokenTest::rightSentenceIsSpokenWithTheNextSentence()
{
    TestProgram lumex;
    SentenceDrillWindow* window = lumex.openSentenceDrill();
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    ScreenReaderLog log;
    const QString key = keyOnScreen(window);
    typeSentence(window, key);
    const QString next = widget<QLabel>(window, "Label3")->text();
    QVERIFY(!next.isEmpty());
    // The sentence the learner has just typed is not said again.
    QCOMPARE(outcomes(log.take()), QStringList{QStringLiteral("notice Right. Next, %1").arg(next)});
}

void SpokenTest::rightGapIsSpokenBeforeTheNextGap()
{
    TestProgram lumex;
    auto* window = qobject_cast<GapTextWindow*>(lumex.openFromChooser(Exercise::Ex5));
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    const GapKeyTable table = readGapKeys(5);
    QCOMPARE(table.written.at(1), QStringLiteral("lakik"));
    ScreenReaderLog log;
    QVERIFY(answerFocusedGap(window, 5, table.keys.at(0)));
    // Heard as seen: the verdict, then the next gap in its sentence, named after it (the verb
    // Start wrote in it is the box's own text; who speaks was told with the paragraph's first gap).
    QCOMPARE(outcomes(log.take(), QStringLiteral("focus ")),
             (QStringList{QStringLiteral("notice Right."),
                          QStringLiteral("focus 5. Put in the right suffixes. | "
                                         "Budapesten gap a XI. kerületben.")}));
}

void SpokenTest::rightEndingsAreSpokenInTheWordsTheyEnd()
{
    TestProgram lumex;
    auto* window = qobject_cast<GapTextWindow*>(lumex.openFromChooser(Exercise::Ex2));
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    const GapKeyTable table = readGapKeys(2);
    // The first sentences of the text as they fill up: every right gap is told right, and the
    // next gap of the same sentence reads the answer in it. Gap 3 stays empty ("A régi autó"),
    // and gap 4 follows in its sentence.
    const QString right = QStringLiteral("notice Right.");
    const QList<QStringList> heard{
        {right, QStringLiteral("focus 2. Put in the right plural suffixes. | Ezek a lakás gap kényelmes.")},
        {right, QStringLiteral("focus 2. Put in the right plural suffixes. | Ezek a lakások kényelmes gap.")},
        {right, QStringLiteral("focus 2. Put in the right plural suffixes. | A régi gap autó rossz.")},
        {right, QStringLiteral("focus 2. Put in the right plural suffixes. | A régi autó gap rossz.")}};
    ScreenReaderLog log;
    for (int gap = 0; gap < heard.size(); ++gap) {
        QCOMPARE(focusedGap(window), gap);
        QVERIFY(answerFocusedGap(window, 2, table.keys.at(gap)));
        QCOMPARE(outcomes(log.take(), QStringLiteral("focus ")), heard.at(gap));
    }
}

void SpokenTest::mappedKeysAreSpokenAsTheirLetters_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("semicolon") << ';' << QStringList{QStringLiteral("notice é")};
    QTest::newRow("apostrophe") << '\'' << QStringList{QStringLiteral("notice á")};
    QTest::newRow("left bracket") << '[' << QStringList{QStringLiteral("notice ő")};
    QTest::newRow("double quote") << '"' << QStringList{QStringLiteral("notice Á")};
    // A letter of its own is echoed by the key alone.
    QTest::newRow("k") << 'k' << QStringList{};
}

void SpokenTest::mappedKeysAreSpokenAsTheirLetters()
{
    QFETCH(char, key);
    QFETCH(QStringList, heard);
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex1a);
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    auto* suffix = widget<QLineEdit>(window, "Text2");
    QVERIFY(suffix->hasFocus());
    ScreenReaderLog log;
    QTest::keyClick(suffix, key);
    QCOMPARE(log.take(QStringLiteral("notice")), heard);
    // The notice is gone again: nothing stale is left to be read in the window.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child);
        if (accessible && accessible->role() == QAccessible::Notification)
            QVERIFY(child->isHidden());
    }
}

void SpokenTest::aSolvedGapSpeaksNoLetter()
{
    TestProgram lumex;
    auto* window = qobject_cast<GapTextWindow*>(lumex.openFromChooser(Exercise::Ex5));
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    QVERIFY(answerFocusedGap(window, 5, readGapKeys(5).keys.at(0)));
    QLineEdit* solved = gapBox(window, 0);
    QTest::mouseClick(solved, Qt::LeftButton);
    QVERIFY(solved->hasFocus() && solved->isReadOnly());
    ScreenReaderLog log;
    QTest::keyClick(solved, ';');
    QCOMPARE(solved->text(), QStringLiteral("vagyok"));
    QCOMPARE(log.take(QStringLiteral("notice")), QStringList{});
}

void SpokenTest::piecesOfTheTextAreHeardWithTheirGap()
{
    TestProgram lumex;
    ExerciseWindow* window = lumex.openFromChooser(Exercise::Ex6);
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    QCOMPARE(QApplication::focusWidget(), gapBox(window, 0));
    ScreenReaderLog log;
    // Tab goes from gap to gap: the pieces of the text between them are no Tab stops.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), gapBox(window, 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), gapBox(window, 2));
    // Each gap is heard with the pieces of its clause, the person's words among them.
    QCOMPARE(log.take(QStringLiteral("focus")),
             (QStringList{QStringLiteral("focus 6. Put in the right suffixes. | Ő nem diák gap"),
                          QStringLiteral("focus 6. Put in the right suffixes. | A Belvárosban gap")}));

    // A click still puts the caret into a piece, which is heard as the words it shows, with
    // nothing in it selected.
    auto* piece = widget<QLineEdit>(window, "Text2(5)");
    QTest::mouseClick(piece, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), piece);
    QCOMPARE(log.take(QStringLiteral("focus")),
             QStringList{QStringLiteral("focus 6. Put in the right suffixes. | Budapesten. A Belvárosban")});
    QVERIFY(!piece->hasSelectedText());
    QCOMPARE(QAccessible::queryAccessibleInterface(piece)->role(), QAccessible::StaticText);

    // The person list is heard by the person it shows, and what it is for.
    auto* persons = widget<QComboBox>(window, "Karin");
    persons->setFocus(Qt::TabFocusReason);
    QCOMPARE(log.take(QStringLiteral("focus")),
             QStringList{QStringLiteral("focus 6. Put in the right suffixes. | Karin: Who the text speaks of")});
}

void SpokenTest::boxesAreReadWhole()
{
    TestProgram lumex;
    auto* gaps = qobject_cast<GapTextWindow*>(lumex.openFromChooser(Exercise::Ex5));
    QVERIFY(gaps && QTest::qWaitForWindowActive(gaps, WindowWaitMs));
    click(gaps, "Command1");
    // The verb Start writes into gap 1, with the caret after it, and a draft typed into gap 0.
    QCOMPARE(gapBox(gaps, 1)->text(), QStringLiteral("lakik"));
    QCOMPARE(readRunByRun(gapBox(gaps, 1)), QStringLiteral("lakik"));
    retype(gapBox(gaps, 0), QStringLiteral("vagyok"));
    QCOMPARE(readRunByRun(gapBox(gaps, 0)), QStringLiteral("vagyok"));

    // 1a, by its go-to button.
    click(gaps, "Command5");
    auto* words = qobject_cast<WordDrillWindow*>(lumex.program.exerciseWindow());
    QVERIFY(words && QTest::qWaitForWindowActive(words, WindowWaitMs));
    click(words, "Command1");
    auto* word = widget<QLineEdit>(words, "Text1");
    QVERIFY(word->text().size() > 1);
    QCOMPARE(readRunByRun(word), word->text());
}

void SpokenTest::gapsOfExerciseFiveSayWhoSpeaks_data()
{
    QTest::addColumn<int>("gap");
    // Who speaks is told with the first gap of the person's paragraph, as the label over it
    // shows it once; empty for the others.
    QTest::addColumn<QString>("person");
    QString before;
    for (const QStringList& row : readTableFile(QFINDTESTDATA("gyak5_speakers.tsv"), 2)) {
        QTest::newRow(qPrintable(QStringLiteral("gap ") + row.at(0)))
            << row.at(0).toInt() << (row.at(1) == before ? QString() : row.at(1));
        before = row.at(1);
    }
}

void SpokenTest::gapsOfExerciseFiveSayWhoSpeaks()
{
    QFETCH(int, gap);
    QFETCH(QString, person);
    TestProgram lumex;
    auto* window = qobject_cast<GapTextWindow*>(lumex.openFromChooser(Exercise::Ex5));
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    // From Next, as Tab comes into the gap.
    widget<QPushButton>(window, "Command2")->setFocus(Qt::TabFocusReason);
    ScreenReaderLog log;
    gapBox(window, gap)->setFocus(Qt::TabFocusReason);
    const QStringList focus = log.take(QStringLiteral("focus"));
    QVERIFY2(focus.size() == 1, qPrintable(focus.join(u'\n')));
    const QRegularExpression someone(QStringLiteral("\\| (Én|Te), "));
    if (person.isEmpty())
        QVERIFY2(!someone.match(focus.first()).hasMatch(), qPrintable(focus.first()));
    else
        QVERIFY2(focus.first().contains(QStringLiteral("| %1, ").arg(person)), qPrintable(focus.first()));
}

void SpokenTest::startWithTheFocusInPlaceSaysTheFirstItem_data()
{
    QTest::addColumn<Exercise>("exercise");
    for (const GapTextCase& each : gapTextCases())
        QTest::newRow(each.windowName) << each.exercise;
    QTest::newRow("3b after Char") << Exercise::Ex3b;
}

void SpokenTest::startWithTheFocusInPlaceSaysTheFirstItem()
{
    QFETCH(Exercise, exercise);
    TestProgram lumex;
    ExerciseWindow* window = lumex.openFromChooser(exercise);
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    auto* gaps = qobject_cast<GapTextWindow*>(window);
    if (!gaps) {
        // The legend puts the focus into the suffix box; Start leaves it there.
        pressAltKey(window, Qt::Key_C);
    }
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(focus));
    ScreenReaderLog log;
    pressAltKey(window, Qt::Key_S);
    QCOMPARE(QApplication::focusWidget(), focus);
    QString first;
    if (gaps) {
        first = focus->accessibleName();
    } else {
        first = QStringLiteral("First word, %1.").arg(wordOnShow(qobject_cast<WordDrillWindow*>(window), 3));
    }
    // Heard either as the focus coming back to the box or as a notice; the first item either way.
    const QStringList heard = outcomes(log.take(), QStringLiteral("focus |notice "));
    QVERIFY2(!heard.isEmpty() && heard.last().endsWith(first), qPrintable(heard.join(u'\n') + u'\n' + first));
}

void SpokenTest::firstItemIsHeardOnceAtStart_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::newRow("1a") << Exercise::Ex1a;
    QTest::newRow("4") << Exercise::Ex4;
}

void SpokenTest::firstItemIsHeardOnceAtStart()
{
    QFETCH(Exercise, exercise);
    TestProgram lumex;
    ExerciseWindow* window = lumex.openFromChooser(exercise);
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    // A drill opens with the focus on Start.
    QCOMPARE(QApplication::focusWidget(), widget<QWidget>(window, "Command1"));
    ScreenReaderLog log;
    pressAltKey(window, Qt::Key_S);
    const QString item = exercise == Exercise::Ex4 ? widget<QLabel>(window, "Label3")->text()
                                                   : widget<QLineEdit>(window, "Text1")->text();
    QVERIFY(!item.isEmpty());
    const QStringList heard = log.take().filter(QRegularExpression(QStringLiteral("^(focus|notice) ")));
    QCOMPARE(heard.filter(item).size(), 1);
}

void SpokenTest::restartIsHeardBeforeTheTextChanges_data()
{
    QTest::addColumn<int>("number");
    for (const GapTextCase& each : gapTextCases())
        QTest::addRow("%d", each.number) << each.number;
}

void SpokenTest::restartIsHeardBeforeTheTextChanges()
{
    QFETCH(int, number);
    const GapTextCase& text = gapTextCase(number);
    TestProgram lumex;
    auto* window = qobject_cast<GapTextWindow*>(lumex.openFromChooser(text.exercise));
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    const GapKeyTable keys = readGapKeys(number, QStringLiteral("Karin"));
    while (window->gaps().phase() == GapText::Phase::Running)
        QVERIFY(answerFocusedGap(window, number, keys.keys.at(focusedGap(window))));
    QVERIFY(focusedGap(window) != 0);
    ScreenReaderLog log;
    pressAltKey(window, Qt::Key_R);
    QCOMPARE(focusedGap(window), 0);
    // Behind the flood of changes a Restart makes to the boxes, Orca takes a focus that comes
    // last over without a word: the focus comes first. Orca reads the box's name when it gets to
    // the event, by then gap 0's sentence as it now stands.
    const QStringList heard = log.take().filter(QRegularExpression(QStringLiteral("^(focus|notice|name) ")));
    QVERIFY2(heard.size() > 1 && heard.first().startsWith(QStringLiteral("focus ")),
             qPrintable(heard.join(u'\n')));
    QVERIFY(gapBox(window, 0)->accessibleName().contains(QStringLiteral("gap")));
}

void SpokenTest::variantSwitchSaysTheHeading_data()
{
    QTest::addColumn<Exercise>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("exercise");
    // The place suffixes the lesson's page gives 3a, after its heading.
    QTest::addColumn<QString>("hint");
    QTest::newRow("3a by Alt+A from 1a") << Exercise::Ex1a << Qt::Key_A << QStringLiteral("3a")
                                         << QStringLiteral(" -ból/-ből");
    QTest::newRow("1a by its button from 3b") << Exercise::Ex3b << Qt::Key_unknown
                                              << QStringLiteral("1a") << QString();
}

void SpokenTest::variantSwitchSaysTheHeading()
{
    QFETCH(Exercise, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, exercise);
    QFETCH(QString, hint);
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(from);
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    ScreenReaderLog log;
    if (key == Qt::Key_unknown)
        click(window, "Command10");
    else
        pressAltKey(window, key);
    QCOMPARE(log.take(QStringLiteral("notice")), QStringList{QStringLiteral("notice ") + headingOf(exercise).value(0) + hint});
}

void SpokenTest::verdictComesBeforeTheNextSentenceAfterAWarning()
{
    TestProgram lumex;
    SentenceDrillWindow* window = lumex.openSentenceDrill();
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    ScreenReaderLog log;
    // Each warning is a modal box: the window is inactive while it is up, and the window manager
    // hands the activation back only after it has gone.
    QWidget box;
    lumex.feedback.whileShown = [&](const RecordingFeedback::Event& event) {
        log.note(QStringLiteral("message ") + event.text);
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box, WindowWaitMs));
        box.hide();
    };
    const QString key = keyOnScreen(window);
    // The commonest slip: a small first letter and no full stop.
    QString typed = key.first(key.size() - 1);
    typed[0] = typed.at(0).toLower();
    typeSentence(window, typed);
    // Asked again until it is granted: on a busy machine the window manager may take the request
    // before the box has gone, and then leaves the activation where it fell.
    QTRY_VERIFY_WITH_TIMEOUT((window->activateWindow(), window->isActiveWindow()), WindowWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QLineEdit*>(QStringLiteral("Text2"))->hasFocus(), WindowWaitMs);
    QTest::qWait(50);
    const QString next = widget<QLabel>(window, "Label3")->text();
    QVERIFY(!next.isEmpty());
    QStringList heard = log.take();
    // Orca reads the box that takes the focus back before any notice: the first line that tells
    // the next sentence tells the verdict before it, and the verdict is told once.
    const QString verdict = QStringLiteral("Right. Next, %1").arg(next);
    // A box renamed while it has the focus is not read out (Orca 43 takes such a name for no text).
    heard.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("name ")); });
    // The window manager may hand the activation back more than once while the test asks for it;
    // each time Orca reads the same focus again, which is no second telling of the program's.
    heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
    const auto first = std::ranges::find_if(heard, [&](const QString& line) { return line.contains(next); });
    QVERIFY2(first != heard.cend() && first->endsWith(verdict), qPrintable(heard.join(u'\n')));
    QCOMPARE(heard.filter(QRegularExpression(QStringLiteral("^(focus|notice) .*Right\\."))).size(), 1);
}

void SpokenTest::marksAreSpokenInWords()
{
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex1a);
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    auto* mark = widget<QLabel>(window, "Label1");
    for (int answers = 0; mark->text().isEmpty() && answers < 60; ++answers)
        typeAnswer(window, answerOnScreen(window));
    QVERIFY2(!mark->text().isEmpty(), "no marked word came up");
    const QString spoken = markInWords(QStringLiteral("1a"), mark->text());
    QVERIFY(!spoken.isEmpty());
    QCOMPARE(widget<QLineEdit>(window, "Text2")->accessibleDescription(), wordOnShow(window, 0));
    QVERIFY(wordOnShow(window, 0).endsWith(QStringLiteral(", ") + spoken));
    QCOMPARE(QAccessible::queryAccessibleInterface(mark)->text(QAccessible::Name), spoken);
}

void SpokenTest::charSpeaksTheLegendOnce_data()
{
    QTest::addColumn<bool>("fromTheButton");
    QTest::newRow("from a gap") << false;
    QTest::newRow("from the button") << true;
}

void SpokenTest::charSpeaksTheLegendOnce()
{
    QFETCH(bool, fromTheButton);
    TestProgram lumex;
    ExerciseWindow* window = lumex.openFromChooser(Exercise::Ex5);
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    auto* charButton = widget<QPushButton>(window, "Command10");
    if (fromTheButton)
        charButton->setFocus(Qt::TabFocusReason);
    ScreenReaderLog log;
    pressAltKey(window, Qt::Key_C);
    // Told once: as the button takes the focus, or as a notice where the focus stands on it.
    const QStringList heard = log.take().filter(QStringLiteral("apostrophe"));
    QCOMPARE(heard.size(), 1);
    for (const QStringList& row : readTableFile(QFINDTESTDATA("spoken_legend.tsv"), 2))
        QVERIFY2(heard.first().contains(row.at(0) + u' ' + row.at(1)), qPrintable(heard.first()));
    // In words only: a colon or a semicolon would be read aloud after every letter.
    const QString legend = charButton->accessibleDescription();
    QVERIFY2(!legend.contains(u':') && !legend.contains(u';'), qPrintable(legend));
    // Tab back to Char reads it again.
    QVERIFY(heard.first().endsWith(legend));
}

void SpokenTest::historyAndPlusAreHeardWithTheirControls()
{
    TestProgram lumex;
    SentenceDrillWindow* window = lumex.openSentenceDrill();
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    ScreenReaderLog log;
    widget<QPushButton>(window, "Command9")->setFocus(Qt::TabFocusReason);
    const QString plusHeard = log.take(QStringLiteral("focus")).join(u'\n');
    QVERIFY2(plusHeard.contains(QStringLiteral("If you want to practise with an extended variant of this "
                                               "exercise, click the Plus button.")),
             qPrintable(plusHeard));
    // Plus goes once pressed; Start, which takes the focus, tells what it chose.
    pressAltKey(window, Qt::Key_P);
    const QStringList afterPlus = log.take(QStringLiteral("focus"));
    QVERIFY2(!afterPlus.isEmpty()
                 && afterPlus.last() == QStringLiteral("focus 4. Put the sentences into the plural. | Start: The extended variant"),
             qPrintable(afterPlus.join(u'\n')));
    click(window, "Command1");
    const QString key = keyOnScreen(window);
    typeSentence(window, key);
    log.take();
    widget<QWidget>(window, "Text3")->setFocus(Qt::TabFocusReason);
    const QStringList focus = log.take(QStringLiteral("focus"));
    QVERIFY2(focus.size() == 1 && focus.first().contains(QStringLiteral("History: ") + key),
             qPrintable(focus.join(u'\n')));
}

void SpokenTest::minimisedWindowKeepsItsName()
{
    TestProgram lumex;
    ExerciseWindow* window = lumex.openFromChooser(Exercise::Ex2);
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    const QString named = QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name);
    QCOMPARE(named, headingOf(QStringLiteral("2")).value(1));
    window->showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(window->isMinimized(), WindowWaitMs);
    QCOMPARE(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name), named);
}

void SpokenTest::checkableMenuItemsSayTheirNewState_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("heard");
    // On Top is on when a window opens, Speak right answers off.
    QTest::newRow("On Top in 1a") << Exercise::Ex1a << Qt::Key_T
                                  << QStringList{QStringLiteral("notice OnTop off"), QStringLiteral("notice OnTop on")};
    QTest::newRow("Speak right answers in 5")
        << Exercise::Ex5 << Qt::Key_S
        << QStringList{QStringLiteral("notice Speak right answers on"), QStringLiteral("notice Speak right answers off")};
}

void SpokenTest::checkableMenuItemsSayTheirNewState()
{
    QFETCH(Exercise, exercise);
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, heard);
    TestProgram lumex;
    ExerciseWindow* window = lumex.openFromChooser(exercise);
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    auto* options = window->findChild<QMenu*>(QStringLiteral("mnuOptions"));
    QVERIFY(options);
    ScreenReaderLog log;
    // Twice through the menu by its keys, as a learner toggles the item and back.
    for (int time = 0; time < 2; ++time) {
        pressAltKey(window, Qt::Key_O);
        QTRY_VERIFY_WITH_TIMEOUT(options->isVisible(), WindowWaitMs);
        QTest::keyClick(options, key);
        QTRY_VERIFY_WITH_TIMEOUT(!options->isVisible(), WindowWaitMs);
        QVERIFY(QTest::qWaitForWindowActive(window, WindowWaitMs));
    }
    QCOMPARE(log.take(QStringLiteral("notice")), heard);
}

QTEST_MAIN(SpokenTest)
#include "tst_spoken.moc"
