/*
 * Wires a program to recorders and drives it from the splash to an exercise by firing its timer
 * and clicking real buttons.
 */
#include "TestProgram.h"

#include "LearnerActions.h"
#include "ui/program/AboutWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/drills/SentenceDrillWindow.h"
#include "ui/drills/WordDrillWindow.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

TestProgram::TestProgram(quint32 seed)
    : random(seed)
    , program(feedback, speech, random)
{
    QObject::connect(&program, &Program::ended, [this] { ++endedCount; });
}

ChooserWindow* TestProgram::startToChooser()
{
    program.start();
    // start() must come first: fireTimer() asserts that the splash timer is running.
    fireTimer(program.about()->findChild<QTimer*>(QStringLiteral("Timer1")));
    return program.chooser();
}

ExerciseWindow* TestProgram::openFromChooser(Exercise exercise)
{
    // An open chooser is used as it is; without one the program is started.
    ChooserWindow* chooser = program.chooser() ? program.chooser() : startToChooser();
    click(widget<QPushButton>(chooser, rowOf(exercise).chooserButton));
    return program.exerciseWindow();
}

WordDrillWindow* TestProgram::openWordDrill(Exercise exercise)
{
    // Null when another kind of window opened.
    return qobject_cast<WordDrillWindow*>(openFromChooser(exercise));
}

SentenceDrillWindow* TestProgram::openSentenceDrill()
{
    ChooserWindow* chooser = program.chooser() ? program.chooser() : startToChooser();
    click(widget<QPushButton>(chooser, "AniPushButton5"));
    return qobject_cast<SentenceDrillWindow*>(program.exerciseWindow());
}

void fireTimer(QTimer* timer)
{
    Q_ASSERT(timer && timer->isActive());
    // Emits the signal by name without waiting. The timer itself is not stopped by this.
    QMetaObject::invokeMethod(timer, "timeout");
}
