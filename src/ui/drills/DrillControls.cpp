#include "ui/drills/DrillControls.h"

#include "ui/frame/ExerciseWindow.h"

#include <QLabel>
#include <QPushButton>

void DrillControls::render(const DrillRun& run) const
{
    const bool running = run.phase() == DrillRun::Phase::Running;
    start->setEnabled(!running);
    ExerciseWindow::showStartCaption(start, run.restartsNext());
    next->setEnabled(running);
    solution->setEnabled(running);
    // Once the extended set is chosen, Plus and its explanation are gone until the window closes
    // or a variant button chooses another exercise.
    plus->setVisible(!run.extendedSet());
    plusExplanation->setVisible(!run.extendedSet());
    plus->setEnabled(!running);
}

QString spokenRightAnswer(const DrillRun& run, const QString& itemKind, const QString& nextItem)
{
    // The history marks a right answer after a wrong one with "*": the item comes again.
    QString spoken = run.lastEntryRetried() ? QStringLiteral("Right after a wrong answer: %1.")
                                            : QStringLiteral("Right: %1.");
    spoken = spoken.arg(run.lastEntry());
    if (run.phase() == DrillRun::Phase::Running)
        spoken += QStringLiteral(" Next %1: %2.").arg(itemKind, nextItem);
    return spoken;
}
