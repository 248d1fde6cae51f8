/*
 * Builds and runs the frame that exercise windows share. The constructor lays out buttons, legend
 * and menus from a FrameDesign; the derived constructor then adds its own controls and calls
 * finishDesign, which measures them all. Opening is a separate step, open(), because it calls
 * virtual methods of the derived class that a base constructor could not reach. Clicks run under a
 * guard and reach the derived window through goTo and legendToggled, while title and messages live
 * in the ProgramValues shared through Program.
 */
#include "ExerciseWindow.h"

#include "Feedback.h"
#include "HandlerGuard.h"
#include "HelpTexts.h"
#include "Program.h"
#include "input/HungarianKeys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The go-to grid: 1a 1b 2 3a over 3b 4 5 6.
constexpr int GoToLefts[] = {6840, 7440, 8040, 8640};
constexpr int GoToTops[] = {0, 480};

} // namespace

ExerciseWindow::ExerciseWindow(Program& program, const FrameDesign& frame)
    : program_(program)
    , instruction_(frame.instruction)
{
    design::setUpWindow(this, frame.windowName, design::CloseButtonOnly);
    client_ = design::addClientArea(this, frame.background);

    buildFrameControls(frame);
    buildMenus();
}

void ExerciseWindow::buildFrameControls(const FrameDesign& frame)
{
    const QFont buttonFont = design::font("MS Sans Serif", 9.75, true);

    QPushButton* closeButton = design::button(client_, {"Command3", "Clos&e", 2160, 0, 1095, 495},
                                              buttonFont);
    connectGuarded(closeButton, &QPushButton::clicked, this,
                   [this] { program_.openChooser(this); });

    QLabel* goToLabel = design::label(client_, frame.goToLabel, design::font("Arial", 12, true));
    goToLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    const QFont goToFont = design::font("MS Sans Serif", 13.5, true);
    // AllExercises, goToButtonNames and the grid run in the same order. Index 5, for example, is
    // column 5 % 4 = 1 and row 5 / 4 = 1, so its button lands at 7440, 480 twips.
    for (std::size_t i = 0; i < goToButtons_.size(); ++i) {
        const Exercise target = AllExercises[i];
        const QString caption = GoToCaption(target);
        QPushButton* button = design::button(client_,
                                              {frame.goToButtonNames[i], "", GoToLefts[i % 4],
                                               GoToTops[i / 4], 615, 495},
                                              goToFont);
        button->setText(caption);
        // The & marks the shortcut letter in the caption; it is taken out of a copy so that screen
        // readers get the bare name.
        button->setAccessibleName(QStringLiteral("Go to exercise ") + QString(caption).remove(u'&'));
        // An empty ownExercise equals no target, so then no button is disabled here.
        if (target == frame.ownExercise)
            button->setEnabled(false);
        connectGuarded(button, &QPushButton::clicked, this, [this, target] { goTo(target); });
        goToButtons_[i] = button;
    }

    charButton_ = design::button(client_, frame.charButton, buttonFont);
    charButton_->setVisible(frame.charButtonVisibleAtOpening);
    connectGuarded(charButton_, &QPushButton::clicked, this, [this] { toggleLegend(); });

    legend_ = design::label(client_,
                            {frame.legendName, "", 240, 5400, 8895, 375}, frame.legendFont);
    legend_->setText(KeyLegendText(frame.legendLeadingSpace));
    legend_->setFrameStyle(QFrame::Box | QFrame::Plain);
    legend_->setAlignment(Qt::AlignCenter);
    legend_->setWordWrap(frame.legendWraps);
    design::setBackground(legend_, Qt::white);
    design::setTextColour(legend_, frame.legendColour);
    legend_->hide();
}

void ExerciseWindow::buildMenus()
{
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    onTopAction_ = options->addAction(QStringLiteral("On&Top"));
    onTopAction_->setObjectName(QStringLiteral("mnuOntop"));
    onTopAction_->setCheckable(true);
    // connectGuarded drops signal arguments, so this handler, which needs the checked state, calls
    // guarded itself.
    connect(onTopAction_, &QAction::triggered, this,
            [this](bool onTop) { guarded([&] { toggleOnTop(onTop); }); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* howTo = help->addAction(QStringLiteral("&How to..."));
    howTo->setObjectName(QStringLiteral("mnuHow"));
    connectGuarded(howTo, &QAction::triggered, this, [this] { showHowTo(); });
    QAction* about = help->addAction(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connectGuarded(about, &QAction::triggered, this, [this] { program_.showAbout(); });
}

// Call it once all controls exist: the window size comes from their geometry, and each name must
// belong to a direct child of client_.
void ExerciseWindow::finishDesign(const QStringList& tabOrder)
{
    design::fitClientArea(this, client_);
    QWidget* previous = nullptr;
    for (const QString& name : tabOrder) {
        auto* widget = client_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        Q_ASSERT(widget);
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void ExerciseWindow::open()
{
    design::CenterForm(this);
    // trigger() flips the unchecked action of a new window to checked and so runs
    // toggleOnTop(true). Done before show(), it spares the window a hide and reshow.
    onTopAction_->trigger();
    program_.values().InitMessages();
    applyCaption();
    openOwnSteps();
    show();
    raise();
    activateWindow();
}

void ExerciseWindow::openedFor(Exercise)
{
}

// Appends to the shared Title, so a second call on its own would add the suffix again; open() runs
// InitMessages first.
void ExerciseWindow::applyCaption()
{
    ProgramValues& values = program_.values();
    values.Title += captionSuffix();
    setWindowTitle(values.Title);
}

bool ExerciseWindow::isOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void ExerciseWindow::toggleOnTop(bool onTop)
{
    design::setStaysOnTop(this, onTop);
}

QPushButton* ExerciseWindow::goToButton(Exercise exercise) const
{
    // Works only while each Exercise value equals its position in AllExercises; at() throws for a
    // value of 8 or more.
    return goToButtons_.at(std::size_t(exercise));
}

void ExerciseWindow::goTo(Exercise exercise)
{
    program_.openExercise(exercise, this);
}

void ExerciseWindow::toggleLegend()
{
    // isHidden() reads the legend's own state, where isVisible() would also be false whenever the
    // window is not shown.
    const bool show = legend_->isHidden();
    legend_->setVisible(show);
    legendToggled(show);
}

void ExerciseWindow::legendToggled(bool)
{
}

void ExerciseWindow::showHowTo()
{
    const ProgramValues& values = program_.values();
    program_.feedback().inform(help::ExerciseHowTo(instruction_, values.NewLine), values.Title);
}

void ExerciseWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter that no focused control took presses the default button, as in a dialog.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QPushButton* button = defaultButton();
    // A disabled default button lets the key go on to the base class.
    if (enter && button && button->isEnabled() && button->isVisibleTo(this)) {
        button->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
