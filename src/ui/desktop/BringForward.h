#pragma once

class QWidget;

// Shows a window of the program in front of the others and gives it the focus. A window the
// learner minimised comes back first, in the state it had (the background maximised).
void bringForward(QWidget* window);
