/*
 * Plays a learner's keyboard and mouse input into a gap-text window. answerGap clicks a box and
 * checks that it took the focus, then answerFocusedGap retypes the box that has the focus and
 * presses Enter; box numbers are read from object names.
 */
#include "GapTextActions.h"

#include "HelperChecks.h"
#include "LearnerActions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

QLineEdit* gapBox(QWidget* window, int gap)
{
    return widget<QLineEdit>(window, qPrintable(QStringLiteral("Text1(%1)").arg(gap)));
}

int gapOf(const QWidget* control)
{
    const QString name = control ? control->objectName() : QString();
    // "Text1(15)" loses its first six characters and then the closing bracket, which leaves 15.
    return name.startsWith(u"Text1(") ? name.mid(6).chopped(1).toInt() : -1;
}

int focusedGap(QWidget* window)
{
    return gapOf(window->focusWidget());
}

void retype(QLineEdit* box, const QString& text)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    typeOnEnglishKeyboard(box, text);
}

bool answerFocusedGap(QWidget* window, int exercise, const QString& answer)
{
    auto* box = qobject_cast<QLineEdit*>(window->focusWidget());
    HELPER_VERIFY2(box && gapOf(box) >= 0, "no gap box has the focus");
    retype(box, answer);
    if (exercise == 2 && gapOf(box) == 15) {
        QTest::keyClick(box, Qt::Key_Tab);
        auto* text2 = widget<QLineEdit>(window, "Text2");
        // Tab must have moved the focus to Text2, since Enter is pressed there instead of in the
        // gap box.
        HELPER_COMPARE(window->focusWidget(), text2);
        // Before the plural k the a of drága lengthens.
        retype(text2, QStringLiteral("nem drágá"));
        pressEnter(text2);
        return true;
    }
    pressEnter(box);
    return true;
}

bool answerGap(QWidget* window, int exercise, int gap, const QString& answer)
{
    QTest::mouseClick(gapBox(window, gap), Qt::LeftButton);
    HELPER_COMPARE(focusedGap(window), gap);
    return answerFocusedGap(window, exercise, answer);
}

bool choosePerson(QWidget* window, const QString& person)
{
    auto* list = widget<QComboBox>(window, "Karin");
    QTest::keyClick(list, Qt::Key_Home);
    // Home starts from the first entry, and the bound of count() steps ends the search for a
    // person the list lacks; the comparison below then fails.
    for (int step = 0; step < list->count() && list->currentText() != person; ++step)
        QTest::keyClick(list, Qt::Key_Down);
    HELPER_COMPARE(list->currentText(), person);
    return true;
}
