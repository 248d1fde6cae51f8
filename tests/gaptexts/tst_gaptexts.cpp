/*
 * Drives the rules of the three gap texts the way a window would: start, focus a gap, hand over an
 * answer, read the verdict and the next focus. Keys and prefilled words come from the lesson's
 * files, so the rules are checked against the lesson and not against their own tables. AnyGapText
 * hides which exercise is running, while tests of a rule special to one exercise use
 * PluralGapText, SuffixGapText or PersonGapText directly. An answer goes to the current gap, so
 * focus has to be set, or left where the last answer moved it, before next is called.
 */
#include "GapKeyFile.h"
#include "GapTextCases.h"
#include "TableFile.h"
#include "logic/lesson/ProgramValues.h"
#include "logic/gaptexts/PersonGapText.h"
#include "logic/gaptexts/PluralGapText.h"
#include "logic/gaptexts/SuffixGapText.h"

#include <QTest>
#include <memory>

namespace {

// Text2 of exercise 2 as the learner completes it: before the plural k the a of drága lengthens,
// so "nem drága" itself must change.
const QString CompletedText2 = QStringLiteral("nem drágá");

// Any of the three gap texts, driven through the interface its window drives.
class AnyGapText {
public:
    // The case table builds the exercise object, and this wrapper owns it through text_ for its
    // whole life.
    explicit AnyGapText(int exercise)
    {
        text_ = gapTextCase(exercise).makeText();
    }

    const GapText& gaps() const { return text_->gaps(); }
    void focus(int gap) { text_->gapFocused(gap); }
    GapText::StartResult start() { return text_->Start(); }
    // The window hands over Text2 with every answer; only exercise 2 reads it.
    GapText::Judgement next(const QString& typed, const QString& text2 = CompletedText2)
    {
        return text_->Next(typed, text2);
    }
    QString solution(const QString& msgSolution) const { return text_->SolutionText(msgSolution); }
    // Valid for exercise 6 alone: for another exercise the reference cast throws std::bad_cast,
    // which is why callers test the number first.
    PersonGapText& personText() { return dynamic_cast<PersonGapText&>(*text_); }

private:
    std::unique_ptr<GapExercise> text_;
};

// Gives one row to each exercise, except that exercise 6 gets one for each of its six persons,
// because its keys depend on the person. The other exercises carry an empty person.
void addExerciseRows()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("person");
    for (const GapTextCase& each : gapTextCases()) {
        if (each.number != 6) {
            QTest::addRow("%d", each.number) << each.number << QString();
            continue;
        }
        for (const char* person : {"Karin", "én", "te", "mi", "ti", "ők"})
            QTest::addRow("6 %s", person) << 6 << QString::fromUtf8(person);
    }
}

// Solves the given gaps in index order, each answered with its key.
bool solve(AnyGapText& text, const QStringList& keys, const QList<int>& gaps)
{
    for (int gap : gaps) {
        // Focus comes first because next judges the current gap, whichever that is.
        text.focus(gap);
        // Only Wrong counts as failure. A gap that is already solved answers Nothing and passes,
        // and so does the Accomplished of the last gap.
        if (text.next(keys.at(gap)).verdict == GapText::Verdict::Wrong)
            return false;
    }
    return true;
}

// Lists the gaps from 0 to count - 1 in rising order without those in left: a count of 5 without 1
// and 3 gives 0, 2 and 4.
QList<int> gapsExcept(int count, const QList<int>& left)
{
    QList<int> gaps;
    for (int gap = 0; gap < count; ++gap) {
        if (!left.contains(gap))
            gaps.append(gap);
    }
    return gaps;
}

} // namespace

// The gap-text rules, called directly, against the keys of the lesson (the .tsv files here).
class GapTextsTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithGapZeroCurrentAndNothingJudged();
    void everyGapTextIsSolvedByItsKeys_data();
    void everyGapTextIsSolvedByItsKeys();
    void answersAreTrimmedOfSpacesOnly_data();
    void answersAreTrimmedOfSpacesOnly();
    void wrongAnswerKeepsTheGapOpen_data();
    void wrongAnswerKeepsTheGapOpen();
    void focusMovesToTheNextOpenGapWrappingAround_data();
    void focusMovesToTheNextOpenGapWrappingAround();
    void gapFifteenIsJudgedWithText2_data();
    void gapFifteenIsJudgedWithText2();
    void text2CountsOnlyForGapFifteen();
    void solvedGapCountsOnce_data();
    void solvedGapCountsOnce();
    void startKeepsWhatRestartClears();
    void startWritesPrefillsIntoOpenGapsOnly();
    void startLeavesText2OfASolvedGapFifteen();
    void everyPersonHasItsWordsAndKeys_data();
    void everyPersonHasItsWordsAndKeys();
    void unknownPersonChangesNothing();
    void personChangeMidRunKeepsSolvedGaps();
    void startKeepsTheChosenPerson();
    void solutionNamesTheCurrentKey_data();
    void solutionNamesTheCurrentKey();
};

void GapTextsTest::opensWithGapZeroCurrentAndNothingJudged()
{
    SuffixGapText text;
    QCOMPARE(text.gaps().phase(), GapText::Phase::Opened);
    QCOMPARE(text.gaps().CurrentGap(), 0);
    QCOMPARE(text.gaps().RightGaps(), 0);
    // Before Start the boxes take typing, but nothing is judged.
    QCOMPARE(text.Next(QStringLiteral("vagyok")).verdict, GapText::Verdict::Nothing);
    // "vagyok" is the right key for gap 0, so the gap stays open because Start has not been called
    // and not because the answer was wrong.
    QVERIFY(!text.gaps().isSolved(0));

    text.gapFocused(7);
    QCOMPARE(text.gaps().CurrentGap(), 7);
    // Exercise 5 has gaps 0 to 18, so 19 and -1 are just outside on either side. Both are ignored
    // and gap 7 stays current.
    text.gapFocused(19);
    text.gapFocused(-1);
    QCOMPARE(text.gaps().CurrentGap(), 7);
}

void GapTextsTest::everyGapTextIsSolvedByItsKeys_data()
{
    addExerciseRows();
}

void GapTextsTest::everyGapTextIsSolvedByItsKeys()
{
    QFETCH(int, exercise);
    QFETCH(QString, person);
    // A person's keys fit only when the same person is chosen in the text, so both use the fetched
    // name.
    const QStringList keys = readGapKeys(exercise, person).keys;
    QCOMPARE(int(keys.size()), gapTextCase(exercise).gapCount);

    AnyGapText text(exercise);
    // The person is chosen before Start here; choosing one in the middle of a run has its own test
    // below.
    if (exercise == 6)
        QVERIFY(text.personText().ChoosePerson(person));
    QCOMPARE(text.start().focusGap, 0);
    QCOMPARE(text.gaps().phase(), GapText::Phase::Running);

    // Answer wherever the focus goes; each right answer moves it to the next gap in order.
    for (int gap = 0; gap < keys.size(); ++gap) {
        // The loop never sets the focus itself, so a wrong move after an answer shows up here on
        // the next round.
        QCOMPARE(text.gaps().CurrentGap(), gap);
        const GapText::Judgement judgement = text.next(keys.at(gap));
        QVERIFY(text.gaps().isSolved(gap));
        QCOMPARE(text.gaps().RightGaps(), gap + 1);
        // The last gap differs from the others: its verdict is Accomplished and its focus is -1,
        // since no open gap is left to go to. From then on the next Start is a restart.
        if (gap + 1 < keys.size()) {
            QCOMPARE(judgement.verdict, GapText::Verdict::Right);
            QCOMPARE(judgement.focusGap, gap + 1);
            QVERIFY(!text.gaps().restartsNext());
        } else {
            QCOMPARE(judgement.verdict, GapText::Verdict::Accomplished);
            QCOMPARE(judgement.focusGap, -1);
        }
    }
    QCOMPARE(text.gaps().phase(), GapText::Phase::Accomplished);
    QVERIFY(text.gaps().restartsNext());
    // Nothing is judged once the text is done.
    QCOMPARE(text.next(keys.at(0)).verdict, GapText::Verdict::Nothing);
    QCOMPARE(text.gaps().RightGaps(), int(keys.size()));
}

// Each row judges a single answer in a fresh text. Exercise 6 runs with Karin, the person it has
// when none is chosen.
void GapTextsTest::answersAreTrimmedOfSpacesOnly_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    QTest::newRow("spaces around the key") << 2 << 0 << " ek " << true;
    // Some words take no suffix, so their key is empty. Such a gap is not skipped: it has to be
    // answered, and an empty answer solves it.
    QTest::newRow("empty key, empty gap") << 2 << 3 << "" << true;
    QTest::newRow("empty key, spaces only") << 2 << 13 << "   " << true;
    QTest::newRow("empty key, a letter") << 2 << 6 << "k" << false;
    QTest::newRow("capital first letter") << 2 << 0 << "Ek" << false;
    QTest::newRow("all capitals") << 2 << 0 << "EK" << false;
    // Only space characters are trimmed, so the tab stays in the answer and "ek" with a tab
    // differs from "ek".
    QTest::newRow("a tab is not a space") << 2 << 0 << "ek\t" << false;
    QTest::newRow("space inside") << 2 << 1 << "o k" << false;
    QTest::newRow("accent missing") << 2 << 14 << "ok" << false;
    QTest::newRow("verb with spaces") << 5 << 0 << "  vagyok " << true;
    QTest::newRow("verb capitalised") << 5 << 0 << "Vagyok" << false;
    QTest::newRow("verb with a full stop") << 5 << 0 << "vagyok." << false;
    // In exercise 5 the prefilled verb is the form to be changed, so leaving it as it is counts as
    // wrong.
    QTest::newRow("prefilled verb untouched") << 5 << 1 << "lakik" << false;
    QTest::newRow("Karin: empty gap 0") << 6 << 0 << " " << true;
    QTest::newRow("Karin: a verb in gap 0") << 6 << 0 << "vagy" << false;
    // The prefilled verbs of exercise 6 are Karin's forms, so for her, unlike in exercise 5, an
    // untouched box can be right.
    QTest::newRow("Karin: prefilled form") << 6 << 9 << "vacsorázik" << true;
}

void GapTextsTest::answersAreTrimmedOfSpacesOnly()
{
    QFETCH(int, exercise);
    QFETCH(int, gap);
    QFETCH(QString, typed);
    QFETCH(bool, right);

    AnyGapText text(exercise);
    text.start();
    text.focus(gap);
    const GapText::Verdict verdict = text.next(typed).verdict;
    // One solved gap cannot finish a text, so the good result is Right here and not Accomplished.
    QCOMPARE(verdict, right ? GapText::Verdict::Right : GapText::Verdict::Wrong);
    QCOMPARE(text.gaps().isSolved(gap), right);
}

void GapTextsTest::wrongAnswerKeepsTheGapOpen_data()
{
    addExerciseRows();
}

void GapTextsTest::wrongAnswerKeepsTheGapOpen()
{
    QFETCH(int, exercise);
    QFETCH(QString, person);
    const QStringList keys = readGapKeys(exercise, person).keys;

    AnyGapText text(exercise);
    if (exercise == 6)
        text.personText().ChoosePerson(person);
    text.start();
    // One gap is solved beforehand so that the count stands at 1; a wrong answer that raised it or
    // reset it to 0 would both be seen.
    QVERIFY(solve(text, keys, {0}));
    const int gap = 1;
    text.focus(gap);
    // The key with a letter more is as wrong as any other text; the learner tries again.
    for (const QString& typed : {keys.at(gap) + u'x', QStringLiteral("xyz")}) {
        const GapText::Judgement judgement = text.next(typed);
        QCOMPARE(judgement.verdict, GapText::Verdict::Wrong);
        QCOMPARE(judgement.focusGap, gap);
        QCOMPARE(text.gaps().CurrentGap(), gap);
        QCOMPARE(text.gaps().RightGaps(), 1);
        QVERIFY(!text.gaps().isSolved(gap));
    }
    // The right key must still solve the gap after the failed tries.
    QCOMPARE(text.next(keys.at(gap)).verdict, GapText::Verdict::Right);
}

// The column open lists the gaps left unsolved besides the one being answered, and focus is where
// the learner must land after the right answer.
void GapTextsTest::focusMovesToTheNextOpenGapWrappingAround_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QList<int>>("open");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("focus");

    QTest::newRow("5: last gap wraps to gap 0") << 5 << QList<int>{0} << 18 << 0;
    QTest::newRow("5: the gap just before comes last") << 5 << QList<int>{4} << 5 << 4;
    // After gap 6 the search passes the solved gaps 7 to 11 and stops at 12. Gap 3 is open too,
    // but it would be reached only after wrapping round.
    QTest::newRow("5: solved gaps are passed over") << 5 << QList<int>{3, 12} << 6 << 12;
    QTest::newRow("5: the nearest after wins") << 5 << QList<int>{2, 8, 16} << 7 << 8;
    QTest::newRow("2: gap 14 leads to an open 15") << 2 << QList<int>{3, 15} << 14 << 15;
    // Gap 15 is the last of exercise 2. As it is solved, the search from 14 wraps to 0 and finds 3
    // before 9.
    QTest::newRow("2: gap 14 wraps past a solved 15") << 2 << QList<int>{3, 9} << 14 << 3;
    QTest::newRow("6: gap 9 wraps to gap 0") << 6 << QList<int>{0, 5} << 9 << 0;
}

void GapTextsTest::focusMovesToTheNextOpenGapWrappingAround()
{
    QFETCH(int, exercise);
    QFETCH(QList<int>, open);
    QFETCH(int, answered);
    QFETCH(int, focus);
    const QStringList keys = readGapKeys(exercise, QStringLiteral("Karin")).keys;

    AnyGapText text(exercise);
    text.start();
    // The answered gap is left out as well, or it would already be solved and give Nothing. For
    // the row with 3 and 12 open and 6 answered, 16 of the 19 gaps are solved here.
    QVERIFY(solve(text, keys, gapsExcept(keys.size(), open + QList<int>{answered})));
    text.focus(answered);
    // NextOpenGap is asked while the answered gap is still open, so it must look past the current
    // gap. The answer below must then lead to the same place.
    QCOMPARE(text.gaps().NextOpenGap(), focus);
    const GapText::Judgement judgement = text.next(keys.at(answered));
    QCOMPARE(judgement.verdict, GapText::Verdict::Right);
    QCOMPARE(judgement.focusGap, focus);
    QCOMPARE(text.gaps().CurrentGap(), focus);
}

// Gap 15 is right when Text2 and the gap, each trimmed and then joined, read "nem drágák". The
// rows split that text at different points and spoil it in different ways.
void GapTextsTest::gapFifteenIsJudgedWithText2_data()
{
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("gap15");
    QTest::addColumn<bool>("right");

    QTest::newRow("k after the lengthened a") << "nem drágá" << "k" << true;
    QTest::newRow("all of it in Text2") << "nem drágák" << "" << true;
    QTest::newRow("spaces around both") << " nem drágá  " << "  k " << true;
    QTest::newRow("split inside the word") << "nem drág" << "ák" << true;
    QTest::newRow("k after the unchanged words") << "nem drága" << "k" << false;
    QTest::newRow("suffix missing") << "nem drága" << "" << false;
    QTest::newRow("two spaces inside") << "nem  drága" << "k" << false;
    QTest::newRow("suffix twice") << "nem drágák" << "k" << false;
    // Text2 loses its trailing space before the join, so the two parts make "nemdrágák", which is
    // wrong although the boxes seem to hold the right letters.
    QTest::newRow("space lost at the join") << "nem " << "drágák" << false;
    QTest::newRow("capital") << "Nem drága" << "k" << false;
}

void GapTextsTest::gapFifteenIsJudgedWithText2()
{
    QFETCH(QString, text2);
    QFETCH(QString, gap15);
    QFETCH(bool, right);

    PluralGapText text;
    // Without Start the verdict would be Nothing whatever the boxes hold.
    text.Start();
    text.gapFocused(15);
    const GapText::Verdict verdict = text.Next(gap15, text2).verdict;
    QCOMPARE(verdict, right ? GapText::Verdict::Right : GapText::Verdict::Wrong);
    // A right answer locks both boxes; a wrong one leaves both open for correction.
    QCOMPARE(text.gaps().isSolved(15), right);
    // The lock on Text2 has to go along with gap 15: the two boxes form one answer and are closed
    // or left open together.
    QCOMPARE(text.text2Locked(), right);
}

void GapTextsTest::text2CountsOnlyForGapFifteen()
{
    PluralGapText text;
    text.Start();
    text.gapFocused(14);
    // Text2 is nonsense here, yet gap 14 is right, so the second argument has no say in it.
    QCOMPARE(text.Next(QStringLiteral("ök"), QStringLiteral("anything")).verdict,
             GapText::Verdict::Right);
    QVERIFY(!text.text2Locked());
    QCOMPARE(text.gaps().CurrentGap(), 15);
    // Text2 is no answer for another gap either.
    text.gapFocused(0);
    // "ek" is the key of gap 0, but it stands in Text2 while the gap itself is empty, so it must
    // not be accepted.
    QCOMPARE(text.Next(QString(), QStringLiteral("ek")).verdict, GapText::Verdict::Wrong);
}

void GapTextsTest::solvedGapCountsOnce_data()
{
    addExerciseRows();
}

void GapTextsTest::solvedGapCountsOnce()
{
    QFETCH(int, exercise);
    QFETCH(QString, person);
    const QStringList keys = readGapKeys(exercise, person).keys;
    // Index of the last gap and also the number of gaps before it: with the 19 keys of exercise 5
    // it is 18, so 18 right gaps are expected while one is open.
    const int last = int(keys.size()) - 1;

    AnyGapText text(exercise);
    if (exercise == 6)
        text.personText().ChoosePerson(person);
    text.start();
    // Solves everything but the last gap, the point where a gap counted twice would finish the
    // text too early.
    QVERIFY(solve(text, keys, gapsExcept(keys.size(), {last})));
    QCOMPARE(text.gaps().RightGaps(), last);

    // Judging solved gaps again, right or wrong, as often as the learner likes: nothing happens,
    // and the text is not done while a gap is open.
    for (int gap = 0; gap < last; ++gap) {
        text.focus(gap);
        // The right key and a wrong word must give the same result: Nothing, with -1 to say that
        // the focus does not move.
        for (const QString& typed : {keys.at(gap), QStringLiteral("wrong")}) {
            const GapText::Judgement judgement = text.next(typed);
            QCOMPARE(judgement.verdict, GapText::Verdict::Nothing);
            QCOMPARE(judgement.focusGap, -1);
        }
    }
    QCOMPARE(text.gaps().RightGaps(), last);
    QCOMPARE(text.gaps().phase(), GapText::Phase::Running);

    text.focus(last);
    // The text was one gap short, so this answer finishes it, and the count ends at the number of
    // keys despite the repeated answers.
    QCOMPARE(text.next(keys.at(last)).verdict, GapText::Verdict::Accomplished);
    QCOMPARE(text.gaps().RightGaps(), int(keys.size()));
}

// Start has two meanings. In the first pass it only goes back to gap 0 and keeps what is solved;
// once the text has been finished, it clears everything. The test walks through the first pass,
// the finish, the restart and a second restart in the middle of the new pass.
void GapTextsTest::startKeepsWhatRestartClears()
{
    const GapKeyTable table = readGapKeys(5, QString());
    SuffixGapText text;
    QVERIFY(!text.gaps().restartsNext());
    text.Start();
    text.gapFocused(4);
    QCOMPARE(text.Next(table.keys.at(4)).verdict, GapText::Verdict::Right);

    // Start again in the first pass keeps the solved gap and its count.
    GapText::StartResult again = text.Start();
    QVERIFY(!again.cleared);
    QCOMPARE(again.focusGap, 0);
    // The focus had moved on after gap 4 was solved; Start brings it back to gap 0 even though
    // progress is kept.
    QCOMPARE(text.gaps().CurrentGap(), 0);
    QVERIFY(text.gaps().isSolved(4));
    QCOMPARE(text.gaps().RightGaps(), 1);
    QVERIFY(!text.gaps().restarted());

    // Gap 4 is still solved from before, so its turn gives Nothing and does no harm; the other
    // gaps complete the text.
    for (int gap = 0; gap < table.keys.size(); ++gap) {
        text.gapFocused(gap);
        text.Next(table.keys.at(gap));
    }
    QCOMPARE(text.gaps().phase(), GapText::Phase::Accomplished);
    QVERIFY(text.gaps().restartsNext());

    // Restart: every gap open, the count from 0, the prefills written again.
    const GapText::StartResult restart = text.Start();
    QVERIFY(restart.cleared);
    // With every gap open again, all 9 prefilled verbs are written, including any whose gap was
    // solved before.
    QCOMPARE(restart.written.size(), 9);
    QCOMPARE(text.gaps().phase(), GapText::Phase::Running);
    QCOMPARE(text.gaps().RightGaps(), 0);
    for (int gap = 0; gap < table.keys.size(); ++gap)
        QVERIFY(!text.gaps().isSolved(gap));
    QVERIFY(text.gaps().restarted());
    // The new pass is running and not finished, yet the next Start restarts again. In the first
    // pass this was false until the end.
    QVERIFY(text.gaps().restartsNext());

    // From now on every press restarts, also in the middle of a pass.
    text.gapFocused(4);
    text.Next(table.keys.at(4));
    // Only gap 4 had been solved in this pass, far from the end, and Start still clears it.
    QVERIFY(text.Start().cleared);
    QVERIFY(!text.gaps().isSolved(4));
    QCOMPARE(text.gaps().RightGaps(), 0);
}

void GapTextsTest::startWritesPrefillsIntoOpenGapsOnly()
{
    const GapKeyTable table = readGapKeys(5, QString());
    SuffixGapText text;
    // Turns the list of writes into one string for each gap, with an empty string where nothing is
    // written, so that it can be compared with the file's column in one step.
    const auto writtenByGap = [](const GapText::StartResult& result) {
        QStringList written(SuffixGapText::GapCount);
        for (const GapText::GapWrite& write : result.written)
            written[write.gap] = write.text;
        return written;
    };
    QCOMPARE(writtenByGap(text.Start()), table.written);

    // A solved verb gap keeps the answer that solved it; the open verb gaps are written again.
    text.gapFocused(1);
    QCOMPARE(text.Next(table.keys.at(1)).verdict, GapText::Verdict::Right);
    QStringList expected = table.written;
    // Gap 1 is solved now, so Start must not write to it: its place in the expected list becomes
    // empty while the others stay.
    expected[1].clear();
    QCOMPARE(writtenByGap(text.Start()), expected);
}

void GapTextsTest::startLeavesText2OfASolvedGapFifteen()
{
    PluralGapText text;
    // The first Start writes Text2, which companionRewritten reports; a later Start may do so only
    // while gap 15 is open.
    QVERIFY(text.Start().companionRewritten);
    text.gapFocused(15);
    // The learner may type the whole form into Text2 and leave gap 15 empty, which makes Text2 the
    // only box that holds the answer.
    QCOMPARE(text.Next(QString(), QStringLiteral("nem drágák")).verdict, GapText::Verdict::Right);
    QVERIFY(text.text2Locked());

    // "nem drágák" solved gap 15 with an empty gap: writing "nem drága" back would show it wrong.
    const GapText::StartResult again = text.Start();
    QVERIFY(!again.companionRewritten);
    QVERIFY(text.text2Locked());

    // Restart opens gap 15 and Text2 again.
    const QStringList keys = readGapKeys(2, QString()).keys;
    // Gap 15 is solved already, so solving 0 to 14 finishes the text. Text2 can be passed empty
    // because it does not count for these gaps.
    for (int gap = 0; gap < 15; ++gap) {
        text.gapFocused(gap);
        text.Next(keys.at(gap), QString());
    }
    QCOMPARE(text.gaps().phase(), GapText::Phase::Accomplished);
    const GapText::StartResult restart = text.Start();
    QVERIFY(restart.cleared);
    QVERIFY(restart.companionRewritten);
    // The lock must fall together with the solved state of gap 15, or the learner could not edit
    // Text2 in the new pass.
    QVERIFY(!text.text2Locked());
}

// Each row of the file becomes one test and travels whole: the person's name, then the subject,
// girl, notStudent and journalist words in that order.
void GapTextsTest::everyPersonHasItsWordsAndKeys_data()
{
    QTest::addColumn<QStringList>("row");
    for (const QStringList& row :
         readTableFile(QFINDTESTDATA("gaptexts/gyak6_persons.tsv")))
        QTest::newRow(qPrintable(row.value(0))) << row;
}

void GapTextsTest::everyPersonHasItsWordsAndKeys()
{
    QFETCH(QStringList, row);
    QCOMPARE(row.size(), 5);
    const QStringList items = {"Karin", "én", "te", "mi", "ti", "ők"};
    // The order matters as well as the names, because PersonIndex is a position in this list.
    QCOMPARE(PersonGapText::PersonItems(), items);

    PersonGapText text;
    // Through another person first, so that nothing of the first choice lingers.
    QVERIFY(text.ChoosePerson(row.at(0) == u"mi" ? QStringLiteral("te") : QStringLiteral("mi")));
    QVERIFY(text.ChoosePerson(row.at(0)));
    // The index must follow the second choice: for "te" it is 2, not the 3 that the detour through
    // "mi" left behind.
    QCOMPARE(text.PersonIndex(), int(items.indexOf(row.at(0))));
    const gapdesign::Person& person = text.person();
    QCOMPARE(QString::fromUtf16(person.subject), row.at(1));
    QCOMPARE(QString::fromUtf16(person.girl), row.at(2));
    QCOMPARE(QString::fromUtf16(person.notStudent), row.at(3));
    QCOMPARE(QString::fromUtf16(person.journalist), row.at(4));
    QCOMPARE(text.gaps().GapKeys(), readGapKeys(6, row.at(0)).keys);
}

void GapTextsTest::unknownPersonChangesNothing()
{
    PersonGapText text;
    QVERIFY(text.ChoosePerson(QStringLiteral("ti")));
    // Names are matched with their case, so "Ti" is unknown although "ti" is chosen.
    QVERIFY(!text.ChoosePerson(QStringLiteral("Ti")));
    QVERIFY(!text.ChoosePerson(QString()));
    // "ti" stands at index 4, and both failed choices must leave it there together with its keys.
    QCOMPARE(text.PersonIndex(), 4);
    QCOMPARE(text.gaps().GapKeys(), readGapKeys(6, QStringLiteral("ti")).keys);
    // The persons have indices 0 to 5, so 6 is just past the end and gives an empty list.
    QCOMPARE(PersonGapText::PersonKeys(6), QStringList());
}

// Changing the person in the middle of a run swaps the keys for gaps still open and leaves solved
// gaps, count, focus and phase alone. The test solves three gaps as Karin and finishes the other
// seven as te.
void GapTextsTest::personChangeMidRunKeepsSolvedGaps()
{
    const QStringList karin = readGapKeys(6, QStringLiteral("Karin")).keys;
    const QStringList te = readGapKeys(6, QStringLiteral("te")).keys;
    PersonGapText text;
    text.Start();
    // One call is enough for the loop below, since each right answer moves the focus on by one: 2,
    // 3, 4 and then 5.
    text.gapFocused(2);
    for (int gap = 2; gap <= 4; ++gap)
        QCOMPARE(text.Next(karin.at(gap)).verdict, GapText::Verdict::Right);

    QVERIFY(text.ChoosePerson(QStringLiteral("te")));
    QCOMPARE(text.gaps().RightGaps(), 3);
    QCOMPARE(text.gaps().CurrentGap(), 5);
    QCOMPARE(text.gaps().phase(), GapText::Phase::Running);
    for (int gap = 2; gap <= 4; ++gap)
        QVERIFY(text.gaps().isSolved(gap));

    // Open gaps are judged for the new person now: Karin's form is wrong, the te form right.
    QCOMPARE(text.Next(karin.at(5)).verdict, GapText::Verdict::Wrong);
    QCOMPARE(text.Next(te.at(5)).verdict, GapText::Verdict::Right);
    // A gap solved for Karin is not judged again for te.
    text.gapFocused(2);
    // The te form is right for gap 2 by the new keys, but the gap is closed, so it is neither
    // judged nor counted again.
    QCOMPARE(text.Next(te.at(2)).verdict, GapText::Verdict::Nothing);
    QCOMPARE(text.gaps().RightGaps(), 4);

    GapText::Verdict verdict = GapText::Verdict::Nothing;
    // The six gaps still open. With the four counted so far they make 10, so the verdict kept from
    // the last one has to be Accomplished.
    for (int gap : {0, 1, 6, 7, 8, 9}) {
        text.gapFocused(gap);
        verdict = text.Next(te.at(gap)).verdict;
    }
    QCOMPARE(verdict, GapText::Verdict::Accomplished);
    QCOMPARE(text.gaps().RightGaps(), 10);

    // A person may still be chosen once the text is done.
    QVERIFY(text.ChoosePerson(QStringLiteral("ők")));
    QCOMPARE(text.gaps().phase(), GapText::Phase::Accomplished);
    // Choosing a person after the finish must not reopen gaps, although the solved answers no
    // longer match the new keys.
    QCOMPARE(text.gaps().RightGaps(), 10);
}

void GapTextsTest::startKeepsTheChosenPerson()
{
    const GapKeyTable table = readGapKeys(6, QStringLiteral("mi"));
    PersonGapText text;
    QVERIFY(text.ChoosePerson(QStringLiteral("mi")));
    const GapText::StartResult start = text.Start();
    // Karin's forms go into gaps 2 to 9 whoever is chosen; gaps 0 and 1 are not written.
    QStringList written(PersonGapText::GapCount);
    for (const GapText::GapWrite& write : start.written)
        written[write.gap] = write.text;
    // The prefilled words stay the same while the keys do not, so the chosen person must show in
    // the keys checked below and not in what Start writes.
    QCOMPARE(written, table.written);
    // "mi" is the fourth person, index 3; falling back to Karin during Start would give 0.
    QCOMPARE(text.PersonIndex(), 3);
    QCOMPARE(text.gaps().GapKeys(), table.keys);
}

void GapTextsTest::solutionNamesTheCurrentKey_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("person");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("message");

    QTest::newRow("2: gap 0") << 2 << QString() << 0 << "The correct suffix is: ek";
    // With an empty key the message simply ends after the colon; there is no special wording for a
    // word without a suffix.
    QTest::newRow("2: empty key") << 2 << QString() << 10 << "The correct suffix is: ";
    // For gap 15 the key alone would mislead, as the a in Text2 changes too, so the message adds
    // the whole form after the k.
    QTest::newRow("2: gap 15") << 2 << QString() << 15 << "The correct suffix is: k(!! drágák)";
    QTest::newRow("5: gap 8") << 5 << QString() << 8 << "The correct solution is: ök";
    QTest::newRow("5: gap 18") << 5 << QString() << 18 << "The correct solution is: mész";
    // Exercise 6 puts no space after the colon, unlike the other two, and the comparison is exact.
    QTest::newRow("6: te, gap 5") << 6 << "te" << 5 << "The correct solution is:mosol";
    QTest::newRow("6: Karin, gap 0") << 6 << "Karin" << 0 << "The correct solution is:";
    QTest::newRow("6: ők, gap 9") << 6 << "ők" << 9 << "The correct solution is:vacsoráznak";
}

void GapTextsTest::solutionNamesTheCurrentKey()
{
    QFETCH(int, exercise);
    QFETCH(QString, person);
    QFETCH(int, gap);
    QFETCH(QString, message);

    ProgramValues values;
    // The message text is passed in from outside, so it has to be set up before solution is called
    // with it.
    values.InitMessages();
    AnyGapText text(exercise);
    if (exercise == 6)
        QVERIFY(text.personText().ChoosePerson(person));
    text.start();
    // The solution belongs to the current gap, so the focus is set after Start, which would
    // otherwise move it back to 0.
    text.focus(gap);
    QCOMPARE(text.solution(values.MsgSolution), message);
    // Asking for the solution fills in, locks and counts nothing.
    QCOMPARE(text.gaps().CurrentGap(), gap);
    // Seeing the key must not count as answering: the gap stays open and the learner still has to
    // type it.
    QVERIFY(!text.gaps().isSolved(gap));
    QCOMPARE(text.gaps().RightGaps(), 0);
}

// The rules are called without their windows, so a main without a GUI is enough and the tests need
// no display.
QTEST_GUILESS_MAIN(GapTextsTest)
#include "tst_gaptexts.moc"
