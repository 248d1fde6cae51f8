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
