/*
 * Checks the word drill without a window: generators with fixed seeds choose the items, answers go
 * straight to CheckAnswer(), and the results are read from the drill's getters. The rows loaded by
 * initTestCase() give the expected side. answerOnShow() looks up the current row, and
 * answerToTheEnd() and answerUntilShown() feed such answers until a set ends or a wanted word
 * appears. Each test builds its own drill, so no drill state carries over. Start() has to come
 * before an answer can count.
 */
#include "WordItemFile.h"
#include "logic/drills/WordDrill.h"

#include <QTest>

// The drill's rules, called directly: counting, retries, the two plurals of fotel, stems. Every
// answer comes from word_items.tsv, so a wrong item table fails here too.
class WordDrillTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot first, so items_ is filled by the time the tests look up answers. A
    // slot ending in _data supplies rows to the slot of the same name without that ending, which
    // then runs once per row.
    void initTestCase();
    void startDrawsAPendingItemOfTheSet();
    void rightAnswersEndTheSetAtItsSize_data();
    void rightAnswersEndTheSetAtItsSize();
    void retriedItemIsMarkedAndNotCounted();
    void solutionChangesNothing();
    void fotelAcceptsBothPlurals_data();
    void fotelAcceptsBothPlurals();
    void boxesAreJoinedAndTrimmedOfSpacesOnly_data();
    void boxesAreJoinedAndTrimmedOfSpacesOnly();
    void plusKeepsTheExtendedSetThroughRestarts();
    void switchingVariantDropsTheRunningSet();
    void answersOutsideARunningSetChangeNothing();

private:
    // The answer to the item on show, from the file; a text no item accepts when the file's
    // item of that index is not the word on show.
    QString answerOnShow(const WordDrill& drill) const;
    // Answers right until the set ends, at most `limit` times; gives the number of answers.
    int answerToTheEnd(WordDrill& drill, int limit, QRandomGenerator& random) const;
    // Puts the drill on the item with the given word by answering the others right.
    bool answerUntilShown(WordDrill& drill, const QString& word, QRandomGenerator& random) const;

    // Filled once and then only read, so the order of the tests has no effect on it.
    QList<WordItemRow> items_;
};

void WordDrillTest::initTestCase()
{
    items_ = readWordItems();
    // 135 and 51 are the extended sizes of 1a and 1b. 71 is 52 + 19, those of 3a and 3b, which
    // share one run of indexes. A failure here keeps the tests from running at all.
    QCOMPARE(items_.size(), 135 + 51 + 71);
}

QString WordDrillTest::answerOnShow(const WordDrill& drill) const
{
    // The drill gives variant and index, and the word is compared as well, so a table in another
    // order than the drill's ends in refused answers instead of a false match.
    const WordItemRow row = wordItem(items_, drill.exerciseVariant(), drill.itemIndex());
    return row.shown == drill.shownText() ? row.answer : QStringLiteral("<not the item on show>");
}

int WordDrillTest::answerToTheEnd(WordDrill& drill, int limit, QRandomGenerator& random) const
{
    int answered = 0;
    // A wrong answer leaves the set running, so without the limit a refused answer would keep this
    // loop going for good. Refused answers are counted too.
    while (drill.phase() == WordDrill::Phase::Running && answered < limit) {
        drill.CheckAnswer(answerOnShow(drill), QString(), random);
        ++answered;
    }
    return answered;
}

bool WordDrillTest::answerUntilShown(WordDrill& drill, const QString& word,
                                     QRandomGenerator& random) const
{
    // No set has more than 135 items.
    for (int answered = 0; answered <= 135; ++answered) {
        // Once the set has ended, the word can no longer come up.
        if (drill.phase() != WordDrill::Phase::Running)
            return false;
        if (drill.shownText() == word)
            return true;
        // The whole answer goes into the suffix box here and into the word box in
        // answerToTheEnd(). Both work because the drill joins the two texts. The word is looked at
        // before the first answer and after each one, hence up to 136 passes for 135 items.
        drill.CheckAnswer(QString(), answerOnShow(drill), random);
    }
    return false;
}

void WordDrillTest::startDrawsAPendingItemOfTheSet()
{
    QRandomGenerator random(11);
    WordDrill drill(3);
    QCOMPARE(drill.phase(), WordDrill::Phase::Ready);
    QCOMPARE(drill.shownText(), QString());
    drill.Start(random);
    QCOMPARE(drill.phase(), WordDrill::Phase::Running);
    QCOMPARE(drill.setSize(), 10);
    // The items of 3b follow the 52 of 3a, which take indexes 0 to 51. Its standard ten are
    // therefore 52 to 61.
    QVERIFY(drill.itemIndex() >= 52 && drill.itemIndex() <= 61);
    QCOMPARE(drill.shownText(), wordItem(items_, 3, drill.itemIndex()).shown);
    QCOMPARE(drill.mark(), QString());
}

void WordDrillTest::rightAnswersEndTheSetAtItsSize_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<int>("size");
    // setSizes() in the window test expects the same eight numbers, so a change to a set has to be
    // made in both places.
    QTest::newRow("1a standard") << 0 << false << 33;
    QTest::newRow("1a extended") << 0 << true << 135;
    QTest::newRow("1b standard") << 1 << false << 20;
    QTest::newRow("1b extended") << 1 << true << 51;
    QTest::newRow("3a standard") << 2 << false << 15;
    QTest::newRow("3a extended") << 2 << true << 52;
    QTest::newRow("3b standard") << 3 << false << 10;
    QTest::newRow("3b extended") << 3 << true << 19;
}

void WordDrillTest::rightAnswersEndTheSetAtItsSize()
{
    QFETCH(int, variant);
    QFETCH(bool, extended);
    QFETCH(int, size);
    QRandomGenerator random(12);
    WordDrill drill(variant);
    if (extended)
        drill.ChooseExtendedSet();
    drill.Start(random);
    QSet<int> seen;
    for (int answered = 1; answered <= size; ++answered) {
        // Indexes are compared rather than words, because a word may stand twice in a set, as two
        // do among the 51 items of 1b.
        QVERIFY2(!seen.contains(drill.itemIndex()), "a done item came back");
        seen.insert(drill.itemIndex());
        const WordItemRow row = wordItem(items_, variant, drill.itemIndex());
        QCOMPARE(drill.shownText(), row.shown);
        QCOMPARE(drill.mark(), row.mark);
        const WordDrill::Outcome outcome = drill.CheckAnswer(row.answer, QString(), random);
        // Only the last answer reports Accomplished: with size 10, answers 1 to 9 give Right and
        // the tenth ends the set.
        QCOMPARE(outcome, answered == size ? WordDrill::Outcome::Accomplished
                                           : WordDrill::Outcome::Right);
    }
    QCOMPARE(drill.phase(), WordDrill::Phase::Finished);
    // The end of a set resets the counters but keeps the history, which holds one "; " for each
    // answer.
    QCOMPARE(drill.solvedCount(), 0);
    QCOMPARE(drill.setSize(), 0);
    QCOMPARE(drill.history().count(QStringLiteral("; ")), size);
}

void WordDrillTest::retriedItemIsMarkedAndNotCounted()
{
    QRandomGenerator random(13);
    WordDrill drill(1);
    drill.Start(random);
    const int index = drill.itemIndex();
    const QString answer = answerOnShow(drill);
    QCOMPARE(drill.CheckAnswer(QStringLiteral("rossz"), QString(), random),
             WordDrill::Outcome::Wrong);
    QVERIFY(drill.wrongFlag());
    QCOMPARE(drill.itemIndex(), index);
    // The second try is accepted as Right, but the raised flag puts a star in the history and
    // keeps the item out of solvedCount(). The flag is then lowered, so the next item starts as a
    // first attempt.
    QCOMPARE(drill.CheckAnswer(answer, QString(), random), WordDrill::Outcome::Right);
    QCOMPARE(drill.history(), answer + QStringLiteral("*; "));
    QCOMPARE(drill.solvedCount(), 0);
    QVERIFY(!drill.wrongFlag());
    // The retried item stays pending: the set still needs all 20 first-attempt answers.
    QCOMPARE(answerToTheEnd(drill, 40, random), 20);
    QCOMPARE(drill.phase(), WordDrill::Phase::Finished);
}

void WordDrillTest::solutionChangesNothing()
{
    QRandomGenerator random(14);
    WordDrill drill(2);
    drill.Start(random);
    const QString answer = answerOnShow(drill);
    // Asking for the solution is not a try. The right answer after it still scores, with
    // solvedCount() at 1 and no star in the history.
    QCOMPARE(drill.SolutionText(), QStringLiteral("The correct solution is: ") + answer);
    QVERIFY(!drill.wrongFlag());
    QCOMPARE(drill.CheckAnswer(answer, QString(), random), WordDrill::Outcome::Right);
    QCOMPARE(drill.solvedCount(), 1);
    QCOMPARE(drill.history(), answer + QStringLiteral("; "));
}

void WordDrillTest::fotelAcceptsBothPlurals_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("right");
    QTest::newRow("fotel + ok") << "fotel" << "ok" << true;
    QTest::newRow("fotel + ek") << "fotel" << "ek" << true;
    QTest::newRow("whole fotelek in the suffix box") << "" << "fotelek" << true;
    QTest::newRow("fotel + ak") << "fotel" << "ak" << false;
    QTest::newRow("Fotel + ek") << "Fotel" << "ek" << false;
}

void WordDrillTest::fotelAcceptsBothPlurals()
{
    QFETCH(QString, word);
    QFETCH(QString, suffix);
    QFETCH(bool, right);
    QRandomGenerator random(15);
    WordDrill drill(0);
    drill.ChooseExtendedSet();
    drill.Start(random);
    QVERIFY(answerUntilShown(drill, QStringLiteral("fotel"), random));
    QCOMPARE(drill.mark(), QStringLiteral("?"));
    QCOMPARE(drill.SolutionText(), QStringLiteral("The correct solution is: fotelok / fotelek"));
    const QString before = drill.history();
    const WordDrill::Outcome outcome = drill.CheckAnswer(word, suffix, random);
    // fotel may be drawn last, and then a right answer gives Accomplished instead of Right.
    // Comparing with Wrong covers both.
    QCOMPARE(outcome != WordDrill::Outcome::Wrong, right);
    // The history takes the first form whichever plural was given: fotel + ek also adds "fotelok;
    // ".
    if (right)
        QCOMPARE(drill.history(), before + QStringLiteral("fotelok; "));
}

void WordDrillTest::boxesAreJoinedAndTrimmedOfSpacesOnly_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("right");
    // The stem changes before the suffix, so the word as shown is not enough: kanál + ak joins to
    // kanálak, while the answer is kanalak.
    QTest::newRow("kanál + ak") << 0 << "kanál" << "kanál" << "ak" << false;
    QTest::newRow("kanal + ak") << 0 << "kanál" << "kanal" << "ak" << true;
    QTest::newRow("empty + kanalak") << 0 << "kanál" << "" << "kanalak" << true;
    QTest::newRow("kanalak + empty") << 0 << "kanál" << "kanalak" << "" << true;
    QTest::newRow("split anywhere") << 0 << "kanál" << "ka" << "nalak" << true;
    // Each box is trimmed before the two are joined: " asztal " and " ok " give asztalok. Trimming
    // after the join would leave spaces in the middle.
    QTest::newRow("outer spaces") << 0 << "asztal" << " asztal " << " ok " << true;
    QTest::newRow("inner space") << 0 << "asztal" << "asz tal" << "ok" << false;
    // Unlike QString::trimmed(), the drill keeps a tab, which then stands inside the joined text.
    QTest::newRow("tab is not a space") << 0 << "asztal" << "asztal\t" << "ok" << false;
    QTest::newRow("capital suffix") << 0 << "asztal" << "asztal" << "Ok" << false;
    QTest::newRow("London + ból") << 2 << "London" << "London" << "ból" << true;
    QTest::newRow("london + ból") << 2 << "London" << "london" << "ból" << false;
    QTest::newRow("without accent") << 2 << "London" << "London" << "bol" << false;
    QTest::newRow("empty answer") << 2 << "London" << "" << "" << false;
}

void WordDrillTest::boxesAreJoinedAndTrimmedOfSpacesOnly()
{
    QFETCH(int, variant);
    QFETCH(QString, target);
    QFETCH(QString, word);
    QFETCH(QString, suffix);
    QFETCH(bool, right);
    QRandomGenerator random(16);
    WordDrill drill(variant);
    drill.Start(random);
    QVERIFY(answerUntilShown(drill, target, random));
    QCOMPARE(drill.CheckAnswer(word, suffix, random) != WordDrill::Outcome::Wrong, right);
}

void WordDrillTest::plusKeepsTheExtendedSetThroughRestarts()
{
    QRandomGenerator random(17);
    WordDrill drill(3);
    drill.ChooseExtendedSet();
    // The second Start() comes from Finished instead of Ready and must again take 19 items, not
    // 10.
    for (int round = 0; round < 2; ++round) {
        drill.Start(random);
        QCOMPARE(drill.setSize(), 19);
        QCOMPARE(answerToTheEnd(drill, 40, random), 19);
        QCOMPARE(drill.phase(), WordDrill::Phase::Finished);
        QVERIFY(drill.extendedSet());
    }
    // Switching to the variant already chosen still counts as a switch: it drops the extended set,
    // so the next set has 10 items.
    drill.SwitchVariant(3);
    QVERIFY(!drill.extendedSet());
    drill.Start(random);
    QCOMPARE(drill.setSize(), 10);
}

void WordDrillTest::switchingVariantDropsTheRunningSet()
{
    QRandomGenerator random(18);
    WordDrill drill(0);
    drill.Start(random);
    // Raises the flag before the switch. If it were carried over, the first right answer of the
    // new set would be starred, which the last check rules out.
    drill.CheckAnswer(QStringLiteral("x"), QString(), random);
    drill.SwitchVariant(1);
    QCOMPARE(drill.phase(), WordDrill::Phase::Ready);
    QCOMPARE(drill.exerciseVariant(), 1);
    QCOMPARE(drill.history(), QString());
    QCOMPARE(drill.shownText(), QString());
    QVERIFY(!drill.wrongFlag());
    drill.Start(random);
    QCOMPARE(drill.setSize(), 20);
    QCOMPARE(drill.CheckAnswer(answerOnShow(drill), QString(), random),
             WordDrill::Outcome::Right);
    QCOMPARE(drill.history().count(u'*'), 0);
}

void WordDrillTest::answersOutsideARunningSetChangeNothing()
{
    QRandomGenerator random(19);
    WordDrill drill(0);
    // asztal + ok is a right answer in variant 0, so the refusal here comes from the phase alone.
    // The flag stays down, or the first item drawn later would pass for a retry.
    QCOMPARE(drill.CheckAnswer(QStringLiteral("asztal"), QStringLiteral("ok"), random),
             WordDrill::Outcome::Wrong);
    QCOMPARE(drill.phase(), WordDrill::Phase::Ready);
    QVERIFY(!drill.wrongFlag());
}

// The drill needs no widgets, so a QCoreApplication is enough. The .moc include below is needed
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(WordDrillTest)
#include "tst_worddrill.moc"
