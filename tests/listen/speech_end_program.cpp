// Lumex with its real voice, which a learner asks to speak and then ends: the chooser opens 1a,
// Start, F5, and a second later Close and the chooser's End. It prints "ending" as it presses End. tst_speechserver runs it
// against a speech server that never answers and times how long the process takes to end.
#include "LearnerActions.h"
#include "RecordingFeedback.h"

#include "ui/desktop/LazySpeech.h"
#include "ui/frame/ExerciseTable.h"
#include "ui/frame/ExerciseWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/program/Program.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    RecordingFeedback feedback;
    LazySpeech speech;
    QRandomGenerator random(6);
    Program program(feedback, speech, random);
    QObject::connect(&program, &Program::ended, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    program.start();
    program.finishSplash();
    QTimer::singleShot(0, &program, [&] {
        ChooserWindow* chooser = program.chooser();
        if (!QTest::qWaitForWindowActive(chooser, WindowWaitMs))
            std::printf("the chooser is not active\n");
        click(chooser, rowOf(Exercise::Ex1a).chooserButton);
        ExerciseWindow* drill = program.exerciseWindow();
        if (!QTest::qWaitForWindowActive(drill, WindowWaitMs))
            std::printf("the drill is not active\n");
        click(drill, "Command1");
        QTest::keyClick(drill->focusWidget(), Qt::Key_F5);
        std::printf("%s\n", speech.state() == Speech::State::Loading ? "loading" : "not loading");
        std::fflush(stdout);
        // Close goes back to the chooser, whose End ends Lumex.
        QTimer::singleShot(1000, &program, [&program] {
            click(program.exerciseWindow(), "Command3");
            std::printf("ending\n");
            std::fflush(stdout);
            click(program.chooser(), "Command1");
        });
    });
    return QApplication::exec();
}
