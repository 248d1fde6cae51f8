#pragma once

#include "logic/drills/DrillRun.h"

class QLabel;
class QPushButton;

// The controls with which both drill windows show the state of their run: Start or Restart,
// Next, Solution, Plus and its explanation.
struct DrillControls {
    QPushButton* start = nullptr;
    QPushButton* next = nullptr;
    QPushButton* solution = nullptr;
    QPushButton* plus = nullptr;
    QLabel* plusExplanation = nullptr;

    void render(const DrillRun& run) const;
};

// What a learner who cannot see the screen hears after a right answer, in the order the window
// shows it and in words only (no mark that a screen reader reads aloud): the new history entry
// where `withAnswer` (a whole sentence the learner has just typed is not said again), then the
// next item, unless the set is done.
QString spokenRightAnswer(const DrillRun& run, const QString& nextItem, bool withAnswer = true);
// What Start tells a learner whose focus already stands in the answer box: the first item.
QString spokenFirstItem(const QString& itemKind, const QString& item);
