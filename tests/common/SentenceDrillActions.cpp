/*
 * Plays a learner who knows the sentence drill: the label's text is looked up in the sentence
 * table, and its key is typed and entered. The two loops repeat this while the drill is in its
 * Running phase.
 */
#include "SentenceDrillActions.h"

#include "LearnerActions.h"
#include "SentenceItemFile.h"
#include "ui/drills/SentenceDrillWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

QString sentenceOnScreen(SentenceDrillWindow* window)
{
    return widget<QLabel>(window, "Label3")->text();
}

bool running(SentenceDrillWindow* window)
{
    return window->drill().phase() == SentenceDrill::Phase::Running;
}

} // namespace

QString keyOnScreen(SentenceDrillWindow* window)
{
    // Read once, at the first call, and kept for the rest of the test run.
    static const QList<SentenceItemRow> rows = readSentenceItems();
    const QString shown = sentenceOnScreen(window);
    for (const SentenceItemRow& row : rows) {
        if (row.shown == shown)
            return row.key;
    }
    return {};
}

void typeSentence(SentenceDrillWindow* window, const QString& sentence)
{
    auto* answerBox = widget<QLineEdit>(window, "Text2");
    if (window->focusWidget() != answerBox)
        answerBox->setFocus();
    typeOnEnglishKeyboard(answerBox, sentence);
    pressEnter(answerBox);
}

int answerSentencesToTheEnd(SentenceDrillWindow* window, int limit)
{
    int answered = 0;
    // Reaching the limit also stops the loop, so a result equal to the limit does not by itself
    // show that the set ended.
    while (running(window) && answered < limit) {
        typeSentence(window, keyOnScreen(window));
        ++answered;
    }
    return answered;
}

bool answerUntilSentenceShown(SentenceDrillWindow* window, const QString& sentence)
{
    // No set has more than 21 sentences; a fault that keeps it running fails here.
    for (int answered = 0; answered <= 21; ++answered) {
        if (!running(window))
            return false;
        // Checked before typing, so the wanted sentence is still unanswered on return.
        if (sentenceOnScreen(window) == sentence)
            return true;
        typeSentence(window, keyOnScreen(window));
    }
    return false;
}
