#include "ui/drills/WordDrillWindow.h"

#include "ui/drills/DrillFrame.h"
#include "ui/design/BuiltTable.h"
#include "ui/design/DesignCheck.h"
#include "ui/desktop/HandlerGuard.h"
#include "logic/lesson/HelpTexts.h"
#include "logic/drills/WordExercises.h"
#include "logic/lesson/ProgramValues.h"
#include "ui/widgets/AnswerBox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using design::Kind;

constexpr design::Font ButtonFont{"MS Sans Serif", 9.75, true};
constexpr design::Font AnswerFont{"MS Serif", 13.5, true};

// The go-to buttons, in the order of the exercises.
constexpr const char* GoToNames[] = {"Command10", "Command5", "Command13", "Command6",
                                     "Command7",  "Command15", "Command8", "Command14"};

FrameDesign wordDrillFrame()
{
    return drillFrame({.background = QColor(0xCE, 0xDD, 0xDD), .goToLeft = 4680, .goToWidth = 2055,
                       .goToNames = GoToNames, .charWidth = 735, .charLook = design::Plain,
                       .legendFont = {"MS Sans Serif", 12, true}, .legendColour = 0x0000FF,
                       .legendLeadingSpace = true});
}

// The controls the window works with.
namespace part {
// These values link the rows of Controls, the kinds in Parts and the lookups in the constructor; a
// new part needs an entry in each.
enum Part { Start, Solution, Next, Plus, Heading, History, PlaceSuffixHint, Mark, WordBox, SuffixBox,
            PlusExplanation };
} // namespace part

// The word box is right-aligned and ends at 3120 + 2055 = 5175, just past the left edge of the
// suffix box at 5160, so stem and suffix read as one word. The explanation reaches down to 3720 +
// 1095 = 4815 and so overlaps Plus, which begins at 4800. The place suffix hint starts hidden
// until showVariant decides about it.
constexpr design::Row Controls[] = {
    {.kind = Kind::Button, .name = "Command1", .caption = "&Start", .left = 0, .top = 0,
     .width = 1095, .height = 495, .font = ButtonFont, .part = part::Start},
    {.kind = Kind::Button, .name = "Command4", .caption = "Sol&ution", .left = 1080, .top = 0,
     .width = 1095, .height = 495, .font = ButtonFont, .part = part::Solution},
    {.kind = Kind::Button, .name = "Command2", .caption = "&Next", .left = 3600, .top = 4560,
     .width = 1215, .height = 495, .font = ButtonFont, .part = part::Next},
    {.kind = Kind::Button, .name = "Command9", .caption = "&Plus", .left = 7320, .top = 4800,
     .width = 735, .height = 495, .font = ButtonFont, .part = part::Plus},
    {.name = "Label2", .caption = "1/a.  Put in the correct plural suffixes:", .left = 120,
     .top = 720, .width = 4335, .height = 375, .font = {"Arial", 12, true}, .part = part::Heading},
    {.kind = Kind::History, .name = "Text3", .left = 240, .top = 1080, .width = 8655,
     .height = 2535, .font = AnswerFont, .spokenName = "History", .part = part::History},
    {.name = "Label3", .left = 840, .top = 3840, .width = 1815, .height = 495,
     .font = {"MS Sans Serif", 13.5, true}, .foreground = 0xFFFFFF, .background = 0xCC9966,
     .look = design::Centred | design::Bordered | design::Hidden, .part = part::PlaceSuffixHint},
    {.name = "Label1", .left = 2760, .top = 3840, .width = 375, .height = 495,
     .font = {"MS Sans Serif", 24, true}, .foreground = 0x0000FF, .look = design::Centred,
     .part = part::Mark},
    {.kind = Kind::AnswerBox, .name = "Text1", .left = 3120, .top = 3840, .width = 2055,
     .height = 495, .font = AnswerFont, .look = design::RightAligned, .spokenName = "Word",
     .part = part::WordBox},
    {.kind = Kind::AnswerBox, .name = "Text2", .left = 5160, .top = 3840, .width = 735,
     .height = 495, .font = AnswerFont, .foreground = 0x000000, .background = 0xFFFFFF,
     .spokenName = "Suffix", .part = part::SuffixBox},
    {.name = "Label5",
     .caption = " If you want to practise with an extended variant  of this exercise, click the "
                "\"Plus\" button:",
     .left = 6120, .top = 3720, .width = 3015, .height = 1095, .font = ButtonFont,
     .background = 0xCFEEEE, .look = design::Centred | design::Bordered | design::Wraps,
     .part = part::PlusExplanation},
};

// Each part, as the kind the window takes it as.
constexpr design::PartKind Parts[] = {
    {part::Start, Kind::Button},      {part::Solution, Kind::Button},
    {part::Next, Kind::Button},       {part::Plus, Kind::Button},
    {part::Heading, Kind::Label},     {part::History, Kind::History},
    {part::PlaceSuffixHint, Kind::Label}, {part::Mark, Kind::Label},
    {part::WordBox, Kind::AnswerBox}, {part::SuffixBox, Kind::AnswerBox},
    {part::PlusExplanation, Kind::Label},
};
// Being constexpr, the design is evaluated at compile time, before any window is built from it.
constexpr design::CheckedDesign Design{Controls, 0, Parts};

} // namespace

// The exercise must be one the word drill runs. Ex3a gives variant 2; Ex4 has no variant, so
// value() throws and no window comes into being.
WordDrillWindow::WordDrillWindow(const WindowContext& context, Exercise exercise)
    : ExerciseWindow(context, rowOf(exercise).window, wordDrillFrame())
    , drill_(WordDrillVariant(exercise).value())
{
    const design::BuiltTable built(client(), Design);
    controls_.start = built.part<QPushButton>(part::Start);
    controls_.solution = built.part<QPushButton>(part::Solution);
    controls_.next = built.part<QPushButton>(part::Next);
    controls_.plus = built.part<QPushButton>(part::Plus);
    heading_ = built.part<QLabel>(part::Heading);
    history_ = built.part<QPlainTextEdit>(part::History);
    placeSuffixHint_ = built.part<QLabel>(part::PlaceSuffixHint);
    mark_ = built.part<QLabel>(part::Mark);
    wordBox_ = built.part<AnswerBox>(part::WordBox);
    suffixBox_ = built.part<AnswerBox>(part::SuffixBox);
    controls_.plusExplanation = built.part<QLabel>(part::PlusExplanation);
    // The stem changes at the end of the word: that is where the caret waits.
    wordBox_->setCaretToEndOnFocus(true);
    // The explanation stands behind the Plus button it explains.
    controls_.plusExplanation->lower();

    connectGuarded(controls_.start, &QPushButton::clicked, this, [this] { start(); });
    connectGuarded(controls_.next, &QPushButton::clicked, this, [this] { checkAnswer(); });
    connectGuarded(controls_.solution, &QPushButton::clicked, this, [this] { showSolution(); });
    connectGuarded(controls_.plus, &QPushButton::clicked, this, [this] { chooseExtendedSet(); });
    // The buttons of the word drill's own variants switch in place instead of needing another
    // window. The variant is captured by value, so each button keeps its own number after the loop
    // has moved on.
    for (int variant = 0; variant < WordVariantCount; ++variant) {
        connectGuarded(goToButton(ExerciseOfWordDrillVariant(variant)), &QPushButton::clicked, this,
                       [this, variant] { switchVariant(variant); });
    }

    const auto goTo = [this](Exercise exercise) -> QWidget* { return goToButton(exercise); };
    finishDesign({controls_.start, wordBox_, suffixBox_, controls_.next, closeButton(),
                  controls_.solution, goTo(Exercise::Ex1b), goTo(Exercise::Ex3a),
                  goTo(Exercise::Ex3b), goTo(Exercise::Ex5), goTo(Exercise::Ex1a), controls_.plus,
                  charButton(), history_, goTo(Exercise::Ex2), goTo(Exercise::Ex6),
                  goTo(Exercise::Ex4)});
    // Only the buttons are set here; heading, hint and enabled variants follow in openOwnSteps.
    controls_.render(drill_);
}

QString WordDrillWindow::captionSuffix() const
{
    // Read from the drill, not from the exercise the window was built for, since the variant can
    // change while the window is open.
    return WordCaptionSuffix(drill_.exerciseVariant());
}

QString WordDrillWindow::listenText() const
{
    return drill_.hungarianOnShow();
}

QPushButton* WordDrillWindow::defaultButton() const
{
    return controls_.next;
}

// Sets up the variant the drill currently holds, with the heading meant for opening; switchVariant
// takes its heading from another function. Start is focused last, once rendering has enabled it.
void WordDrillWindow::openOwnSteps()
{
    const int variant = drill_.exerciseVariant();
    showVariant(variant, WordHeadingOnOpening(variant));
    controls_.render(drill_);
    controls_.start->setFocus();
}

// Only showing the legend moves the focus to the suffix; hiding it leaves the focus where it is.
void WordDrillWindow::legendToggled(bool shown)
{
    if (shown)
        suffixBox_->setFocus();
}

// Disables the go-to button of the variant on show and enables the other three, so the learner
// cannot switch to the exercise already open. It does not touch the drill or the current word.
void WordDrillWindow::showVariant(int variant, const QString& heading)
{
    for (int each = 0; each < WordVariantCount; ++each)
        goToButton(ExerciseOfWordDrillVariant(each))->setEnabled(each != variant);
    // 3a and 3b show their suffix pair beside the word; 1a and 1b show none.
    const QString hint = PlaceSuffixHint(variant);
    placeSuffixHint_->setText(hint);
    // The visibility set here is also what spokenItem and spokenVariant test, so an empty hint is
    // neither seen nor spoken.
    placeSuffixHint_->setVisible(!hint.isEmpty());
    heading_->setText(heading);
    nameAreaAfter(heading_);
}

QString WordDrillWindow::spokenVariant() const
{
    QString spoken = spokenHeading(heading_->text());
    if (placeSuffixHint_->isVisibleTo(this))
        spoken += u' ' + placeSuffixHint_->text();
    return spoken;
}

// The drill switches before the caption is applied, because captionSuffix asks the drill for its
// variant. The hint is then set by showVariant before showItem composes the spoken descriptions
// from it. The old suffix is cleared, as it belonged to a word of the former exercise.
void WordDrillWindow::switchVariant(int variant)
{
    // The variant is kept in the shared values as well as in the drill; both must change together.
    context().values.ExerciseVariant = variant;
    drill_.SwitchVariant(variant);
    applyCaption();
    showVariant(variant, WordHeadingOnSwitch(variant));
    showItem();
    suffixBox_->showText({});
    showHistory(history_, drill_.history());
    controls_.render(drill_);
    // The focus stays on the variant's button: only the notice tells what the window now asks.
    say(spokenVariant());
}

// Plus disappears with the rendering, so the focus is moved to Start. The suffix is cleared
// explicitly because showItem leaves that box alone.
void WordDrillWindow::chooseExtendedSet()
{
    drill_.ChooseExtendedSet();
    applyCaption();
    showItem();
    suffixBox_->showText({});
    showHistory(history_, drill_.history());
    controls_.render(drill_);
    controls_.start->setFocus();
}

void WordDrillWindow::start()
{
    drill_.Start(context().random);
    showHistory(history_, drill_.history());
    // What the learner typed into the suffix box before Start stays and is judged.
    showItem();
    controls_.render(drill_);
    focusHeard(suffixBox_, spokenFirstItem(QStringLiteral("word"), spokenWord(drill_.shownText())));
}

void WordDrillWindow::checkAnswer()
{
    const WordDrill::Outcome outcome =
        drill_.CheckAnswer(wordBox_->text(), suffixBox_->text(), context().random);
    if (outcome == WordDrill::Outcome::Wrong) {
        rejectAnswer();
        return;
    }
    showHistory(history_, drill_.history());
    showItem();
    suffixBox_->showText({});
    say(spokenRightAnswer(drill_, spokenWord(drill_.shownText())));
    speakRightAnswer(drill_.lastEntry());
    if (outcome == WordDrill::Outcome::Accomplished) {
        // The learner reads the message first; then Restart waits with the focus.
        suffixBox_->setFocus();
        announceAccomplished();
        controls_.render(drill_);
        controls_.start->setFocus();
        return;
    }
    controls_.render(drill_);
    suffixBox_->setFocus();
}

void WordDrillWindow::showSolution()
{
    // The word, the suffix and the history stay untouched.
    warn(drill_.SolutionText());
}

void WordDrillWindow::showItem()
{
    const QString word = drill_.shownText();
    wordBox_->showText(word);
    mark_->setText(drill_.mark());
    mark_->setAccessibleName(SpokenMark(drill_.exerciseVariant(), drill_.mark()));
    // What the mark means in this exercise, for a learner who sees it.
    mark_->setToolTip(mark_->accessibleName());
    // A learner who cannot see the screen hears the word the suffix belongs to, and in the
    // word box, which holds the word, what stands beside it. The suffix box is named after the
    // word, so that a braille display shows it beside the suffix typed.
    wordBox_->setAccessibleDescription(spokenItem({}));
    const QString item = spokenItem(drill_.shownText());
    suffixBox_->setAccessibleName(item.isEmpty() ? QStringLiteral("Suffix")
                                                 : QStringLiteral("Suffix, ") + item);
    suffixBox_->setAccessibleDescription(item);
}

QString WordDrillWindow::spokenWord(const QString& word) const
{
    // The place suffixes beside the word are the same for every word of the set: they are heard
    // with the heading and the box, not with each word.
    const QString mark = SpokenMark(drill_.exerciseVariant(), drill_.mark());
    return mark.isEmpty() || word.isEmpty() ? word : word + QStringLiteral(", ") + mark;
}

// Joins whichever parts exist. With word A, hint B and mark C the result is "A B, C"; without a
// hint it is "A, C", and with an empty word "B, C". If only the mark is left, it stands alone
// without a comma.
QString WordDrillWindow::spokenItem(const QString& word) const
{
    // The place suffixes stand beside the word, as the learner sees them; the mark in words.
    QStringList item{word};
    if (placeSuffixHint_->isVisibleTo(this))
        item.append(placeSuffixHint_->text());
    const QString mark = SpokenMark(drill_.exerciseVariant(), drill_.mark());
    // An empty word or hint is dropped before joining, or it would leave a stray space.
    item.removeAll(QString());
    QString spoken = item.join(u' ');
    if (!mark.isEmpty())
        spoken += (spoken.isEmpty() ? QString() : QStringLiteral(", ")) + mark;
    return spoken;
}
