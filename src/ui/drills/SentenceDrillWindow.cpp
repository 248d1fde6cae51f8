#include "ui/drills/SentenceDrillWindow.h"

#include "ui/program/Feedback.h"
#include "ui/program/HandlerGuard.h"
#include "logic/lesson/HelpTexts.h"
#include "ui/program/Program.h"
#include "ui/widgets/AnswerBox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using design::Kind;

const design::Font ButtonFont{"MS Sans Serif", 9.75, true};
const design::Font SentenceFont{"MS Serif", 13.5, true};

FrameDesign sentenceDrillFrame()
{
    return {
        .windowName = "gyak4",
        .background = QColor(0xE0, 0xE0, 0xE0),
        .goToLabel = {.name = "Label4", .caption = "Go to exercise:", .left = 4920, .top = 120,
                      .width = 1935, .height = 375, .font = {"Arial", 12, true},
                      .look = design::Centred},
        .window = ExerciseWindowId::Gyak4,
        .charButton = {.name = "Command11", .caption = "&Char", .left = 240, .top = 4800,
                       .width = 975, .height = 495, .font = ButtonFont, .look = design::Hidden},
        .legend = {.name = "Label6", .font = SentenceFont, .foreground = 0x808080,
                   .look = design::Wraps},
        .legendLeadingSpace = false,
        .instruction = help::InstructionOneGap(),
    };
}

const design::Row Controls[] = {
    {.kind = Kind::Button, .name = "Command1", .caption = "&Start", .left = 0, .top = 0,
     .width = 1095, .height = 495, .font = ButtonFont},
    {.kind = Kind::Button, .name = "Command4", .caption = "Sol&ution", .left = 1080, .top = 0,
     .width = 1095, .height = 495, .font = ButtonFont},
    {.name = "Label2", .caption = "4.  Put the sentences into the plural.", .left = 120,
     .top = 720, .width = 4935, .height = 375, .font = {"Arial", 12, true}},
    {.kind = Kind::History, .name = "Text3", .left = 240, .top = 1080, .width = 8895,
     .height = 2535, .font = SentenceFont, .background = 0xFFFFDD, .look = design::Centred,
     .spokenName = "History"},
    {.name = "Label3", .left = 720, .top = 3720, .width = 5295, .height = 405,
     .font = SentenceFont, .background = 0xDDFFFF,
     .look = design::Centred | design::Bordered | design::Wraps},
    {.kind = Kind::AnswerBox, .name = "Text2", .left = 240, .top = 4200, .width = 6255,
     .height = 495, .font = SentenceFont, .foreground = 0x000000, .background = 0xFFFFFF,
     .look = design::Centred, .spokenName = "Answer"},
    {.kind = Kind::Button, .name = "Command2", .caption = "&Next", .left = 3120, .top = 4800,
     .width = 1215, .height = 495, .font = ButtonFont},
    {.name = "Label5",
     .caption = " If you want to practise with an extended variant  of this exercise, click the "
                "\"Plus\" button:",
     .left = 6600, .top = 3720, .width = 2535, .height = 1095,
     .font = {"Times New Roman", 11.25, true}, .background = 0xDDFFDD,
     .look = design::Centred | design::Bordered | design::Wraps},
    {.kind = Kind::Button, .name = "Command9", .caption = "&Plus", .left = 7560, .top = 4800,
     .width = 735, .height = 495, .font = ButtonFont},
};

template <typename T>
T* control(QWidget* area, const char* name)
{
    return area->findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

} // namespace

SentenceDrillWindow::SentenceDrillWindow(Program& program, Exercise)
    : ExerciseWindow(program, sentenceDrillFrame())
    , drill_(program.values())
{
    QWidget* area = client();
    for (const design::Row& row : Controls)
        design::build(area, row);
    controls_.start = control<QPushButton>(area, "Command1");
    controls_.solution = control<QPushButton>(area, "Command4");
    controls_.next = control<QPushButton>(area, "Command2");
    controls_.plus = control<QPushButton>(area, "Command9");
    history_ = control<QPlainTextEdit>(area, "Text3");
    sentence_ = control<QLabel>(area, "Label3");
    answerBox_ = control<AnswerBox>(area, "Text2");
    controls_.plusExplanation = control<QLabel>(area, "Label5");
    // A sentence is corrected at its end, so that is where the caret waits.
    answerBox_->setCaretToEndOnFocus(true);
    // The explanation stands behind the Plus button it explains.
    controls_.plusExplanation->lower();

    connectGuarded(controls_.start, &QPushButton::clicked, this, [this] { start(); });
    connectGuarded(controls_.next, &QPushButton::clicked, this, [this] { checkAnswer(); });
    connectGuarded(controls_.solution, &QPushButton::clicked, this, [this] { showSolution(); });
    connectGuarded(controls_.plus, &QPushButton::clicked, this, [this] { chooseExtendedSet(); });

    finishDesign({"Command1", "Text2", "Command2", "Command3", "Command4", "Command5",
                  "Command6", "Command7", "Command8", "Command9", "Command10", "Command11",
                  "Command12", "Command13", "Command14", "Text3"});
    renderControls();
}

QString SentenceDrillWindow::captionSuffix() const
{
    return QStringLiteral(": 4.");
}

QPushButton* SentenceDrillWindow::defaultButton() const
{
    return controls_.next;
}

void SentenceDrillWindow::openOwnSteps()
{
    renderControls();
    controls_.start->setFocus();
}

void SentenceDrillWindow::legendToggled(bool)
{
    answerBox_->setFocus();
}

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
    drill_.Start(program().random());
    showHistory(history_, drill_.history());
    renderControls();
    // From the first Start on the legend can be called up.
    charButton()->show();
    // What the learner has typed stays: a sentence may be typed before Start.
    answerBox_->setFocus();
}

void SentenceDrillWindow::checkAnswer()
{
    const SentenceDrill::Judgment judgment =
        drill_.CheckAnswer(answerBox_->text(), program().random());
    showWarnings(judgment.warnings);
    answerBox_->showText(judgment.tidied);
    if (judgment.outcome == SentenceDrill::Outcome::Wrong) {
        rejectAnswer();
        return;
    }
    showHistory(history_, drill_.history());
    answerBox_->showText({});
    answerBox_->setFocus();
    if (judgment.outcome == SentenceDrill::Outcome::Accomplished) {
        // The learner reads the message first, with the last sentence still on show; then
        // Restart waits with the focus.
        announceAccomplished();
        renderControls();
        controls_.start->setFocus();
        return;
    }
    renderControls();
}

void SentenceDrillWindow::showWarnings(const QList<TidyWarning>& warnings)
{
    const ProgramValues& values = program().values();
    for (const TidyWarning warning : warnings) {
        if (warning == TidyWarning::Capital) {
            program().feedback().beep();
            warn(values.MsgCapital);
        } else {
            warn(values.MsgFullStop);
        }
    }
}

void SentenceDrillWindow::showSolution()
{
    warn(drill_.SolutionText());
    answerBox_->setFocus();
}

void SentenceDrillWindow::renderControls()
{
    const QString sentence = drill_.shownText();
    sentence_->setText(sentence);
    answerBox_->setAccessibleDescription(sentence);
    controls_.render(drill_);
}
