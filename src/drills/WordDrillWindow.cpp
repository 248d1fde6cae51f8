/*
 * Connects the word drill to its controls. WordDrill holds the state and judges the answers;
 * handlers that change it then redraw history, item and buttons from it, and place the focus last.
 * One window serves several exercises: a go-to button for another variant switches the drill in
 * place and drops the running set, while other go-to buttons take the frame's usual path. The
 * variant is also kept in ProgramValues, from which the constructor takes it.
 */
#include "WordDrillWindow.h"

#include "app/Feedback.h"
#include "app/HandlerGuard.h"
#include "app/HelpTexts.h"
#include "app/Program.h"
#include "input/AnswerBox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// ownExercise stays empty because the disabled go-to button changes with the variant;
// disableVariantButton looks after it. The button names follow AllExercises, so Command10 is 1a
// and Command13 is 2.
FrameDesign wordDrillFrame()
{
    return {
        "gyak1",
        QColor(0xCE, 0xDD, 0xDD),
        {"Label4", "Go to exercise:", 4680, 120, 2055, 375},
        // 1a, 1b, 3a and 3b are the drill's own variant buttons.
        {"Command10", "Command5", "Command13", "Command6", "Command7", "Command15", "Command8",
         "Command14"},
        std::nullopt,
        {"Command11", "&Char", 240, 4800, 735, 495},
        true,
        "Label6",
        true,
        QColor(0x00, 0x00, 0xFF),
        design::font("MS Sans Serif", 12, true),
        true,
        help::InstructionOneGap(),
    };
}

} // namespace

WordDrillWindow::WordDrillWindow(Program& program)
    : ExerciseWindow(program, wordDrillFrame())
    , drill_(program.values().ExerciseVariant)
{
    QWidget* area = client();
    const QFont buttonFont = design::font("MS Sans Serif", 9.75, true);
    const QFont answerFont = design::font("MS Serif", 13.5, true);

    startButton_ = design::button(area, {"Command1", "&Start", 0, 0, 1095, 495}, buttonFont);
    solutionButton_ = design::button(area, {"Command4", "Sol&ution", 1080, 0, 1095, 495},
                                     buttonFont);
    nextButton_ = design::button(area, {"Command2", "&Next", 3600, 4560, 1215, 495}, buttonFont);
    plusButton_ = design::button(area, {"Command9", "&Plus", 7320, 4800, 735, 495}, buttonFont);

    heading_ = design::label(area,
                             {"Label2", "1/a.  Put in the correct plural suffixes:", 120, 720,
                              4335, 375},
                             design::font("Arial", 12, true));

    history_ = new QPlainTextEdit(area);
    history_->setObjectName(QStringLiteral("Text3"));
    history_->setAccessibleName(QStringLiteral("History"));
    history_->setGeometry(design::rect(240, 1080, 8655, 2535));
    history_->setFont(answerFont);
    history_->setReadOnly(true);
    // setReadOnly sets the interaction flags itself, so keyboard selection is added after it.
    history_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    history_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    history_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    history_->setTabChangesFocus(true);

    placeSuffixHint_ = design::label(area, {"Label3", "", 840, 3840, 1815, 495},
                                     design::font("MS Sans Serif", 13.5, true));
    placeSuffixHint_->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeSuffixHint_->setAlignment(Qt::AlignCenter);
    design::setBackground(placeSuffixHint_, QColor(0xCC, 0x99, 0x66));
    design::setTextColour(placeSuffixHint_, Qt::white);
    placeSuffixHint_->hide();

    mark_ = design::label(area, {"Label1", "", 2760, 3840, 375, 495},
                          design::font("MS Sans Serif", 24, true));
    mark_->setAlignment(Qt::AlignCenter);
    design::setTextColour(mark_, QColor(0x00, 0x00, 0xFF));

    wordBox_ = new AnswerBox(QStringLiteral("Text1"), QStringLiteral("Word"), area);
    wordBox_->setGeometry(design::rect(3120, 3840, 2055, 495));
    wordBox_->setFont(answerFont);
    // The word ends right against the suffix box, so the two read as one: the word box spans
    // pixels 208 to 344 and the suffix box starts at 344, sharing one border column.
    wordBox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The stem changes at the end of the word: that is where the caret waits.
    wordBox_->setCaretToEndOnFocus(true);

    suffixBox_ = new AnswerBox(QStringLiteral("Text2"), QStringLiteral("Suffix"), area);
    suffixBox_->setGeometry(design::rect(5160, 3840, 735, 495));
    suffixBox_->setFont(answerFont);

    // This panel and the Plus button overlap by one pixel row: the panel fills rows 248 to 320,
    // and the button starts at 320.
    plusExplanation_ = design::label(
        area,
        {"Label5",
         " If you want to practise with an extended variant  of this exercise, click the "
         "\"Plus\" button:",
         6120, 3720, 3015, 1095},
        buttonFont);
    plusExplanation_->setFrameStyle(QFrame::Box | QFrame::Plain);
    plusExplanation_->setAlignment(Qt::AlignCenter);
    plusExplanation_->setWordWrap(true);
    design::setBackground(plusExplanation_, QColor(0xCF, 0xEE, 0xEE));
    // The explanation stands behind the Plus button it explains.
    plusExplanation_->lower();

    connectGuarded(startButton_, &QPushButton::clicked, this, [this] { start(); });
    connectGuarded(nextButton_, &QPushButton::clicked, this, [this] { checkAnswer(); });
    connectGuarded(solutionButton_, &QPushButton::clicked, this, [this] { showSolution(); });
    connectGuarded(plusButton_, &QPushButton::clicked, this, [this] { chooseExtendedSet(); });

    // Runs after the last control is made. The go-to grid reaches 576 + 41 = 617 pixels to the
    // right and the hidden legend 360 + 25 = 385 down, so with the margin of 8 the client area is
    // 625 by 393.
    finishDesign({"Command1", "Text1", "Text2", "Command2", "Command3", "Command4", "Command5",
                  "Command6", "Command7", "Command8", "Command10", "Command9", "Command11", "Text3",
                  "Command13", "Command14", "Command15"});
    renderControls();
}

QString WordDrillWindow::captionSuffix() const
{
    return WordCaptionSuffix(drill_.exerciseVariant());
}

QPushButton* WordDrillWindow::defaultButton() const
{
    return nextButton_;
}

void WordDrillWindow::openOwnSteps()
{
    disableVariantButton(drill_.exerciseVariant());
    renderControls();
    startButton_->setFocus();
}

// Changes only the display: the drill took its variant in the constructor, so the exercise must
// name the same one. An exercise that is not a word drill falls back to the drill's variant.
void WordDrillWindow::openedFor(Exercise exercise)
{
    const int variant = WordDrillVariant(exercise).value_or(drill_.exerciseVariant());
    disableVariantButton(variant);
    showPlaceSuffixHint(variant);
    heading_->setText(WordHeadingOnOpening(variant));
}

void WordDrillWindow::goTo(Exercise exercise)
{
    if (const std::optional<int> variant = WordDrillVariant(exercise))
        switchVariant(*variant);
    else
        ExerciseWindow::goTo(exercise);
}

// Opening the legend takes the focus to where the ending is typed; closing it leaves the focus
// alone.
void WordDrillWindow::legendToggled(bool shown)
{
    if (shown)
        suffixBox_->setFocus();
}

void WordDrillWindow::disableVariantButton(int variant)
{
    goToButton(ExerciseOfWordDrillVariant(variant))->setEnabled(false);
}

void WordDrillWindow::showPlaceSuffixHint(int variant)
{
    // 3a and 3b show their suffix pair beside the word; 1a and 1b show none.
    const QString hint = PlaceSuffixHint(variant);
    placeSuffixHint_->setText(hint);
    placeSuffixHint_->setVisible(!hint.isEmpty());
}

void WordDrillWindow::applyVariantCaption()
{
    // applyCaption appends to Title, so InitMessages runs before it, as in open().
    program().values().InitMessages();
    applyCaption();
    disableVariantButton(drill_.exerciseVariant());
}

void WordDrillWindow::switchVariant(int variant)
{
    // Frees all variant buttons first, because applyVariantCaption then disables the new one. That
    // call reads the variant back from the drill, so drill_.SwitchVariant must also come before
    // it.
    for (int each = 0; each < WordVariantCount; ++each)
        goToButton(ExerciseOfWordDrillVariant(each))->setEnabled(true);
    program().values().ExerciseVariant = variant;
    drill_.SwitchVariant(variant);
    applyVariantCaption();
    showPlaceSuffixHint(variant);
    heading_->setText(WordHeadingOnSwitch(variant));
    showItem();
    renderHistory();
    renderControls();
}

void WordDrillWindow::chooseExtendedSet()
{
    // Only readies the extended set; the learner still has to press Start, so the focus ends
    // there.
    drill_.ChooseExtendedSet();
    applyVariantCaption();
    showItem();
    renderHistory();
    renderControls();
    startButton_->setFocus();
}

void WordDrillWindow::start()
{
    drill_.Start(program().random());
    renderHistory();
    showItem();
    renderControls();
    // Comes after renderControls, which disables the Start button just clicked and so makes it
    // lose the focus.
    suffixBox_->setFocus();
}

void WordDrillWindow::checkAnswer()
{
    const WordDrill::Outcome outcome =
        drill_.CheckAnswer(wordBox_->text(), suffixBox_->text(), program().random());
    // The drill stays on the same item and the boxes keep their text for the learner to correct.
    if (outcome == WordDrill::Outcome::Wrong) {
        Feedback& feedback = program().feedback();
        feedback.beep();
        feedback.warn(program().values().MsgWrong, program().values().Title);
        return;
    }
    renderHistory();
    showItem();
    renderControls();
    if (outcome == WordDrill::Outcome::Accomplished)
        finishSet();
    else
        suffixBox_->setFocus();
}

void WordDrillWindow::finishSet()
{
    // A disabled button cannot take the focus, so checkAnswer runs renderControls first. The focus
    // is set before the message because warn returns only when the learner has closed it.
    startButton_->setFocus();
    program().feedback().warn(program().values().MsgDone, program().values().Title);
}

void WordDrillWindow::showSolution()
{
    // Asking for the solution leaves the drill untouched: the item stays pending and WrongFlag
    // does not change.
    program().feedback().warn(drill_.SolutionText(), program().values().Title);
}

void WordDrillWindow::showItem()
{
    wordBox_->setText(drill_.shownText());
    suffixBox_->clear();
    mark_->setText(drill_.mark());
}

void WordDrillWindow::renderHistory()
{
    // Setting the same text again would lose the learner's selection and scroll position.
    if (history_->toPlainText() == drill_.history())
        return;
    history_->setPlainText(drill_.history());
    // The newest entry stays in view.
    history_->moveCursor(QTextCursor::End);
    history_->ensureCursorVisible();
}

void WordDrillWindow::renderControls()
{
    // Ready and Finished differ only in the caption of Start; Next and Solution work only while
    // running. Plus vanishes once chosen, is disabled during a run and comes back when a variant
    // switch clears ExtendedSet.
    const WordDrill::Phase phase = drill_.phase();
    const bool running = phase == WordDrill::Phase::Running;
    startButton_->setEnabled(!running);
    startButton_->setText(phase == WordDrill::Phase::Finished ? QStringLiteral("&Restart")
                                                              : QStringLiteral("&Start"));
    nextButton_->setEnabled(running);
    solutionButton_->setEnabled(running);
    plusButton_->setVisible(!drill_.extendedSet());
    plusExplanation_->setVisible(!drill_.extendedSet());
    plusButton_->setEnabled(!running);
}
