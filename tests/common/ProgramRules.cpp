/*
 * Checks the program's state between actions and gives the first broken rule as a message, or an
 * empty string when all hold. The windows are gathered from the application's top-level widgets
 * and not from Program, so one that Program no longer holds is found too. The rules for the end,
 * the splash and the main window follow in turn, and only an open exercise window gets as far as
 * the checks of its Close button and counters. Deferred deletions must be delivered before the
 * call, or a window that has just closed counts as not deleted.
 */
#include "ProgramRules.h"

#include "TestProgram.h"
#include "ui/program/AboutWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/drills/SentenceDrillWindow.h"
#include "ui/drills/WordDrillWindow.h"
#include "ui/gaptexts/GapTextWindow.h"

#include <QApplication>
#include <QHash>
#include <QPushButton>

namespace {

// The chooser and every exercise window; only one of them is open at a time.
bool isMainWindow(const QWidget* window)
{
    return window->objectName() == u"alap" || qobject_cast<const ExerciseWindow*>(window);
}

bool isProgramWindow(const QWidget* window)
{
    const QString name = window->objectName();
    return name == u"sobre" || name == u"hatter" || isMainWindow(window);
}

QString drillBroken(const DrillRun& run)
{
    const int solved = run.solvedCount();
    const int size = run.setSize();
    if (solved < 0 || solved > size)
        return QStringLiteral("SolvedCount %1 outside 0..SetSize %2").arg(solved).arg(size);
    // With 5 items a finished set must have 5 solved and a running one 0 to 4. In any other phase
    // only the range is checked.
    if (run.phase() == DrillRun::Phase::Finished && solved != size)
        return QStringLiteral("set finished with SolvedCount %1 of %2").arg(solved).arg(size);
    if (run.phase() == DrillRun::Phase::Running && solved == size)
        return QStringLiteral("set still running with all %1 items solved").arg(size);
    return {};
}

QString gapsBroken(const GapText& text, int gapBoxes)
{
    const int gaps = text.gapCount();
    if (gaps != gapBoxes)
        return QStringLiteral("%1 gaps in %2 gap boxes").arg(gaps).arg(gapBoxes);
    int solved = 0;
    // Each solved gap adds 1, which gives a count to hold against RightGaps.
    for (int gap = 0; gap < gaps; ++gap)
        solved += text.isSolved(gap);
    const int right = text.RightGaps();
    if (right < 0 || right > gaps)
        return QStringLiteral("RightGaps %1 outside 0..%2").arg(right).arg(gaps);
    if (right != solved)
        return QStringLiteral("RightGaps %1 but %2 gaps solved").arg(right).arg(solved);
    // Gaps count from 0, so with 16 of them the current one lies in 0 to 15, whatever the phase.
    if (text.CurrentGap() < 0 || text.CurrentGap() >= gaps)
        return QStringLiteral("CurrentGap %1 outside 0..%2").arg(text.CurrentGap()).arg(gaps - 1);
    if (text.phase() == GapText::Phase::Accomplished && right != gaps)
        return QStringLiteral("accomplished with RightGaps %1 of %2").arg(right).arg(gaps);
    return {};
}

QString countersBroken(const ExerciseWindow* window)
{
    if (const auto* words = qobject_cast<const WordDrillWindow*>(window))
        return drillBroken(words->drill());
    if (const auto* sentences = qobject_cast<const SentenceDrillWindow*>(window))
        return drillBroken(sentences->drill());
    if (const auto* text = qobject_cast<const GapTextWindow*>(window))
        return gapsBroken(text->gaps(), text->gapCount());
    // A new kind of exercise window fails here until it has a branch above.
    return QStringLiteral("%1 is no exercise window the rules know").arg(window->objectName());
}

QString wayBackBroken(const ExerciseWindow* window)
{
    const auto* close = window->findChild<QPushButton*>(QStringLiteral("Command3"));
    // isVisibleTo asks whether the button shows whenever the window does, so the window's own
    // visibility plays no part.
    if (!close || !close->isVisibleTo(window) || !close->isEnabled() || !window->isEnabled())
        return QStringLiteral("%1 offers no Close back to the chooser").arg(window->objectName());
    return {};
}

} // namespace

QString brokenRule(const TestProgram& lumex, bool mainWindowCloseRequested)
{
    QHash<QString, QWidget*> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->parentWidget() || !isProgramWindow(window))
            continue;
        // Tested before the name, so a closed leftover beside a new window of the same name is
        // reported as not deleted, not as open twice.
        if (window->isHidden())
            return QStringLiteral("%1 closed but was not deleted").arg(window->objectName());
        if (open.contains(window->objectName()))
            return QStringLiteral("%1 is open twice").arg(window->objectName());
        open.insert(window->objectName(), window);
    }

    QList<QWidget*> mainWindows;
    for (auto each = open.cbegin(); each != open.cend(); ++each) {
        if (isMainWindow(each.value()))
            mainWindows.append(each.value());
    }
    if (mainWindows.size() > 1)
        return QStringLiteral("%1 and %2 are open together")
            .arg(mainWindows.at(0)->objectName(), mainWindows.at(1)->objectName());

    const Program& program = lumex.program;
    // After the end no window may remain, and the rules below, which expect a main window, no
    // longer apply.
    if (lumex.endedCount > 0) {
        if (!open.isEmpty())
            return QStringLiteral("%1 is still open after the end").arg(open.begin().key());
        return {};
    }

    const AboutWindow* about = program.about();
    // The splash stands alone. Outside splash mode About may be open beside other windows, and the
    // checks go on.
    if (about && about->isVisible() && about->inSplashMode()) {
        for (auto each = open.cbegin(); each != open.cend(); ++each) {
            if (each.key() != u"sobre")
                return QStringLiteral("%1 is open while the splash is up").arg(each.key());
        }
        return {};
    }
    if (mainWindows.isEmpty()) {
        // Only a close request excuses the missing window, so the caller has to clear the flag
        // once a main window is due again.
        if (mainWindowCloseRequested)
            return {};
        return QStringLiteral("neither the chooser nor an exercise window is open");
    }

    QWidget* main = mainWindows.constFirst();
    // The name is not enough: the window found must be the very object that Program holds.
    if (main->objectName() == u"alap")
        return main == program.chooser() ? QString()
                                         : QStringLiteral("the open chooser is not the program's");
    if (main != program.exerciseWindow())
        return QStringLiteral("the open %1 is not the program's exercise window")
            .arg(main->objectName());
    const ExerciseWindow* exercise = program.exerciseWindow();
    if (QString broken = wayBackBroken(exercise); !broken.isEmpty())
        return broken;
    return countersBroken(exercise);
}
