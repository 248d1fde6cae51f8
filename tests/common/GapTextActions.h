#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// What a learner does in a gap-text window.

// Gap box `Text1(gap)` of the window.
QLineEdit* gapBox(QWidget* window, int gap);
// The index of the gap box, or -1 for any other control.
int gapOf(const QWidget* control);
int focusedGap(QWidget* window);

// Replaces what the box holds by the text, typed on an English keyboard.
void retype(QLineEdit* box, const QString& text);
// The helpers below check what they do and give false after a failed check (see HelperChecks.h):
// call them as QVERIFY(answerGap(...)).

// Answers the gap that has the focus and presses Enter. For gap 15 of exercise 2 the learner also
// lengthens the a of "nem drága" in Text2, by Tab, and presses Enter there.
[[nodiscard]] bool answerFocusedGap(QWidget* window, int exercise, const QString& answer);
// Clicks into the gap, as a learner picks a gap, and answers it.
[[nodiscard]] bool answerGap(QWidget* window, int exercise, int gap, const QString& answer);
// Chooses a person in the list `Karin` of exercise 6 with the arrow keys.
[[nodiscard]] bool choosePerson(QWidget* window, const QString& person);
