#include "ui/frame/ExerciseWindow.h"

#include "logic/input/HungarianKeys.h"
#include "logic/lesson/HelpTexts.h"
#include "logic/lesson/ProgramValues.h"
#include "ui/design/Controls.h"
#include "ui/design/WindowSetUp.h"
#include "ui/design/WindowZoom.h"
#include "ui/desktop/BringForward.h"
#include "ui/desktop/Feedback.h"
#include "ui/desktop/HandlerGuard.h"
#include "ui/desktop/Speech.h"
#include "ui/desktop/WindowPlacement.h"
#include "ui/widgets/AnswerBox.h"
#include "ui/widgets/SpokenNotice.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <memory>

namespace {

// The go-to grid: the exercises in two rows, 1a 1b 2 3a over 3b 4 5 6; more exercises make the
// rows longer to the right, and the window wider.
constexpr std::size_t GoToColumns = (ExerciseCount + 1) / 2;
// With eight exercises there are (8 + 1) / 2 = 4 columns, so index 5 falls in column 1 of row 1:
// left 6840 + 600 = 7440, top 480.
constexpr int GoToFirstLeft = 6840;
// Both steps are 15 less than the button's 615 by 495, so neighbouring buttons overlap by 15
// instead of leaving a space.
constexpr int GoToColumnStep = 600;
constexpr int GoToRowStep = 480;

// The name of an exercise's go-to button on a window whose design does not name it.
QByteArray generatedGoToName(Exercise exercise)
{
    // The ampersand marks the access key in the caption and has no place in an object name.
    return "GoTo" + GoToCaption(exercise).remove(u'&').toLatin1();
}

// How many exercises a window runs; a window that runs several switches between them itself.
int exercisesRunBy(ExerciseWindowId window)
{
    int count = 0;
    for (const ExerciseRow& row : Exercises)
        count += row.window == window;
    return count;
}

const design::Font FrameButtonFont{"MS Sans Serif", 9.75, true};

} // namespace

ExerciseWindow::ExerciseWindow(const WindowContext& context, ExerciseWindowId window,
                               const FrameDesign& frame)
    : context_(context)
    , instruction_(frame.instruction)
{
    design::setUpWindow(this, windowNameOf(window), design::CloseButtonOnly);
    client_ = design::addClientArea(this, frame.background);

    buildFrameControls(window, frame);
    buildMenus();
    notice_ = new SpokenNotice(client_);
}

void ExerciseWindow::buildFrameControls(ExerciseWindowId window, const FrameDesign& frame)
{
    closeButton_ = design::button(client_, {.name = "Command3", .caption = "Clos&e",
                                                        .left = 2160, .top = 0, .width = 1095,
                                                        .height = 495, .font = FrameButtonFont});
    connectGuarded(closeButton_, &QPushButton::clicked, this,
                   [this] { emit chooserRequested(); });

    design::label(client_, frame.goToLabel);

    // The array is filled by position in Exercises, but goToButton() indexes it by the enum's
    // value, so the table must keep the exercises in the order of their values.
    for (std::size_t i = 0; i < goToButtons_.size(); ++i) {
        const ExerciseRow& row = Exercises[i];
        const Exercise target = row.exercise;
        const QString caption = GoToCaption(target);
        // Kept in a local because name may point into it; the bytes must live until the button has
        // been built.
        const QByteArray generatedName = i < frame.goToNames.size() ? QByteArray()
                                                                    : generatedGoToName(target);
        const char* name = i < frame.goToNames.size() ? frame.goToNames[i]
                                                      : generatedName.constData();
        QPushButton* button = design::button(client_, {.name = name,
                                                       .left = GoToFirstLeft
                                                               + int(i % GoToColumns) * GoToColumnStep,
                                                       .top = int(i / GoToColumns) * GoToRowStep,
                                                       .width = 615,
                                                       .height = 495,
                                                       .font = {"MS Sans Serif", 13.5, true}});
        button->setText(caption);
        // remove() edits in place, so it works on a copy and the caption keeps its access key.
        button->setAccessibleName(QStringLiteral("Go to exercise ") + QString(caption).remove(u'&'));
        goToButtons_[i] = button;
        // The window's own exercise does nothing; where the window runs several, it connects
        // their buttons itself.
        if (row.window == window) {
            button->setEnabled(exercisesRunBy(window) > 1);
            continue;
        }
        connectGuarded(button, &QPushButton::clicked, this,
                       [this, target] { emit exerciseRequested(target); });
    }

    charButton_ = design::button(client_, frame.charButton);
    connectGuarded(charButton_, &QPushButton::clicked, this, [this] { toggleLegend(); });

    // A copy, so the window's name, font and colour stay while place, size and background are
    // overwritten. The look flags are added to the window's own, and Hidden makes the first
    // toggleLegend() show the legend.
    design::Row legend = frame.legend;
    legend.left = 240;
    legend.top = 5400;
    legend.width = 8895;
    legend.height = 375;
    legend.background = 0xFFFFFF;
    // One line: the letters must never wrap out of sight; a wide fallback font shrinks instead.
    legend.look |= design::Centred | design::Bordered | design::Hidden;
    legend_ = design::label(client_, legend);
    legend_->setText(KeyLegendText(frame.legendLeadingSpace));
    legend_->setAccessibleName(SpokenKeyLegend());
}

void ExerciseWindow::buildMenus()
{
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    options_ = options;
    onTopAction_ = options->addAction(QStringLiteral("On&Top"));
    onTopAction_->setObjectName(QStringLiteral("mnuOntop"));
    onTopAction_->setCheckable(true);
    connect(onTopAction_, &QAction::triggered, this,
            [this](bool onTop) { guarded([&] { toggleOnTop(onTop); }); });
    buildSpeechItems(options);
    // The menu closes on a checkable item the learner chose, and nothing else tells its new state.
    // A choice hides the menu before it triggers the item; the window's own triggers do not.
    auto chosen = std::make_shared<bool>(false);
    connect(options, &QMenu::aboutToHide, this, [options, chosen] {
        *chosen = true;
        QMetaObject::invokeMethod(options, [chosen] { *chosen = false; }, Qt::QueuedConnection);
    });
    connect(options, &QMenu::triggered, this, [this, chosen](QAction* item) {
        if (*chosen && item->isCheckable())
            say(item->text().remove(u'&') + (item->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off")));
    });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* howTo = help->addAction(QStringLiteral("&How to..."));
    howTo->setObjectName(QStringLiteral("mnuHow"));
    connectGuarded(howTo, &QAction::triggered, this, [this] { showHowTo(); });
    QAction* about = help->addAction(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connectGuarded(about, &QAction::triggered, this, [this] { emit aboutRequested(); });
}

void ExerciseWindow::buildSpeechItems(QMenu* options)
{
    Speech& speech = context_.speech;
    listenAction_ = options->addAction(QStringLiteral("&Listen"));
    listenAction_->setObjectName(QStringLiteral("mnuListen"));
    listenAction_->setShortcut(Qt::Key_F5);
    connectGuarded(listenAction_, &QAction::triggered, this, [this] { listen(); });
    speakAnswersAction_ = options->addAction(QStringLiteral("&Speak right answers"));
    speakAnswersAction_->setObjectName(QStringLiteral("mnuSpeakAnswers"));
    speakAnswersAction_->setCheckable(true);
    speakAnswersAction_->setChecked(speech.speaksRightAnswers());
    connect(speakAnswersAction_, &QAction::toggled, &speech, &Speech::setSpeaksRightAnswers);
    connect(&speech, &Speech::speaksRightAnswersChanged, speakAnswersAction_, &QAction::setChecked);
    connect(&speech, &Speech::stateChanged, this, [this] { showSpeechState(); });
    // Whether speech-dispatcher is installed is looked at when the learner opens the menu, not
    // at start-up.
    connect(options, &QMenu::aboutToShow, &speech, &Speech::checkInstalled);
    // The windows have no status bar: why speech is off shows as the items' tooltip.
    options->setToolTipsVisible(true);
    showSpeechState();
}

void ExerciseWindow::finishDesign(const QList<QWidget*>& tabOrder)
{
    design::fitClientArea(this, client_);
    design::zoomWithTheRun(this, context_.placement, options_);
    QList<QWidget*> order = tabOrder;
    for (QPushButton* button : goToButtons_) {
        if (!order.contains(button))
            order << button;
    }
    design::setTabOrder(order);
    design::reportRepeatedNames(client_);
    for (AnswerBox* box : client_->findChildren<AnswerBox*>())
        connect(box, &AnswerBox::letterMapped, notice_, [this](QChar letter) { say(letter); });
}

void ExerciseWindow::nameAreaAfter(const QLabel* heading)
{
    client_->setAccessibleName(spokenHeading(heading->text()));
}

QString ExerciseWindow::spokenHeading(const QString& heading)
{
    static const QRegularExpression number(QStringLiteral("^(\\d+)/(\\w+)\\."));
    QString spoken = heading.simplified().remove(u'(').remove(u')');
    spoken.replace(number, QStringLiteral("\\1\\2."));
    if (spoken.endsWith(u':'))
        spoken.back() = u'.';
    return spoken;
}

void ExerciseWindow::say(const QString& text)
{
    if (!isActiveWindow()) {
        // Notices that pile up are joined in the order they came, so a later one does not replace
        // an earlier one.
        heldNotice_ = heldNotice_.isEmpty() ? text : heldNotice_ + u' ' + text;
        return;
    }
    notice_->say(text);
}

void ExerciseWindow::focusHeard(QWidget* control, const QString& spoken)
{
    if (control->hasFocus())
        say(spoken);
    else
        control->setFocus(Qt::OtherFocusReason);
}

void ExerciseWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || heldNotice_.isEmpty())
        return;
    // The focus comes back after the activation; the notice follows it.
    QMetaObject::invokeMethod(this, [this] {
        if (!isActiveWindow())
            return;
        notice_->say(std::exchange(heldNotice_, {}));
    }, Qt::QueuedConnection);
}

void ExerciseWindow::open()
{
    context_.placement.CenterForm(this);
    // trigger() flips the check mark and runs the handler, so it switches On Top on from the
    // unchecked state in which buildMenus() leaves the item.
    onTopAction_->trigger();
    applyCaption();
    openOwnSteps();
    bringForward(this);
}

void ExerciseWindow::applyCaption()
{
    ProgramValues& values = context_.values;
    values.InitMessages();
    values.Title += captionSuffix();
    setWindowTitle(values.Title);
    // A screen reader names a minimised window by its icon text.
    setWindowIconText(values.Title);
    setAccessibleName(SpokenCaption(values.Title));
}

// Leaves the focus alone; a caller that wants it elsewhere moves it afterwards, as
// GapTextWindow::next() does with focusGap().
void ExerciseWindow::rejectAnswer()
{
    context_.feedback.beep();
    warn(context_.values.MsgWrong);
}

void ExerciseWindow::warn(const QString& text)
{
    context_.feedback.warn(this, text, context_.values.Title);
}

void ExerciseWindow::announceAccomplished()
{
    warn(context_.values.MsgDone);
}

void ExerciseWindow::showStartCaption(QPushButton* start, bool restart)
{
    start->setText(restart ? QStringLiteral("&Restart") : QStringLiteral("&Start"));
}

void ExerciseWindow::showHistory(QPlainTextEdit* history, const QString& text)
{
    // Unchanged text is left alone, which keeps the place the learner has scrolled to.
    if (history->toPlainText() == text)
        return;
    history->setPlainText(text);
    // A screen reader gives a read-only box only its name on focus; the entries come with it.
    history->setAccessibleDescription(text.simplified());
    // setPlainText() puts the cursor back at the start, so it has to be moved to the end before it
    // can bring the newest entry into view.
    history->moveCursor(QTextCursor::End);
    history->ensureCursorVisible();
}

bool ExerciseWindow::isOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void ExerciseWindow::toggleOnTop(bool onTop)
{
    setStaysOnTop(this, onTop);
}

QPushButton* ExerciseWindow::goToButton(Exercise exercise) const
{
    // at() throws for a value outside the array instead of reading past its end.
    return goToButtons_.at(std::size_t(exercise));
}

void ExerciseWindow::listen()
{
    const QString text = listenText();
    if (text.isEmpty())
        return;
    Speech& speech = context_.speech;
    // Until the voice is made it is not known whether there is one.
    listenWaits_ = speech.state() == Speech::State::NotLoaded
                   || speech.state() == Speech::State::Loading;
    speech.speak(text, QLocale::Hungarian);
}

void ExerciseWindow::speakRightAnswer(const QString& answer)
{
    // The setting governs these automatic readings; listen() speaks on request without asking it.
    if (context_.speech.speaksRightAnswers())
        context_.speech.speak(answer, QLocale::Hungarian);
}

void ExerciseWindow::showSpeechState()
{
    const bool available = context_.speech.isAvailable();
    const QString why =
        available ? QString() : QStringLiteral("needs speech-dispatcher with a Hungarian voice");
    for (QAction* action : {listenAction_, speakAnswersAction_}) {
        action->setEnabled(available);
        action->setStatusTip(why);
        action->setToolTip(why);
    }
    if (!available && std::exchange(listenWaits_, false))
        tellWhySpeechIsOff();
}

void ExerciseWindow::tellWhySpeechIsOff()
{
    // Told once: a learner who presses F5 and hears nothing learns why, and that Listen exists.
    if (context_.speech.takeOffNotice())
        say(QStringLiteral("Listen needs speech dispatcher with a Hungarian voice"));
}

void ExerciseWindow::toggleLegend()
{
    const bool show = legend_->isHidden();
    legend_->setVisible(show);
    // The keys in words, with the button and at once: the legend itself takes no focus.
    charButton_->setAccessibleDescription(show ? SpokenKeyLegend() : QString());
    // The access key leaves the focus where a click leaves it: on the button, which reads the
    // legend as it takes the focus; already there, the legend is told once as a notice.
    if (show)
        focusHeard(charButton_, SpokenKeyLegend());
    else
        charButton_->setFocus(Qt::OtherFocusReason);
    legendToggled(show);
}

void ExerciseWindow::legendToggled(bool)
{
}

void ExerciseWindow::showHowTo()
{
    const ProgramValues& values = context_.values;
    // Uses the copy of the instruction made in the constructor, since the FrameDesign may be a
    // temporary that is gone by now.
    context_.feedback.inform(this, help::ExerciseHowTo(instruction_, values.NewLine),
                               values.Title);
}

void ExerciseWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter that no focused control took presses the default button, as in a dialog.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QPushButton* button = defaultButton();
    if (enter && button && button->isEnabled() && button->isVisibleTo(this)) {
        button->click();
        return;
    }
    // F5 reaches the window only while Listen is disabled, as a disabled item takes no key.
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier
        && !listenAction_->isEnabled()) {
        tellWhySpeechIsOff();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
