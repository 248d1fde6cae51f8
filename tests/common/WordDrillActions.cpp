/*
 * Plays the learner at the word drill window. The answer for the word in Text1 is looked up in the
 * rows of the word file, then typed as key presses that touch only what differs from the word. The
 * two loops repeat lookup and typing until the set ends, a limit is reached or a wanted word
 * shows.
 */
#include "WordDrillActions.h"

#include "LearnerActions.h"
#include "WordItemFile.h"
#include "ui/drills/WordDrillWindow.h"

#include <QLineEdit>
#include <QTest>

QString answerOnScreen(WordDrillWindow* window)
{
    static const QList<WordItemRow> rows = readWordItems();
    return wordAnswer(rows, window->drill().exerciseVariant(),
                      widget<QLineEdit>(window, "Text1")->text());
}

void typeAnswer(WordDrillWindow* window, const QString& answer)
{
    auto* wordBox = widget<QLineEdit>(window, "Text1");
    auto* suffixBox = widget<QLineEdit>(window, "Text2");
    const QString word = wordBox->text();
    // Length of the shared beginning. For "alma" and "almák" it is 3: one Backspace takes off the
    // last "a", then "ák" goes into the suffix box.
    qsizetype common = 0;
    while (common < word.size() && common < answer.size() && word.at(common) == answer.at(common))
        ++common;
    if (window->focusWidget() != suffixBox)
        suffixBox->setFocus();
    if (common < word.size()) {
        // Back to the word box, where the caret waits at the end.
        QTest::keyClick(suffixBox, Qt::Key_Backtab, Qt::ShiftModifier);
        for (qsizetype i = common; i < word.size(); ++i)
            QTest::keyClick(wordBox, Qt::Key_Backspace);
        QTest::keyClick(wordBox, Qt::Key_Tab);
    }
    typeOnEnglishKeyboard(suffixBox, answer.mid(common));
    pressEnter(suffixBox);
}

int answerToTheEnd(WordDrillWindow* window, int limit)
{
    int answered = 0;
    while (window->drill().phase() == WordDrill::Phase::Running && answered < limit) {
        typeAnswer(window, answerOnScreen(window));
        ++answered;
    }
    return answered;
}

bool answerUntilShown(WordDrillWindow* window, const QString& word)
{
    auto* wordBox = widget<QLineEdit>(window, "Text1");
    // No set has more items than 1a's extended set; a fault that keeps it running fails here.
    for (int answered = 0; answered <= 135; ++answered) {
        // Tested before the word, so a set that has ended gives false whatever Text1 still holds.
        if (window->drill().phase() != WordDrill::Phase::Running)
            return false;
        if (wordBox->text() == word)
            return true;
        typeAnswer(window, answerOnScreen(window));
    }
    return false;
}
