#include "WordDrillActions.h"

#include "LearnerActions.h"
#include "drills/WordDrillWindow.h"
#include "drills/WordExercises.h"

#include <QLineEdit>
#include <QTest>

QString answerOnScreen(WordDrillWindow* window)
{
    const QString word = widget<QLineEdit>(window, "Text1")->text();
    const int variant = window->drill().exerciseVariant();
    const ItemTables tables = BuildWordTables(variant);
    const IndexRange range = WordSetRange(variant, true);
    for (int index = range.lo; index <= range.hi; ++index) {
        if (tables.words.at(index) == word)
            return variant == 0 ? tables.answers.at(index) + NounSuffix(index)
                                : tables.answers.at(index);
    }
    return {};
}

void typeAnswer(WordDrillWindow* window, const QString& answer)
{
    auto* wordBox = widget<QLineEdit>(window, "Text1");
    auto* suffixBox = widget<QLineEdit>(window, "Text2");
    const QString word = wordBox->text();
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

bool answerUntilShown(WordDrillWindow* window, const QString& word)
{
    auto* wordBox = widget<QLineEdit>(window, "Text1");
    while (window->drill().phase() == WordDrill::Phase::Running) {
        if (wordBox->text() == word)
            return true;
        typeAnswer(window, answerOnScreen(window));
    }
    return false;
}
