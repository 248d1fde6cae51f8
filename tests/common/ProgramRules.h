#pragma once

#include <QString>

struct TestProgram;

// The rules a running Lumex keeps after every learner action, whatever the action was, once
// control is back in the event loop:
// - each window is open at most once, and a window that closed has been deleted;
// - while the splash is up no other window is open; once it has gone, exactly one of the chooser
//   and the exercise windows is open, unless a close request (a title-bar close box) closed
//   that window, which closes only it; after "&End" none is open;
// - an open exercise window offers its way back to the chooser, an enabled "Clos&e";
// - every counter stays within its bounds: SolvedCount never above SetSize, RightGaps never above
//   the number of gaps and equal to the number of solved gaps, CurrentGap one of the gaps.
// Gives the first rule broken, or nothing when all hold.
QString brokenRule(const TestProgram& lumex, bool mainWindowCloseRequested);
