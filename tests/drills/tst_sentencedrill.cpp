/*
 * Calls SentenceDrill without a window and checks what each call changes: phase, item on show,
 * history, solved count and wrong flag. initTestCase fills the messages and the file's rows, which
 * the tests then share. A test that needs a drill makes its own with a fixed seed, starts it and
 * takes the right answers from the rows. Two helpers step a running drill to its end or to a
 * wanted item by answering right.
 */
#include "SentenceItemFile.h"
#include "logic/lesson/ProgramValues.h"
#include "logic/drills/SentenceDrill.h"
#include "logic/drills/SentenceItems.h"

#include <QSet>
#include <QTest>

// The sentence drill's rules, called directly: its table, whole sets, retries, Solution, the two
// plurals of item 4 and the tidying of what was typed. Every answer comes from
// sentence_items.tsv, so a wrong table fails here too.
class SentenceDrillTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tableHoldsTheLessonsSentences_data();
    void tableHoldsTheLessonsSentences();
    void setRunsUntilEveryItemIsDone_data();
    void setRunsUntilEveryItemIsDone();
    void retriedItemIsStarredAndNotCounted();
    void solutionChangesNothing();
    void itemFourAcceptsBothPlurals_data();
    void itemFourAcceptsBothPlurals();
    void answerIsTidiedBeforeItIsJudged_data();
    void answerIsTidiedBeforeItIsJudged();
    void plusRunsTheExtendedSetThroughRestarts();

private:
    // The key of the sentence on show, from the file; a text no item accepts when the file's
    // sentence of that index is not the one on show.
    QString keyOnShow(const SentenceDrill& drill) const;
    // Answers right until the set ends, at most `limit` times; gives the number of answers.
    int answerToTheEnd(SentenceDrill& drill, int limit, QRandomGenerator& random) const;
    // Puts the drill on the given item by answering the others right.
    bool answerUntilShown(SentenceDrill& drill, int index, QRandomGenerator& random) const;

    // Handed to each drill as it is made; InitMessages must have run on it first, which
    // initTestCase sees to.
    ProgramValues values_;
    // Kept in index order, because the tests look rows up by position with the drill's
    // itemIndex().
    QList<SentenceItemRow> items_;
};

// QtTest calls this before the other slots and their _data functions, so items_ is filled when
// data rows are built from it. A failed check here stops the whole run.
void SentenceDrillTest::initTestCase()
{
    values_.InitMessages();
    items_ = readSentenceItems();
    QCOMPARE(items_.size(), 21);
    for (int index = 0; index < items_.size(); ++index)
        QCOMPARE(items_.at(index).index, index);
}

// Needs an item on show, since at() takes no index outside the list. When the texts differ, the
// returned string is judged wrong, so a mismatch between file and program surfaces as a failed
// outcome or a set that does not end.
QString SentenceDrillTest::keyOnShow(const SentenceDrill& drill) const
{
    const SentenceItemRow& row = items_.at(drill.itemIndex());
    return row.shown == drill.shownText() ? row.key : QStringLiteral("<not the item on show>");
}

int SentenceDrillTest::answerToTheEnd(SentenceDrill& drill, int limit,
                                      QRandomGenerator& random) const
{
    int answered = 0;
    // The phase is read first because keyOnShow needs a running set. The limit ends the loop when
    // the drill does not; callers pass more than the set size, so a set that runs on gives too
    // high a count.
    while (drill.phase() == SentenceDrill::Phase::Running && answered < limit) {
        drill.CheckAnswer(keyOnShow(drill), random);
        ++answered;
    }
    return answered;
}

bool SentenceDrillTest::answerUntilShown(SentenceDrill& drill, int index,
                                         QRandomGenerator& random) const
{
    // Up to 22 rounds. After 21 right answers even the extended set is over, and the last round
    // finds that in the phase and gives false.
    for (int answered = 0; answered <= 21; ++answered) {
        if (drill.phase() != SentenceDrill::Phase::Running)
            return false;
        if (drill.itemIndex() == index)
            return true;
        drill.CheckAnswer(keyOnShow(drill), random);
    }
    return false;
}

void SentenceDrillTest::tableHoldsTheLessonsSentences_data()
{
    QTest::addColumn<int>("index");
    // std::as_const keeps the range-for from detaching the shared list.
    for (const SentenceItemRow& row : std::as_const(items_))
        QTest::addRow("%d %s", row.index, qPrintable(row.shown)) << row.index;
}

void SentenceDrillTest::tableHoldsTheLessonsSentences()
{
    QFETCH(int, index);
    const SentenceItemRow& row = items_.at(index);
    const QList<DrillItem> items = BuildSentenceItems();
    QCOMPARE(items.size(), 21);
    QCOMPARE(items.at(index).shown, row.shown);
    // The lists are compared in order, so the key must come first and the second accepted answer,
    // where there is one, after it.
    QStringList accepted{row.key};
    if (!row.alsoAccepted.isEmpty())
        accepted.append(row.alsoAccepted);
    QCOMPARE(items.at(index).accepted, accepted);
    QCOMPARE(items.at(index).mark, QString());
}

void SentenceDrillTest::setRunsUntilEveryItemIsDone_data()
{
    QTest::addColumn<bool>("extended");
    QTest::addColumn<int>("size");
    QTest::newRow("standard") << false << 7;
    QTest::newRow("extended") << true << 21;
}

void SentenceDrillTest::setRunsUntilEveryItemIsDone()
{
    QFETCH(bool, extended);
    QFETCH(int, size);
    // A fixed seed gives the same order of items in each run, so a failure can be repeated.
    QRandomGenerator random(21);
    SentenceDrill drill(values_);
    QCOMPARE(drill.phase(), SentenceDrill::Phase::Ready);
    if (extended)
        drill.ChooseExtendedSet();
    drill.Start(random);
    QCOMPARE(drill.setSize(), size);
    QSet<int> seen;
    QString history;
    // Counts from 1 so that answered == size marks the last answer: in the standard set answers 1
    // to 6 must be Right and the 7th Accomplished.
    for (int answered = 1; answered <= size; ++answered) {
        // The bound is the set size, not the table size: the standard set draws on items 0 to 6
        // only.
        QVERIFY(drill.itemIndex() >= 0 && drill.itemIndex() < size);
        QVERIFY2(!seen.contains(drill.itemIndex()), "a done item came back");
        seen.insert(drill.itemIndex());
        const QString key = keyOnShow(drill);
        const SentenceDrill::Judgment judgment = drill.CheckAnswer(key, random);
        // A key from the file is already tidy, so tidying must hand it back unchanged and without
        // a warning.
        QCOMPARE(judgment.tidied, key);
        QVERIFY(judgment.warnings.isEmpty());
        QCOMPARE(judgment.outcome, answered == size ? SentenceDrill::Outcome::Accomplished
                                                    : SentenceDrill::Outcome::Right);
        history += key + QStringLiteral("\r\n");
    }
    // The end of a set clears the solved count, the set size and the sentence but leaves the
    // history, which only the next Start empties here.
    QCOMPARE(drill.history(), history);
    QCOMPARE(drill.phase(), SentenceDrill::Phase::Finished);
    QCOMPARE(drill.solvedCount(), 0);
    QCOMPARE(drill.setSize(), 0);
    QCOMPARE(drill.shownText(), QString());

    // Restart: every sentence of the set back, the history emptied.
    drill.Start(random);
    QCOMPARE(drill.history(), QString());
    QCOMPARE(drill.setSize(), size);
    // The limit is twice the size, so a restarted set that asks too much gives a count above size
    // instead of stopping at the right number by chance.
    QCOMPARE(answerToTheEnd(drill, 2 * size, random), size);
    QCOMPARE(drill.phase(), SentenceDrill::Phase::Finished);
}

void SentenceDrillTest::retriedItemIsStarredAndNotCounted()
{
    QRandomGenerator random(22);
    SentenceDrill drill(values_);
    drill.Start(random);
    const int index = drill.itemIndex();
    const QString key = keyOnShow(drill);
    // Tidying comes before judging, so even a wrong answer gets its capital and full stop.
    const SentenceDrill::Judgment wrong = drill.CheckAnswer(QStringLiteral("rossz"), random);
    QCOMPARE(wrong.outcome, SentenceDrill::Outcome::Wrong);
    QCOMPARE(wrong.tidied, QStringLiteral("Rossz."));
    QVERIFY(drill.wrongFlag());
    // A wrong answer leaves the same sentence up and writes no history line.
    QCOMPARE(drill.itemIndex(), index);
    QCOMPARE(drill.history(), QString());

    QCOMPARE(drill.CheckAnswer(key, random).outcome, SentenceDrill::Outcome::Right);
    // The star follows the answer directly, before the line end, and marks that a wrong attempt
    // came first.
    QCOMPARE(drill.history(), key + QStringLiteral("*\r\n"));
    QCOMPARE(drill.solvedCount(), 0);
    QVERIFY(!drill.wrongFlag());
    // The retried item stays pending: the set still needs all seven first-attempt answers.
    QCOMPARE(answerToTheEnd(drill, 14, random), 7);
    QCOMPARE(drill.phase(), SentenceDrill::Phase::Finished);
    // The item comes round again and is then right at the first attempt, so its second line has no
    // star.
    QCOMPARE(drill.history().count(u'*'), 1);
}

void SentenceDrillTest::solutionChangesNothing()
{
    QRandomGenerator random(23);
    SentenceDrill drill(values_);
    drill.Start(random);
    QVERIFY(answerUntilShown(drill, 0, random));
    const int solved = drill.solvedCount();
    const QString history = drill.history();
    QCOMPARE(drill.SolutionText(), QStringLiteral("The correct solution is:Ők angol fiúk."));
    QVERIFY(!drill.wrongFlag());
    QCOMPARE(drill.itemIndex(), 0);
    // Either Right or Accomplished will do here; which one comes depends on how many items are
    // left.
    QVERIFY(drill.CheckAnswer(items_.at(0).key, random).outcome != SentenceDrill::Outcome::Wrong);
    // Holds only while item 0 is not the last of the set, since finishing a set puts the count
    // back to 0. The seed decides that, so a new seed needs this checked.
    QCOMPARE(drill.solvedCount(), solved + 1);
    QCOMPARE(drill.history(), history + items_.at(0).key + QStringLiteral("\r\n"));
}

void SentenceDrillTest::itemFourAcceptsBothPlurals_data()
{
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tidied");
    QTest::addColumn<bool>("right");
    // The first columns choose the set and the text typed; the others give the text after tidying
    // and whether it counts as right.
    QTest::newRow("fotelek") << false << "Azok a fotelek kényelmesek."
                             << "Azok a fotelek kényelmesek." << true;
    QTest::newRow("fotelok") << false << "Azok a fotelok kényelmesek."
                             << "Azok a fotelok kényelmesek." << true;
    QTest::newRow("fotelok, extended set") << true << "Azok a fotelok kényelmesek."
                                           << "Azok a fotelok kényelmesek." << true;
    // Tidying raises the "a", joins the two spaces into one and adds the full stop; only then is
    // the second plural compared.
    QTest::newRow("fotelok, tidied") << false << "azok a  fotelok kényelmesek"
                                     << "Azok a fotelok kényelmesek." << true;
    QTest::newRow("fotelak") << false << "Azok a fotelak kényelmesek."
                             << "Azok a fotelak kényelmesek." << false;
}

void SentenceDrillTest::itemFourAcceptsBothPlurals()
{
    QFETCH(bool, extended);
    QFETCH(QString, typed);
    QFETCH(QString, tidied);
    QFETCH(bool, right);
    QRandomGenerator random(24);
    SentenceDrill drill(values_);
    if (extended)
        drill.ChooseExtendedSet();
    drill.Start(random);
    QVERIFY(answerUntilShown(drill, 4, random));
    // The solution names the key alone, even though another plural is accepted too.
    const QString solution = QStringLiteral("The correct solution is:") + items_.at(4).key;
    QCOMPARE(drill.SolutionText(), solution);
    const QString history = drill.history();
    const SentenceDrill::Judgment judgment = drill.CheckAnswer(typed, random);
    QCOMPARE(judgment.tidied, tidied);
    QCOMPARE(judgment.outcome != SentenceDrill::Outcome::Wrong, right);
    if (right) {
        // The history keeps the answer as typed and tidied, not the key.
        QCOMPARE(drill.history(), history + tidied + QStringLiteral("\r\n"));
    } else {
        // A wrong attempt changes neither the solution nor the history.
        QCOMPARE(drill.SolutionText(), solution);
        QCOMPARE(drill.history(), history);
    }
}

void SentenceDrillTest::answerIsTidiedBeforeItIsJudged_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tidied");
    // C for the capital-letter warning, F for the full-stop warning, in the order due.
    QTest::addColumn<QString>("warnings");
    QTest::addColumn<bool>("right");
    QTest::newRow("small letter, no stop")
        << 0 << "ők angol fiúk" << "Ők angol fiúk." << "CF" << true;
    // With no first letter there is nothing to warn about but the full stop, which is still added,
    // so the judged text is ".".
    QTest::newRow("empty") << 0 << "" << "." << "F" << false;
    QTest::newRow("spaces inside and before ?")
        << 1 << "Ti  diákok vagytok ?" << "Ti diákok vagytok?" << "" << true;
    // The tidying adds a full stop, never a question mark, so a question typed without its mark
    // turns out wrong.
    QTest::newRow("question mark missing")
        << 1 << "Ti diákok vagytok" << "Ti diákok vagytok." << "F" << false;
    // Only the first letter is raised. A capital further in is left alone and makes the answer
    // wrong, with no warning of its own.
    QTest::newRow("later capital stays")
        << 0 << "ők Angol fiúk." << "Ők Angol fiúk." << "C" << false;
    QTest::newRow("outer spaces") << 5 << "  Ők jó sofőrök.  " << "Ők jó sofőrök." << "" << true;
    QTest::newRow("small accented first letter")
        << 2 << "önök újságírók?" << "Önök újságírók?" << "C" << true;
}

void SentenceDrillTest::answerIsTidiedBeforeItIsJudged()
{
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(QString, tidied);
    QFETCH(QString, warnings);
    QFETCH(bool, right);
    QRandomGenerator random(25);
    SentenceDrill drill(values_);
    drill.Start(random);
    QVERIFY(answerUntilShown(drill, index, random));
    const QString history = drill.history();
    const SentenceDrill::Judgment judgment = drill.CheckAnswer(typed, random);
    QCOMPARE(judgment.tidied, tidied);
    QString due;
    // One letter for each warning, in the order given, so the comparison below checks order as
    // well as presence: capital before full stop gives "CF".
    for (const TidyWarning warning : judgment.warnings)
        due += warning == TidyWarning::Capital ? u'C' : u'F';
    QCOMPARE(due, warnings);
    QCOMPARE(judgment.outcome != SentenceDrill::Outcome::Wrong, right);
    // The drill keeps the tidied text, not the raw one, after right and wrong answers alike.
    QCOMPARE(drill.typedAnswer(), tidied);
    QCOMPARE(drill.wrongFlag(), !right);
    QCOMPARE(drill.history(), right ? history + tidied + QStringLiteral("\r\n") : history);
}

void SentenceDrillTest::plusRunsTheExtendedSetThroughRestarts()
{
    QRandomGenerator random(26);
    SentenceDrill drill(values_);
    drill.Start(random);
    QCOMPARE(answerToTheEnd(drill, 14, random), 7);

    // Choosing the extended set starts nothing: it drops the finished set and its history and
    // waits for Start.
    drill.ChooseExtendedSet();
    QCOMPARE(drill.phase(), SentenceDrill::Phase::Ready);
    QVERIFY(drill.extendedSet());
    QCOMPARE(drill.history(), QString());
    QCOMPARE(drill.shownText(), QString());
    QCOMPARE(drill.setSize(), 0);
    // Nothing runs: an answer is wrong and marks nothing.
    QCOMPARE(drill.CheckAnswer(items_.at(0).key, random).outcome, SentenceDrill::Outcome::Wrong);
    QVERIFY(!drill.wrongFlag());

    // The first round starts from Ready, the second restarts from Finished; both must use the
    // extended set.
    for (int round = 0; round < 2; ++round) {
        drill.Start(random);
        QCOMPARE(drill.setSize(), 21);
        QSet<int> seen;
        // Stops at 21 answers or at the end of the set. The phase and the 21 different indexes
        // checked below then show that every item came exactly once.
        for (int answered = 0; answered < 21 && drill.phase() == SentenceDrill::Phase::Running;
             ++answered) {
            seen.insert(drill.itemIndex());
            drill.CheckAnswer(keyOnShow(drill), random);
        }
        QCOMPARE(drill.phase(), SentenceDrill::Phase::Finished);
        QCOMPARE(seen.size(), 21);
        QVERIFY(drill.extendedSet());
    }
}

QTEST_GUILESS_MAIN(SentenceDrillTest)
#include "tst_sentencedrill.moc"
