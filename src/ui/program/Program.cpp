/*
 * Owns the program's windows and moves the learner between them: splash, chooser, exercise and
 * back, until the end is asked for. Windows ask by signal, and the handlers connected here open
 * the target first and then close the window that asked. The windows share one context built over
 * the values kept here. The window pointers are QPointers, which turn null when a window is
 * deleted, so a window is tested with isOpen() before it is reused.
 */
#include "ui/program/Program.h"

#include "ui/design/Units.h"
#include "ui/desktop/BringForward.h"
#include "ui/desktop/HandlerGuard.h"
#include "ui/desktop/WaylandStacking.h"
#include "ui/frame/ExerciseWindow.h"
#include "ui/look/ProgramStyle.h"
#include "ui/look/Zoom.h"
#include "ui/program/AboutWindow.h"
#include "ui/program/AccessibleRoles.h"
#include "ui/program/BackgroundWindow.h"
#include "ui/program/ChooserWindow.h"
#include "ui/program/ExerciseWindows.h"

namespace {

// A closed window lingers until its deferred deletion; it no longer counts as open.
bool isOpen(const QWidget* window)
{
    // A minimised window is not hidden and still counts as open; one that was built but never
    // shown does not.
    return window && !window->isHidden();
}

} // namespace

// The context is built from values_ and placement_, so the class must declare both before it.
// Fonts, roles and style are installed here, before any window is built.
Program::Program(Feedback& feedback, Speech& speech, QRandomGenerator& random)
    : context_{values_, feedback, speech, random, placement_}
{
    Q_INIT_RESOURCE(lumex);
    design::installFontSubstitutions();
    installAccessibleRoles();
    ProgramStyle::install();
    Zoom::run().startWithTheDesktop();
}

// The windows have no parent, so they are deleted here, while the values they work with still
// exist. A pointer already null is harmless to delete.
Program::~Program()
{
    delete about_;
    delete exercise_;
    delete chooser_;
    delete background_;
}

BackgroundWindow* Program::background() const
{
    return background_;
}

ChooserWindow* Program::chooser() const
{
    return chooser_;
}

AboutWindow* Program::about() const
{
    return about_;
}

ExerciseWindow* Program::exerciseWindow() const
{
    return exercise_;
}

// When the time is up the splash still has to be closed, which finishSplash() does; when it was
// closed early there is nothing left to close, hence the null.
void Program::buildAbout()
{
    about_ = new AboutWindow(context_);
    connect(about_, &AboutWindow::splashTimeUp, this, [this] { finishSplash(); });
    connect(about_, &AboutWindow::splashClosedEarly, this, [this] { openChooser(nullptr); });
}

void Program::start()
{
    if (!isOpen(about_))
        buildAbout();
    about_->open();
}

void Program::finishSplash()
{
    openChooser(nullptr);
    closeWindow(about_);
}

void Program::showBackground()
{
    if (!isOpen(background_)) {
        background_ = new BackgroundWindow;
        background_->open();
    } else {
        bringForward(background_);
    }
}

void Program::openChooser(QWidget* current)
{
    showBackground();
    if (!isOpen(chooser_)) {
        chooser_ = new ChooserWindow(context_);
        // The handler passes on the very chooser that sent the signal, whatever chooser_ points to
        // by then.
        ChooserWindow* chooser = chooser_;
        connect(chooser, &ChooserWindow::exerciseRequested, this,
                [this, chooser](Exercise exercise) { openExercise(exercise, chooser); });
        connect(chooser, &ChooserWindow::aboutRequested, this, [this] { showAbout(); });
        connect(chooser, &ChooserWindow::endRequested, this, [this] { endProgram(); });
        keepInFrontOf(chooser_, background_);
    }
    chooser_->open();
    closeWindow(current);
}

void Program::openExercise(Exercise exercise, QWidget* current)
{
    // An exercise window that asks for the next exercise is itself `current` and gets replaced. A
    // request from the chooser while an exercise is open ends here, with the chooser left open and
    // the variant unchanged.
    if (isOpen(exercise_) && exercise_ != current) {
        bringForward(exercise_);
        return;
    }
    // Set before the window is built and opened; an exercise without a variant leaves the earlier
    // value standing.
    if (const std::optional<int> variant = WordDrillVariant(exercise))
        values_.ExerciseVariant = *variant;
    ExerciseWindow* window = buildExerciseWindow(exercise, context_);
    connect(window, &ExerciseWindow::chooserRequested, this, [this, window] { openChooser(window); });
    connect(window, &ExerciseWindow::exerciseRequested, this,
            [this, window](Exercise next) { openExercise(next, window); });
    connect(window, &ExerciseWindow::aboutRequested, this, [this] { showAbout(); });
    keepInFrontOf(window, background_);
    window->open();
    exercise_ = window;
    closeWindow(current);
}

void Program::showAbout()
{
    if (!isOpen(about_)) {
        buildAbout();
        keepInFrontOf(about_, background_);
        about_->open();
    } else {
        bringForward(about_);
    }
    // Runs in both cases, so a splash still on screen is switched over as well.
    about_->showInformationMode();
}

void Program::endProgram()
{
    closeWindow(background_);
    // Every other window simply disappears; none of them runs its closing steps.
    for (QWidget* window : {static_cast<QWidget*>(about_), static_cast<QWidget*>(exercise_),
                            static_cast<QWidget*>(chooser_)}) {
        if (window) {
            // hide() sends no close event, unlike close().
            window->hide();
            // The request to end comes from a handler of one of these windows, so deleting it at
            // once would destroy an object whose code is still running.
            deleteWhenNoHandlerRuns(window);
        }
    }
    emit ended();
}

void Program::closeWindow(QWidget* window)
{
    if (window)
        window->close();
}
