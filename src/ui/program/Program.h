#pragma once

#include "logic/lesson/ProgramValues.h"
#include "ui/desktop/WindowContext.h"
#include "ui/desktop/WindowPlacement.h"
#include "ui/frame/ExerciseTable.h"

#include <QObject>
#include <QPointer>
#include <QRandomGenerator>

class AboutWindow;
class BackgroundWindow;
class ChooserWindow;
class ExerciseWindow;
class Feedback;
class Speech;

// The program as a whole: the shared values, the one door to feedback, the Hungarian voice, the
// random source, and the windows. It builds every window, hands it what it works with, and opens
// what the window asks for. It opens, raises and switches windows by one rule: the target opens
// before the current window closes, so a window of the program always stands in front of the
// background.
class Program : public QObject {
    Q_OBJECT
public:
    Program(Feedback& feedback, Speech& speech, QRandomGenerator& random);
    ~Program() override;

    ProgramValues& values() { return values_; }

    // Opens the About window as the splash; when its time is up it opens the chooser.
    void start();
    // The end of the splash: the chooser opens, then the splash closes.
    void finishSplash();
    // Shows the background and the chooser, then closes `current`.
    void openChooser(QWidget* current);
    // Opens the window of an exercise, then closes `current`; while another exercise window is
    // open it only comes forward.
    void openExercise(Exercise exercise, QWidget* current);
    // Help -> About: opens the About window in information mode, or brings it forward.
    void showAbout();
    // "&End": the background closes and the program ends at once.
    void endProgram();

    BackgroundWindow* background() const;
    ChooserWindow* chooser() const;
    AboutWindow* about() const;
    ExerciseWindow* exerciseWindow() const;

signals:
    // The program has ended; the application leaves its event loop.
    void ended();

private:
    void showBackground();
    void buildAbout();
    static void closeWindow(QWidget* window);

    ProgramValues values_;
    WindowPlacement placement_;
    WindowContext context_;
    QPointer<BackgroundWindow> background_;
    QPointer<ChooserWindow> chooser_;
    QPointer<AboutWindow> about_;
    QPointer<ExerciseWindow> exercise_;
};
