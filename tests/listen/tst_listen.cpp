/*
 * Drives the exercise windows with keys, clicks and menus, and compares what a recording voice was
 * asked to say with the text on screen or with tables of expected sentences. Most tests build a
 * fresh TestProgram, open a window, press Start (Command1) and then alternate actions with
 * speech.take(), which yields what was said since the previous take. Flags on the recording voice
 * imitate slow loading or a missing engine, and have to be set before the window opens. The last
 * test uses the real LazySpeech instead, under a changed environment.
 */
#include "GapKeyFile.h"
#include "GapTextCases.h"
#include "GapTextActions.h"
#include "LearnerActions.h"
#include "OracleRows.h"
#include "RecordingSpeech.h"
#include "ScreenReaderLog.h"
#include "SentenceDrillActions.h"
#include "TableFile.h"
#include "TestProgram.h"
#include "WordDrillActions.h"
#include "WordItemFile.h"

#include "ui/desktop/LazySpeech.h"
#include "ui/drills/SentenceDrillWindow.h"
#include "ui/drills/WordDrillWindow.h"
#include "ui/frame/ExerciseWindow.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using Utterance = RecordingSpeech::Utterance;
using State = Speech::State;
// Lets an Exercise be stored in a test data column and fetched again with QFETCH.
Q_DECLARE_METATYPE(Exercise)

// Listen (F5) and "Speak right answers" in every exercise window, heard through a recording voice
// that moves through the states of the real one.
class ListenTest : public QObject {
    Q_OBJECT
private slots:
    // A slot ending in _data supplies the rows for the slot of the same name, which then runs once
    // for each row.
    void wordDrillSpeaksTheWordOnShow_data();
    void wordDrillSpeaksTheWordOnShow();
    void sentenceDrillSpeaksTheSentenceOnShow();
    void gapTextSpeaksTheSentenceOfTheCurrentGap_data();
    void gapTextSpeaksTheSentenceOfTheCurrentGap();
    void rightGapsAreSpokenAsTheWordOrTheSentenceTheyComplete_data();
    void rightGapsAreSpokenAsTheWordOrTheSentenceTheyComplete();
    void aFinishedSetSpeaksItsLastRightAnswer();
    void listenAgainStartsFromTheBeginning();
    void whatIsAskedWhileTheVoiceLoadsIsSpokenWhenReady();
    void speakRightAnswersIsOffAtStartAndOneForAllWindows();
    void withoutSpeechTheItemsAreDisabledAndSayWhy();
    void withoutSpeechF5TellsWhyOnce_data();
    void withoutSpeechF5TellsWhyOnce();
    void theServerIsLookedForWhereTheClientLibraryLooks_data();
    void theServerIsLookedForWhereTheClientLibraryLooks();
};

namespace {

// Every expected utterance names its language as well as its text, so the checks state that the
// voice is asked for Hungarian.
Utterance hungarian(const QString& text)
{
    return {text, QLocale::Hungarian};
}

// F5 where the focus is, as the learner presses it.
void pressListen(QWidget* window)
{
    // Keys go to the focused widget, so F5 has to work from inside an input field too. A window
    // without focus gets the key itself.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key_F5);
}

// A missing item aborts the run, so callers use the result without a null check.
QAction* action(QWidget* window, const char* name)
{
    auto* found = window->findChild<QAction*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no menu item %s", name);
    return found;
}

// 1a opened where speech-dispatcher is missing, which is found only as the voice loads: at the
// first request, once the test finishes loading, or when the learner opens Options.
struct SpeechMissingUnseen {
    // Owns the program that the window belongs to, so the whole struct has to outlive any use of
    // window.
    TestProgram lumex;
    WordDrillWindow* window = nullptr;

    SpeechMissingUnseen()
    {
        // Both flags are set before the window opens. With loadsAtOnce off, the voice stays in
        // Loading until the test calls finishLoading(), and only then turns out to be unavailable.
        lumex.speech.engineInstalled = false;
        lumex.speech.loadsAtOnce = false;
        window = lumex.openWordDrill(Exercise::Ex1a);
    }
};

// A menu item as a screen reader finds it, walking the Options menu's items.
QAccessibleInterface* itemInOptions(QWidget* window, const char* name)
{
    QAccessibleInterface* menu =
        QAccessible::queryAccessibleInterface(window->findChild<QMenu*>(QStringLiteral("mnuOptions")));
    // A menu that is not found skips the loop and ends in qFatal() below, as does an item that is
    // not in it.
    for (int each = 0; menu && each < menu->childCount(); ++each) {
        // Compared by the action behind the item, not by its text, so the lookup does not depend
        // on the label the tests go on to check.
        if (menu->child(each)->object() == action(window, name))
            return menu->child(each);
    }
    qFatal("no item %s in Options", name);
}

// Opens Options with its access key and closes it again, as a learner looks into the menu.
void lookIntoOptions(QWidget* window)
{
    auto* options = window->findChild<QMenu*>(QStringLiteral("mnuOptions"));
    // A failed check in this helper leaves only the helper; the calling test is marked as failed
    // but runs on.
    QVERIFY(options);
    QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(options->isVisible(), WindowWaitMs);
    QTest::keyClick(options, Qt::Key_Escape);
    // Waits until the menu has closed, so that the next key reaches the window and not an open
    // popup.
    QTRY_VERIFY_WITH_TIMEOUT(!options->isVisible(), WindowWaitMs);
}

// Empty once a set is finished, which aFinishedSetSpeaksItsLastRightAnswer() relies on.
QString wordOnScreen(WordDrillWindow* window)
{
    return widget<QLineEdit>(window, "Text1")->text();
}

// Asks whether the word is among those of the variant, so the check holds whichever of them the
// drill shows first.
bool isWordOf(int variant, const QString& word)
{
    const QList<WordItemRow> rows = readWordItems();
    return std::ranges::any_of(rows, [&](const WordItemRow& row) {
        return row.variant == variant && row.shown == word;
    });
}

// The gap-text steps of one exercise from listen_sentences.tsv: step -> {text, wrong answer}.
QHash<QString, QStringList> gapSteps(int exercise)
{
    // The callers look up five steps: "before" and "start" for Listen around the Start button,
    // "right" for the answer spoken, "next" for the gap after it and "wrong" for a gap answered
    // wrongly. Only that last one needs the second text, the wrong answer to type.
    QHash<QString, QStringList> steps;
    for (const QStringList& row : readTableFile(QFINDTESTDATA("listen_sentences.tsv"))) {
        // value() gives an empty string for a missing column, so a short row does not crash here.
        // A step given twice keeps its last row.
        if (row.value(0).toInt() == exercise)
            steps.insert(row.value(1), {row.value(2), row.value(3)});
    }
    return steps;
}

} // namespace

void ListenTest::wordDrillSpeaksTheWordOnShow_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("variant");
    for (const ExerciseRow& row : Exercises) {
        // Exercises without a word drill carry NoVariant and are left out.
        if (row.wordDrillVariant != NoVariant)
            QTest::newRow(qPrintable(lessonName(row.exercise))) << row.exercise << row.wordDrillVariant;
    }
}

void ListenTest::wordDrillSpeaksTheWordOnShow()
{
    QFETCH(Exercise, exercise);
    QFETCH(int, variant);
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(exercise);
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));

    // Before Start no word is on show: nothing is said, and the voice is not even loaded.
    pressListen(window);
    QCOMPARE(lumex.speech.take(), QList<Utterance>());
    // Shows that the request was dropped before it reached the voice: a request that gets through
    // would start loading it.
    QCOMPARE(lumex.speech.state(), State::NotLoaded);

    click(window, "Command1");
    // Copied now, since the field shows another word after a right answer.
    const QString first = wordOnScreen(window);
    QVERIFY2(isWordOf(variant, first), qPrintable(first));
    pressListen(window);
    QCOMPARE(lumex.speech.take(), QList<Utterance>{hungarian(first)});

    chooseMenu(window, "mnuSpeakAnswers");
    // The answer has to be read before it is typed, because a right one moves the drill on. The
    // utterance is then compared with the answer given, and the next Listen with the new word.
    const QString answer = answerOnScreen(window);
    typeAnswer(window, answer);
    QCOMPARE(lumex.speech.take(), QList<Utterance>{hungarian(answer)});
    const QString second = wordOnScreen(window);
    pressListen(window);
    QCOMPARE(lumex.speech.take(), QList<Utterance>{hungarian(second)});

    // A wrong answer is not spoken; the word stays on show and is what Listen says.
    typeAnswer(window, second + QStringLiteral("qq"));
    QCOMPARE(lumex.feedback.count(RecordingFeedback::Kind::Beep), 1);
    // Speaking right answers is still switched on here, so the silence comes from the answer being
    // wrong.
    QCOMPARE(lumex.speech.take(), QList<Utterance>());
    pressListen(window);
    QCOMPARE(lumex.speech.take(), QList<Utterance>{hungarian(second)});
}

void ListenTest::sentenceDrillSpeaksTheSentenceOnShow()
{
    TestProgram lumex;
    SentenceDrillWindow* window = lumex.openSentenceDrill();
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    // The same label shows one sentence after another, so each text is copied before the step that
    // replaces it.
    auto* sentence = widget<QLabel>(window, "Label3");

    pressListen(window);
    QCOMPARE(lumex.speech.take(), QList<Utterance>());

    click(window, "Command1");
    const QString first = sentence->text();
    QVERIFY(!first.isEmpty());
    pressListen(window);
    QCOMPARE(lumex.speech.take(), QList<Utterance>{hungarian(first)});

    chooseMenu(window, "mnuSpeakAnswers");
    // What is spoken after a right answer is the key, the sentence the learner typed, and not the
    // sentence the label showed.
    const QString key = keyOnScreen(window);
    // An empty key would make the typing and the comparison below meaningless.
    QVERIFY(!key.isEmpty());
    typeSentence(window, key);
    QCOMPARE(lumex.speech.take(), QList<Utterance>{hungarian(key)});
    const QString second = sentence->text();
    pressListen(window);
    QCOMPARE(lumex.speech.take(), QList<Utterance>{hungarian(second)});

    typeSentence(window, QStringLiteral("Ez rossz."));
    QCOMPARE(lumex.feedback.count(RecordingFeedback::Kind::Beep), 1);
    QCOMPARE(lumex.speech.take(), QList<Utterance>());
    // The drill has not moved on after the wrong sentence, so Listen still says the one on show.
    pressListen(window);
    QCOMPARE(lumex.speech.take(), QList<Utterance>{hungarian(second)});
}

void ListenTest::gapTextSpeaksTheSentenceOfTheCurrentGap_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("number");
    // One row for each gap text, named after its window; the number selects the rows of the
    // tables.
    for (const GapTextCase& each : gapTextCases())
        QTest::newRow(each.windowName) << each.exercise << each.number;
}

// Follows one gap text through the five steps of gapSteps(): Listen before and after Start, a
// right answer spoken by itself, Listen at the gap that follows, and Listen after a wrong answer
// there.
void ListenTest::gapTextSpeaksTheSentenceOfTheCurrentGap()
{
    QFETCH(Exercise, exercise);
    QFETCH(int, number);
    const QHash<QString, QStringList> steps = gapSteps(number);
    QVERIFY2(!steps.isEmpty(),
             qPrintable(QStringLiteral("listen_sentences.tsv has no row of exercise %1").arg(number)));
    // The step lookups below call at(0) on the list they find, and a missing step would give an
    // empty list. The count stops the test before that.
    QCOMPARE(steps.size(), 5);
    TestProgram lumex;
    ExerciseWindow* window = lumex.openFromChooser(exercise);
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));

    // The text is on show before Start: Listen says the sentence of the first gap as it stands.
    pressListen(window);
    QCOMPARE(lumex.speech.take(), QList<Utterance>{hungarian(steps["before"].at(0))});

    click(window, "Command1");
    pressListen(window);
    QCOMPARE(lumex.speech.take(), QList<Utterance>{hungarian(steps["start"].at(0))});

    chooseMenu(window, "mnuSpeakAnswers");
    // Exercise 6 opens with Karin, whose first gap stays empty; a text without persons has one
    // key column.
    const GapKeyTable keys = readGapKeys(number, QStringLiteral("Karin"));
    // Guards the at(0) on the next line.
    QVERIFY(!keys.keys.isEmpty());
    QVERIFY(answerFocusedGap(window, number, keys.keys.at(0)));
    QCOMPARE(lumex.speech.take(), QList<Utterance>{hungarian(steps["right"].at(0))});
    // The right answer moved the focus on, so the same key now gives the sentence of the following
    // gap.
    pressListen(window);
    QCOMPARE(lumex.speech.take(), QList<Utterance>{hungarian(steps["next"].at(0))});

    // The second text of the "wrong" row is what gets typed; the first is what Listen is expected
    // to say afterwards.
    QVERIFY(answerFocusedGap(window, number, steps["wrong"].at(1)));
    QCOMPARE(lumex.feedback.count(RecordingFeedback::Kind::Beep), 1);
    QCOMPARE(lumex.speech.take(), QList<Utterance>());
    pressListen(window);
    QCOMPARE(lumex.speech.take(), QList<Utterance>{hungarian(steps["wrong"].at(0))});
}

void ListenTest::rightGapsAreSpokenAsTheWordOrTheSentenceTheyComplete_data()
{
    QTest::addColumn<int>("number");
    for (const GapTextCase& each : gapTextCases())
        QTest::addRow("%d", each.number) << each.number;
}

// Answers every gap of a text in turn and compares each utterance with its row in the table.
void ListenTest::rightGapsAreSpokenAsTheWordOrTheSentenceTheyComplete()
{
    QFETCH(int, number);
    const QString file = QFINDTESTDATA("listen_right_answers.tsv");
    QStringList spoken;
    for (const QStringList& row : readTableFile(file, 3)) {
        if (row.at(0).toInt() == number) {
            // Rows have to stand in gap order without holes: once three are collected, the next
            // must be gap 3. A skipped, doubled or misplaced row fails here, so the position in
            // spoken can serve as the gap index.
            QCOMPARE(row.at(1).toInt(), spoken.size());
            spoken.append(row.at(2));
        }
    }
    const GapTextCase& text = gapTextCase(number);
    // With as many rows as gaps, spoken.at(gap) stays in range in the loop below.
    QVERIFY2(spoken.size() == text.gapCount,
             qPrintable(QStringLiteral("listen_right_answers.tsv has no row of each gap of exercise %1")
                            .arg(number)));
    TestProgram lumex;
    ExerciseWindow* window = lumex.openFromChooser(text.exercise);
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    chooseMenu(window, "mnuSpeakAnswers");
    const GapKeyTable keys = readGapKeys(number, QStringLiteral("Karin"));
    // From Start the focus goes from each right answer to the next gap, in index order.
    for (int gap = 0; gap < text.gapCount; ++gap) {
        // Checked before each answer, because answerFocusedGap() types wherever the focus is; a
        // focus that went astray would set the keys against the wrong gaps.
        QCOMPARE(focusedGap(window), gap);
        QVERIFY(answerFocusedGap(window, number, keys.keys.at(gap)));
        // Exactly one utterance for each gap: the completed word or sentence, and nothing for the
        // move to the next gap.
        QCOMPARE(lumex.speech.take(), QList<Utterance>{hungarian(spoken.at(gap))});
    }
}

void ListenTest::aFinishedSetSpeaksItsLastRightAnswer()
{
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex1a);
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    QVERIFY(answerToTheEnd(window, 100) > 0);
    // With no word on show, Listen has to take its text from somewhere else, which is the case
    // under test.
    QVERIFY(wordOnScreen(window).isEmpty());
    // The history shows the right answers, each followed by "; ".
    const QString last = widget<QPlainTextEdit>(window, "Text3")->toPlainText().section(u';', -2, -2).trimmed();
    // For "a; b; c; " the part after the last semicolon is blank, so the second from the end is "
    // c", trimmed to "c".
    QVERIFY(!last.isEmpty());
    // Drops whatever was recorded while the set was answered, so that only the Listen below is
    // compared.
    lumex.speech.take();
    pressListen(window);
    QCOMPARE(lumex.speech.take(), QList<Utterance>{hungarian(last)});
}

void ListenTest::listenAgainStartsFromTheBeginning()
{
    TestProgram lumex;
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex1a);
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    const Utterance word = hungarian(wordOnScreen(window));
    pressListen(window);
    pressListen(window);
    // Both presses reach the voice in full: the second is neither ignored while the first is being
    // spoken nor joined to it.
    QCOMPARE(lumex.speech.take(), (QList<Utterance>{word, word}));
    // Loading and Ready appear once, and the second press adds no state, as the voice was already
    // speaking.
    QCOMPARE(lumex.speech.states, (QList<State>{State::Loading, State::Ready, State::Speaking}));
    lumex.speech.finishSpeaking();
    // A press after the end of speech works on the loaded voice and brings it back to Speaking.
    pressListen(window);
    QCOMPARE(lumex.speech.take(), QList<Utterance>{word});
    QCOMPARE(lumex.speech.state(), State::Speaking);
}

void ListenTest::whatIsAskedWhileTheVoiceLoadsIsSpokenWhenReady()
{
    TestProgram lumex;
    // Holds the voice in Loading until finishLoading(), which gives the test time to act in
    // between.
    lumex.speech.loadsAtOnce = false;
    WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex1a);
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    const QString word = wordOnScreen(window);
    pressListen(window);
    QCOMPARE(lumex.speech.state(), State::Loading);
    // The window goes on answering while the voice loads.
    auto* suffix = widget<QLineEdit>(window, "Text2");
    typeOnEnglishKeyboard(suffix, QStringLiteral("ok"));
    QCOMPARE(suffix->text(), QStringLiteral("ok"));
    pressListen(window);
    // Reads the list without emptying it: two presses so far and nothing said.
    QCOMPARE(lumex.speech.spoken, QList<Utterance>());
    lumex.speech.finishLoading();
    // Two presses during loading give one utterance, not two; the waiting request is replaced or
    // kept, but not queued twice.
    QCOMPARE(lumex.speech.take(), QList<Utterance>{hungarian(word)});
}

void ListenTest::speakRightAnswersIsOffAtStartAndOneForAllWindows()
{
    {
        // The inner block ends this program before the next one is built, so the check after it
        // shows that the setting does not carry over to a new start.
        TestProgram lumex;
        WordDrillWindow* drill = lumex.openWordDrill(Exercise::Ex1a);
        QVERIFY(drill && QTest::qWaitForWindowActive(drill, WindowWaitMs));
        QVERIFY(!action(drill, "mnuSpeakAnswers")->isChecked());
        click(drill, "Command1");
        typeAnswer(drill, answerOnScreen(drill));
        // The answer was right, so the silence comes from the setting being off.
        QCOMPARE(lumex.speech.take(), QList<Utterance>());

        chooseMenu(drill, "mnuSpeakAnswers");
        QVERIFY(action(drill, "mnuSpeakAnswers")->isChecked());
        click(drill, "Command8");
        ExerciseWindow* gaps = lumex.program.exerciseWindow();
        // Comparing with the drill makes sure that the button really led to another window.
        QVERIFY(gaps && gaps != drill && QTest::qWaitForWindowActive(gaps, WindowWaitMs));
        QVERIFY(action(gaps, "mnuSpeakAnswers")->isChecked());
        click(gaps, "Command1");
        QVERIFY(answerFocusedGap(gaps, 5, readGapKeys(5).keys.at(0)));
        // Only the number matters here; the text spoken for a gap is compared in the gap text
        // tests.
        QCOMPARE(lumex.speech.take().size(), 1);

        // Choosing the item again switches it off, this time from the second window. The next gap
        // is then answered right in silence.
        chooseMenu(gaps, "mnuSpeakAnswers");
        QVERIFY(answerFocusedGap(gaps, 5, readGapKeys(5).keys.at(1)));
        QCOMPARE(lumex.speech.take(), QList<Utterance>());
    }
    TestProgram again;
    WordDrillWindow* drill = again.openWordDrill(Exercise::Ex1a);
    QVERIFY(drill && QTest::qWaitForWindowActive(drill, WindowWaitMs));
    QVERIFY(!action(drill, "mnuSpeakAnswers")->isChecked());
}

// Covers both moments at which the missing engine is noticed: opening Options, and loading the
// voice for a first request. The items stay enabled until then and carry the reason afterwards.
void ListenTest::withoutSpeechTheItemsAreDisabledAndSayWhy()
{
    const QString why = QStringLiteral("needs speech-dispatcher with a Hungarian voice");
    // Found missing when the learner looks into Options.
    {
        TestProgram lumex;
        lumex.speech.engineInstalled = false;
        WordDrillWindow* window = lumex.openWordDrill(Exercise::Ex1a);
        QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
        // Nothing has looked for the engine yet, so the item is enabled and has no reason to give.
        QVERIFY(action(window, "mnuListen")->isEnabled());
        QCOMPARE(itemInOptions(window, "mnuListen")->text(QAccessible::Description), QString());
        QVERIFY(itemInOptions(window, "mnuSpeakAnswers")->state().checkable);
        // Opening the menu is what triggers the look; closing it again leaves the result on the
        // actions.
        lookIntoOptions(window);
        for (const char* name : {"mnuListen", "mnuSpeakAnswers"}) {
            QVERIFY2(!action(window, name)->isEnabled(), name);
            QCOMPARE(action(window, name)->statusTip(), why);
            // The windows have no status bar: the menu shows why as the item's tooltip, and a
            // screen reader finds it as the item's description.
            QCOMPARE(action(window, name)->toolTip(), why);
            QAccessibleInterface* item = itemInOptions(window, name);
            QCOMPARE(item->text(QAccessible::Description), why);
            QVERIFY(item->state().disabled);
            QCOMPARE(item->role(), QAccessible::MenuItem);
        }
        // The name is the bare label; the shortcut is exposed apart from it, so that a screen
        // reader can read the two separately.
        QCOMPARE(itemInOptions(window, "mnuListen")->text(QAccessible::Name), QStringLiteral("Listen"));
        QCOMPARE(itemInOptions(window, "mnuListen")->text(QAccessible::Accelerator), QStringLiteral("F5"));
        // The arrow keys rest on a disabled item, so that a screen reader reads it and why it
        // is off; Return on it does nothing.
        auto* options = window->findChild<QMenu*>(QStringLiteral("mnuOptions"));
        QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(options->isVisible(), WindowWaitMs);
        // The menu opens with the item before Listen active, so one Down has to land on the
        // disabled item instead of passing over it.
        QCOMPARE(options->activeAction(), action(window, "mnuOntop"));
        QTest::keyClick(options, Qt::Key_Down);
        QCOMPARE(options->activeAction(), action(window, "mnuListen"));
        QVERIFY(itemInOptions(window, "mnuListen")->state().focused);
        QTest::keyClick(options, Qt::Key_Return);
        // Had Return triggered the item, the menu would have closed.
        QVERIFY(options->isVisible());
        QTest::keyClick(options, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!options->isVisible(), WindowWaitMs);
        // QMenu shows the tooltips of its actions only with this property set; without it the
        // reason would stay hidden from a learner with a mouse.
        QVERIFY(window->findChild<QMenu*>(QStringLiteral("mnuOptions"))->toolTipsVisible());
        QVERIFY(action(window, "mnuOntop")->isEnabled());
        click(window, "Command1");
        pressListen(window);
        QCOMPARE(lumex.speech.take(), QList<Utterance>());
        // Nothing else changes: the drill runs on.
        typeAnswer(window, answerOnScreen(window));
        // No events at all, so neither the disabled F5 nor the right answer caused a beep.
        QCOMPARE(lumex.feedback.events, QList<RecordingFeedback::Event>());
    }
    // Found missing when the voice is loaded at the first request.
    SpeechMissingUnseen missing;
    TestProgram& lumex = missing.lumex;
    WordDrillWindow* window = missing.window;
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    pressListen(window);
    // Still enabled: the voice is loading, and its absence is not known before finishLoading().
    QVERIFY(action(window, "mnuListen")->isEnabled());
    lumex.speech.finishLoading();
    QCOMPARE(lumex.speech.state(), State::Unavailable);
    QVERIFY(!action(window, "mnuListen")->isEnabled());
    QCOMPARE(action(window, "mnuSpeakAnswers")->statusTip(), why);
    QCOMPARE(action(window, "mnuListen")->toolTip(), why);
    // The request that was waiting for the voice is dropped when loading fails.
    QCOMPARE(lumex.speech.take(), QList<Utterance>());
}

void ListenTest::withoutSpeechF5TellsWhyOnce_data()
{
    QTest::addColumn<bool>("optionsFirst");
    // The two rows differ in when the notice is due: after loading has failed, or at the F5 that
    // follows the look into Options.
    QTest::newRow("found missing at the first request") << false;
    QTest::newRow("found missing when Options opened") << true;
}

void ListenTest::withoutSpeechF5TellsWhyOnce()
{
    QFETCH(bool, optionsFirst);
    // The notice writes "speech dispatcher" without the hyphen that the tooltip has, and is
    // compared word for word.
    const QString notice =
        QStringLiteral("notice Listen needs speech dispatcher with a Hungarian voice");
    SpeechMissingUnseen missing;
    TestProgram& lumex = missing.lumex;
    WordDrillWindow* window = missing.window;
    QVERIFY(window && QTest::qWaitForWindowActive(window, WindowWaitMs));
    click(window, "Command1");
    ScreenReaderLog log;
    if (optionsFirst) {
        lookIntoOptions(window);
        // The engine is already known to be missing, so the F5 below can tell why at once, without
        // loading.
        QCOMPARE(lumex.speech.state(), State::Unavailable);
    }
    pressListen(window);
    if (!optionsFirst) {
        // The press has only started the loading, so there is nothing to tell yet.
        QCOMPARE(log.take(QStringLiteral("notice")), QStringList());
        lumex.speech.finishLoading();
    }
    QCOMPARE(log.take(QStringLiteral("notice")), QStringList{notice});
    // Told once; the next F5, here or in another window, says nothing more.
    pressListen(window);
    // Moves on to the sentence drill, to show that being told once holds for the program and not
    // for each window.
    click(window, "Command15");
    ExerciseWindow* sentences = lumex.program.exerciseWindow();
    QVERIFY(sentences && sentences != window && QTest::qWaitForWindowActive(sentences, WindowWaitMs));
    click(sentences, "Command1");
    pressListen(sentences);
    // Looks for this one text and not for an empty log, since the second window may announce
    // things of its own.
    QVERIFY2(!log.take(QStringLiteral("notice")).contains(notice), "told twice");
    QCOMPARE(lumex.speech.take(), QList<Utterance>());
}

void ListenTest::theServerIsLookedForWhereTheClientLibraryLooks_data()
{
    QTest::addColumn<QString>("serverCommand");
    QTest::addColumn<bool>("available");
    // speech-dispatcher's client library starts the server by its full path, whatever PATH holds.
    QTest::newRow("the server installed, PATH without it") << QString() << true;
    // SPEECHD_CMD names the command the client library is to run; a path that does not exist
    // stands for a server that is not installed.
    QTest::newRow("the server's command missing") << QStringLiteral("/nonexistent/speechd") << false;
}

void ListenTest::theServerIsLookedForWhereTheClientLibraryLooks()
{
    QFETCH(QString, serverCommand);
    QFETCH(bool, available);
    // The first row expects the server to be found, which can hold only where it is installed at
    // this path.
    if (!QFileInfo(QStringLiteral("/usr/bin/speech-dispatcher")).isExecutable())
        QSKIP("needs speech-dispatcher installed");
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    // Kept so that both can be put back after the check.
    const QByteArray path = qgetenv("PATH");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // An empty folder as PATH hides the command from any search by name, and as runtime folder it
    // holds no socket of a running server. Only the full path can then lead to speech-dispatcher.
    qputenv("PATH", empty.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", empty.path().toLocal8Bit());
    qunsetenv("SPEECHD_ADDRESS");
    if (serverCommand.isEmpty())
        qunsetenv("SPEECHD_CMD");
    else
        qputenv("SPEECHD_CMD", serverCommand.toLocal8Bit());
    LazySpeech speech;
    speech.checkInstalled();
    // Restored before the comparison, since a failed QCOMPARE returns at once and would leave the
    // changed environment to whatever runs next.
    qputenv("PATH", path);
    qputenv("XDG_RUNTIME_DIR", runtime);
    qunsetenv("SPEECHD_CMD");
    // An installed server leaves the state at NotLoaded: checkInstalled() only looks and does not
    // load the voice.
    QCOMPARE(speech.state(), available ? State::NotLoaded : State::Unavailable);
}

QTEST_MAIN(ListenTest)
#include "tst_listen.moc"
