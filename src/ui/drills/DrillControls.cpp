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
    // In words only: a screen reader reads quotes and a colon aloud.
    QString explanation = plusExplanation->text().simplified().remove(u'"');
    if (explanation.endsWith(u':'))
        explanation.back() = u'.';
    plus->setAccessibleDescription(explanation);
    // Plus goes once pressed, and the focus with it to Start: Start tells what Plus chose.
    const QString chosen = run.extendedSet() ? QStringLiteral("The extended variant") : QString();
    if (start->accessibleDescription() != chosen)
        start->setAccessibleDescription(chosen);
    plusExplanation->setVisible(!run.extendedSet());
    plus->setEnabled(!running);
}

namespace {

// A sentence that ends in its own mark gets no second stop ("Ők angol fiúk.", "vagytok?").
QString closed(const QString& text)
{
    const bool stopped = !text.isEmpty() && QStringView(u".?!").contains(text.back());
    return stopped ? text : text + u'.';
}

} // namespace

QString spokenRightAnswer(const DrillRun& run, const QString& nextItem, bool withAnswer)
{
    // The history marks a right answer after a wrong one with "*": the item comes again.
    QString spoken = run.lastEntryRetried() ? QStringLiteral("Right after a wrong answer")
                                            : QStringLiteral("Right");
    spoken = closed(withAnswer ? spoken + QStringLiteral(", ") + run.lastEntry() : spoken);
    if (run.phase() == DrillRun::Phase::Running)
        spoken += QStringLiteral(" Next, %1").arg(closed(nextItem));
    return spoken;
}

QString spokenFirstItem(const QString& itemKind, const QString& item)
{
    return QStringLiteral("First %1, %2").arg(itemKind, closed(item));
}
