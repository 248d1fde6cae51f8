#include "ui/drills/SentenceDrillWindow.h"

#include "ui/drills/DrillFrame.h"
#include "ui/desktop/Feedback.h"
#include "ui/design/BuiltTable.h"
#include "ui/design/DesignCheck.h"
#include "ui/desktop/HandlerGuard.h"
#include "logic/lesson/HelpTexts.h"
#include "logic/lesson/ProgramValues.h"
#include "ui/widgets/AnswerBox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using design::Kind;

constexpr design::Font ButtonFont{"MS Sans Serif", 9.75, true};
constexpr design::Font SentenceFont{"MS Serif", 13.5, true};

// The go-to buttons, in the order of the exercises.
constexpr const char* GoToNames[] = {"Command10", "Command5", "Command13", "Command6",
                                     "Command7",  "Command12", "Command8", "Command14"};

FrameDesign sentenceDrillFrame()
{
    return drillFrame({.background = QColor(0xE0, 0xE0, 0xE0), .goToLeft = 4920, .goToWidth = 1935,
                       .goToNames = GoToNames, .charWidth = 975, .charLook = design::Hidden,
                       .legendFont = SentenceFont, .legendColour = 0x808080,
                       .legendLeadingSpace = false});
}

// The controls the window works with.
namespace part {
// These values tie three places together: the rows of Controls, the kinds in Parts and the lookups
// in the constructor. A new part needs an entry in each.
enum Part { Start, Solution, Next, Plus, Heading, History, Sentence, Answer, PlusExplanation };
} // namespace part

// Neighbours overlap slightly, so stacking matters. Plus begins at top 4800, while its explanation
// reaches 3720 + 1095 = 4815 and spans the same columns; the constructor therefore lowers the
// explanation.
constexpr design::Row Controls[] = {
    {.kind = Kind::Button, .name = "Command1", .caption = "&Start", .left = 0, .top = 0,
     .width = 1095, .height = 495, .font = ButtonFont,
     .part = part::Start},
    {.kind = Kind::Button, .name = "Command4", .caption = "Sol&ution", .left = 1080, .top = 0,
     .width = 1095, .height = 495, .font = ButtonFont,
     .part = part::Solution},
    {.name = "Label2", .caption = "4.  Put the sentences into the plural.", .left = 120,
     .top = 720, .width = 4935, .height = 375, .font = {"Arial", 12, true},
     .part = part::Heading},
    {.kind = Kind::History, .name = "Text3", .left = 240, .top = 1080, .width = 8895,
     .height = 2535, .font = SentenceFont, .background = 0xFFFFDD, .look = design::Centred,
     .spokenName = "History",
     .part = part::History},
    {.name = "Label3", .left = 720, .top = 3720, .width = 5295, .height = 405,
     .font = SentenceFont, .background = 0xDDFFFF,
     .look = design::Centred | design::Bordered | design::Wraps,
     .part = part::Sentence},
    {.kind = Kind::AnswerBox, .name = "Text2", .left = 240, .top = 4200, .width = 6255,
     .height = 495, .font = SentenceFont, .foreground = 0x000000, .background = 0xFFFFFF,
     .look = design::Centred, .spokenName = "Answer",
     .part = part::Answer},
    {.kind = Kind::Button, .name = "Command2", .caption = "&Next", .left = 3120, .top = 4800,
     .width = 1215, .height = 495, .font = ButtonFont,
     .part = part::Next},
    {.name = "Label5",
     .caption = " If you want to practise with an extended variant  of this exercise, click the "
                "\"Plus\" button:",
     .left = 6600, .top = 3720, .width = 2535, .height = 1095,
     .font = {"Times New Roman", 11.25, true}, .background = 0xDDFFDD,
     .look = design::Centred | design::Bordered | design::Wraps,
     .part = part::PlusExplanation},
    {.kind = Kind::Button, .name = "Command9", .caption = "&Plus", .left = 7560, .top = 4800,
     .width = 735, .height = 495, .font = ButtonFont,
     .part = part::Plus},
};

// Each part, as the kind the window takes it as.
constexpr design::PartKind Parts[] = {
    {part::Start, Kind::Button},    {part::Solution, Kind::Button},
    {part::Next, Kind::Button},     {part::Plus, Kind::Button},
    {part::Heading, Kind::Label},   {part::History, Kind::History},
    {part::Sentence, Kind::Label},
    {part::Answer, Kind::AnswerBox}, {part::PlusExplanation, Kind::Label},
};
// Being constexpr, the design is evaluated at compile time, before any window is built from it.
constexpr design::CheckedDesign Design{Controls, 0, Parts};

} // namespace

SentenceDrillWindow::SentenceDrillWindow(const WindowContext& context, Exercise exercise)
    : ExerciseWindow(context, rowOf(exercise).window, sentenceDrillFrame())
    , drill_(context.values)
{
    const design::BuiltTable built(client(), Design);
    controls_.start = built.part<QPushButton>(part::Start);
    controls_.solution = built.part<QPushButton>(part::Solution);
    controls_.next = built.part<QPushButton>(part::Next);
    controls_.plus = built.part<QPushButton>(part::Plus);
    history_ = built.part<QPlainTextEdit>(part::History);
    sentence_ = built.part<QLabel>(part::Sentence);
    answerBox_ = built.part<AnswerBox>(part::Answer);
    nameAreaAfter(built.part<QLabel>(part::Heading));
    controls_.plusExplanation = built.part<QLabel>(part::PlusExplanation);
    // A sentence is corrected at its end, so that is where the caret waits.
    answerBox_->setCaretToEndOnFocus(true);
    // The explanation stands behind the Plus button it explains.
    controls_.plusExplanation->lower();

    connectGuarded(controls_.start, &QPushButton::clicked, this, [this] { start(); });
    connectGuarded(controls_.next, &QPushButton::clicked, this, [this] { checkAnswer(); });
    connectGuarded(controls_.solution, &QPushButton::clicked, this, [this] { showSolution(); });
    connectGuarded(controls_.plus, &QPushButton::clicked, this, [this] { chooseExtendedSet(); });
    // A verdict heard as the box's name gives way to the sentence as soon as the learner types.
    connect(answerBox_, &QLineEdit::textEdited, this, [this] { describeAnswerBox(); });

    const auto goTo = [this](Exercise exercise) -> QWidget* { return goToButton(exercise); };
    finishDesign({controls_.start, answerBox_, controls_.next, closeButton(), controls_.solution,
                  goTo(Exercise::Ex1b), goTo(Exercise::Ex3a), goTo(Exercise::Ex3b),
                  goTo(Exercise::Ex5), controls_.plus, goTo(Exercise::Ex1a), charButton(),
                  goTo(Exercise::Ex4), goTo(Exercise::Ex2), goTo(Exercise::Ex6), history_});
    renderControls();
}

QString SentenceDrillWindow::captionSuffix() const
{
    // The suffix is fixed because this window runs a single exercise.
    return QStringLiteral(": 4.");
}

QString SentenceDrillWindow::listenText() const
{
    return drill_.hungarianOnShow();
}

QPushButton* SentenceDrillWindow::defaultButton() const
{
    return controls_.next;
}

// Rendering comes before the focus because a disabled button cannot take it, and render() is what
// enables Start while no run is going.
void SentenceDrillWindow::openOwnSteps()
{
    renderControls();
    controls_.start->setFocus();
}

// The focus goes back to the answer whether the legend was shown or hidden, so the argument is not
// needed.
void SentenceDrillWindow::legendToggled(bool)
{
    answerBox_->setFocus();
}

// Reached from Plus, which is enabled only while no run is going. Rendering hides Plus once the
// extended set is chosen, so the focus is moved to Start rather than left on a button that has
// vanished. The typed answer is cleared, as it belonged to the former set.
void SentenceDrillWindow::chooseExtendedSet()
{
    drill_.ChooseExtendedSet();
    answerBox_->showText({});
    showHistory(history_, drill_.history());
    renderControls();
    controls_.start->setFocus();
}

void SentenceDrillWindow::start()
{
    drill_.Start(context().random);
    // The focus goes to the box before Start is disabled, which would hand it on by itself and
    // have the first sentence told twice: with the focus, and as a notice.
    const bool focusInPlace = answerBox_->hasFocus();
    answerBox_->setFocus();
    showHistory(history_, drill_.history());
    renderControls();
    // From the first Start on the legend can be called up.
    charButton()->show();
    // What the learner has typed stays: a sentence may be typed before Start.
    if (focusInPlace)
        say(spokenFirstItem(QStringLiteral("sentence"), drill_.shownText()));
}

void SentenceDrillWindow::checkAnswer()
{
    const SentenceDrill::Judgment judgment =
        drill_.CheckAnswer(answerBox_->text(), context().random);
    showWarnings(judgment.warnings);
    if (judgment.outcome == SentenceDrill::Outcome::Wrong) {
        answerBox_->showText(judgment.tidied);
        rejectAnswer();
        return;
    }
    // A right answer goes straight to the history: the tidied sentence is heard once, in the
    // verdict.
    showHistory(history_, drill_.history());
    answerBox_->showText({});
    answerBox_->setFocus();
    const QString verdict = spokenRightAnswer(drill_, drill_.shownText(), false);
    // Back from a warning, the box takes the focus again as the message goes, and the screen
    // reader reads it before any notice: the verdict is heard as the box's name, before the next
    // sentence, until the learner types.
    const bool heardWithTheFocus = !judgment.warnings.isEmpty();
    if (!heardWithTheFocus)
        say(verdict);
    speakRightAnswer(drill_.lastEntry());
    if (judgment.outcome == SentenceDrill::Outcome::Accomplished) {
        // The learner reads the message first, with the last sentence still on show; then
        // Restart waits with the focus.
        announceAccomplished();
        renderControls();
        controls_.start->setFocus();
        return;
    }
    renderControls();
    if (heardWithTheFocus) {
        answerBox_->setAccessibleName(verdict);
        answerBox_->setAccessibleDescription({});
    }
}

void SentenceDrillWindow::showWarnings(const QList<TidyWarning>& warnings)
{
    const ProgramValues& values = context().values;
    // Each warning gets its own message, in the order the drill lists them; an empty list shows
    // nothing.
    for (const TidyWarning warning : warnings) {
        if (warning == TidyWarning::Capital) {
            context().feedback.beep();
            warn(values.MsgCapital);
        } else {
            // Everything other than Capital ends here, so a further kind of TidyWarning would be
            // reported as a full stop unless it gets its own branch.
            warn(values.MsgFullStop);
        }
    }
}

// Leaves the typed answer as it is and returns the focus to it, so the learner can correct it at
// once.
void SentenceDrillWindow::showSolution()
{
    warn(drill_.SolutionText());
    answerBox_->setFocus();
}

void SentenceDrillWindow::renderControls()
{
    const QString sentence = drill_.shownText();
    sentence_->setText(sentence);
    describeAnswerBox();
    controls_.render(drill_);
}

// The box is named after the sentence it puts into the plural, so that a braille display shows
// the sentence beside the answer typed.
void SentenceDrillWindow::describeAnswerBox()
{
    const QString sentence = drill_.shownText();
    const QString name = sentence.isEmpty() ? QStringLiteral("Answer") : QStringLiteral("Answer, ") + sentence;
    if (answerBox_->accessibleName() != name)
        answerBox_->setAccessibleName(name);
    if (answerBox_->accessibleDescription() != sentence)
        answerBox_->setAccessibleDescription(sentence);
}
