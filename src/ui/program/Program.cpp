#include "ui/program/Program.h"

#include "ui/program/AboutWindow.h"
#include "ui/look/AccessibleRoles.h"
#include "ui/program/BackgroundWindow.h"
#include "ui/program/BringForward.h"
#include "ui/program/ChooserWindow.h"
#include "ui/frame/ExerciseTable.h"
#include "ui/frame/ExerciseWindow.h"
#include "ui/program/HandlerGuard.h"
#include "ui/look/SharedPaletteStyle.h"
#include "ui/program/WaylandStacking.h"
#include "ui/design/WindowDesign.h"

namespace {

// A closed window lingers until its deferred deletion; it no longer counts as open.
bool isOpen(const QWidget* window)
{
    return window && !window->isHidden();
}

} // namespace

Program::Program(Feedback& feedback, QRandomGenerator& random)
    : feedback_(feedback)
    , random_(random)
{
    Q_INIT_RESOURCE(lumex);
    design::installFontSubstitutions();
    installAccessibleRoles();
    SharedPaletteStyle::install();
}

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

void Program::start()
{
    if (!isOpen(about_))
        about_ = new AboutWindow(*this);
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
        chooser_ = new ChooserWindow(*this);
        keepInFrontOf(chooser_, background_);
    }
    chooser_->open();
    closeWindow(current);
}

void Program::openExercise(Exercise exercise, QWidget* current)
{
    if (isOpen(exercise_) && exercise_ != current) {
        bringForward(exercise_);
        return;
    }
    if (const std::optional<int> variant = WordDrillVariant(exercise))
        values_.ExerciseVariant = *variant;
    ExerciseWindow* window = createExerciseWindow(exercise, *this);
    keepInFrontOf(window, background_);
    window->open();
    exercise_ = window;
    closeWindow(current);
}

void Program::showAbout()
{
    if (!isOpen(about_)) {
        about_ = new AboutWindow(*this);
        keepInFrontOf(about_, background_);
        about_->open();
    } else {
        bringForward(about_);
    }
    about_->showInformationMode();
}

void Program::endProgram()
{
    closeWindow(background_);
    // Every other window simply disappears; none of them runs its closing steps.
    for (QWidget* window : {static_cast<QWidget*>(about_), static_cast<QWidget*>(exercise_),
                            static_cast<QWidget*>(chooser_)}) {
        if (window) {
            window->hide();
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
