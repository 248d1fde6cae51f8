#include "ui/gaptexts/GapTextWindow.h"

#include "logic/lesson/ProgramValues.h"
#include "ui/design/Colours.h"
#include "ui/desktop/HandlerGuard.h"
#include "ui/widgets/AnswerBox.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The key legend of the three gap texts.
constexpr design::Font LegendFont{"MS Serif", 13.5, true};
constexpr int LegendColour = 0x808080;

FrameDesign frameOf(const GapTextDesign& design)
{
    return {
        .background = QColor::fromRgb(QRgb(design.window.background)),
        .goToLabel = design.frame.goToLabel,
        .goToNames = design.frame.goToNames,
        .charButton = design.frame.charButton,
        .legend = {.name = design.frame.legendName, .font = LegendFont,
                   .foreground = LegendColour},
        .legendLeadingSpace = design.legendLeadingSpace,
        .instruction = design.instruction,
    };
}

bool takesTheFocus(design::Kind kind)
{
    return kind != design::Kind::Label && kind != design::Kind::Panel;
}

} // namespace

GapTextWindow::GapTextWindow(const WindowContext& context, Exercise exercise,
                             const GapTextDesign& design)
    : ExerciseWindow(context, rowOf(exercise).window, frameOf(design))
    , lessonExercise_(exercise)
    , built_(client(), design.table)
{
    const std::span<const design::Row> rows = design.table.rows;
    const QList<QWidget*>& controls = built_.controls();
    int gapAfter = design::NoGap;
    for (std::size_t each = rows.size(); each-- > 0;) {
        if (rows[each].gap != design::NoGap)
            gapAfter = rows[each].gap;
        else if (rows[each].kind == design::Kind::AnswerBox)
            answerBoxesBeforeGaps_.append({qobject_cast<AnswerBox*>(controls.at(qsizetype(each))),
                                           gapAfter});
        // A bordered label keeps half an x of room inside its border; a piece of the text keeps
        // one pixel, so that a stem and the ending in the gap after it read as one word.
        if (auto* label = qobject_cast<QLabel*>(controls.at(qsizetype(each)));
            label && (rows[each].look & design::Bordered))
            label->setIndent(1);
    }

    for (const design::Row* row : gapdesign::textRows(rows)) {
        QWidget* control = controls.at(row - rows.data());
        textPieces_.append({row, control});
        // A piece of the text in a box of its own is heard with the sentence of its gap, not as
        // a Tab stop of its own; a click still puts the caret into it.
        if (row->kind == design::Kind::TextBox)
            control->setFocusPolicy(Qt::ClickFocus);
    }
    gapBoxes_ = built_.gaps();
    for (AnswerBox* box : std::as_const(gapBoxes_)) {
        box->setCaretToEndOnFocus(design.caretToEndInGaps);
        box->installEventFilter(this);
        designPointSizes_.append(box->font().pointSizeF());
    }
    startButton_ = built_.part<QPushButton>(gapdesign::Start);
    nextButton_ = built_.part<QPushButton>(gapdesign::Next);
    solutionButton_ = built_.part<QPushButton>(gapdesign::Solution);
    nameAreaAfter(built_.part<QLabel>(gapdesign::Heading));
    connectGuarded(startButton_, &QPushButton::clicked, this, [this] { start(); });
    connectGuarded(nextButton_, &QPushButton::clicked, this, [this] { next(); });
    connectGuarded(solutionButton_, &QPushButton::clicked, this, [this] { showSolution(); });

    // The gaps in index order and the boxes that belong to their answers, then the other
    // controls of the text, then the frame's, the go-to buttons last.
    QList<QWidget*> tabOrder;
    for (const design::Row* row : gapdesign::leadingTabOrder(rows))
        tabOrder << controls.at(row - rows.data());
    for (std::size_t each = 0; each < rows.size(); ++each) {
        QWidget* control = controls.at(qsizetype(each));
        if (takesTheFocus(rows[each].kind) && control->focusPolicy() & Qt::TabFocus
            && !tabOrder.contains(control))
            tabOrder << control;
    }
    tabOrder << charButton() << closeButton();
    finishDesign(tabOrder);
}

void GapTextWindow::openOwnSteps()
{
    renderText();
    renderControls();
    // The window opens with the focus in gap 0, the current gap.
    focusGap(gaps().CurrentGap());
}

bool GapTextWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const int gap = gapIndexOf(watched);
        if (gap >= 0)
            guarded([&] { exercise_->gapFocused(gap); });
    }
    return ExerciseWindow::eventFilter(watched, event);
}

void GapTextWindow::start()
{
    const GapText::StartResult result = exercise_->Start();
    AnswerBox* focused = result.focusGap >= 0 && result.focusGap < gapCount() ? gapBox(result.focusGap)
                                                                              : nullptr;
    // The focus moves first: behind the many changes a Restart makes, Orca takes a focus that
    // comes last over without a word.
    const bool moves = focused && !focused->hasFocus();
    if (moves)
        focused->setFocus(Qt::OtherFocusReason);
    if (result.cleared) {
        for (AnswerBox* box : std::as_const(gapBoxes_)) {
            if (!box->text().isEmpty())
                box->showText({});
        }
    }
    for (const GapText::GapWrite& write : result.written)
        gapBox(write.gap)->showText(write.text);
    if (result.companionRewritten)
        rewriteCompanion();
    renderText();
    renderControls();
    // Where the focus stands already, the gap is told as a notice.
    if (focused && !moves)
        say(focused->accessibleName());
}

void GapTextWindow::next()
{
    const int gap = gaps().CurrentGap();
    const GapText::Judgement judgement = exercise_->Next(gapBox(gap)->text(), companionText());
    switch (judgement.verdict) {
    case GapText::Verdict::Nothing:
        return;
    case GapText::Verdict::Wrong:
        rejectAnswer();
        focusGap(judgement.focusGap);
        return;
    case GapText::Verdict::Right: {
        renderText();
        const GapTextReading text = reading();
        // Heard before the gap that takes the focus, as a learner sees the gap solved first.
        say(QStringLiteral("Right."));
        speakRightAnswer(text.completedBy(gap));
        focusGap(judgement.focusGap);
        return;
    }
    case GapText::Verdict::Accomplished: {
        renderText();
        const GapTextReading text = reading();
        say(QStringLiteral("Right."));
        speakRightAnswer(text.completedBy(gap));
        // The learner reads the message first; the focus stays where the last answer was given.
        announceAccomplished();
        renderControls();
        return;
    }
    }
}

void GapTextWindow::showSolution()
{
    warn(exercise_->SolutionText(context().values.MsgSolution));
    focusGap(gaps().CurrentGap());
}

void GapTextWindow::focusGap(int gap)
{
    if (gap >= 0 && gap < gapCount())
        gapBox(gap)->setFocus(Qt::OtherFocusReason);
}

void GapTextWindow::renderText()
{
    for (int gap = 0; gap < gapCount(); ++gap)
        renderGap(gap);
    renderOwn();
    describeGaps();
}

void GapTextWindow::renderGap(int gap)
{
    const bool solved = gaps().isSolved(gap);
    const gapdesign::GapLook& look = lookOf(gap);
    std::uint32_t foreground = look.openForeground;
    std::uint32_t background = look.openBackground;
    if (solved) {
        foreground = look.solvedForeground;
        background = look.solvedBackground;
    } else if (gaps().restarted()) {
        foreground = look.restartedForeground;
        background = look.restartedBackground;
    }
    AnswerBox* box = gapBox(gap);
    // Locked, a solved gap still takes the focus and so becomes current.
    box->setReadOnly(solved);
    design::setColours(box, QColor::fromRgb(QRgb(foreground)), QColor::fromRgb(QRgb(background)));
    QFont font = box->font();
    font.setPointSizeF(solved ? look.solvedPointSize : designPointSizes_.at(gap));
    box->setFont(font);
}

void GapTextWindow::describeGaps()
{
    // The words of its sentence around the gap are the box's name, so that a braille display
    // shows them beside what the box holds; the description says them again for screen readers
    // that read descriptions alone.
    // Who speaks is told where a paragraph begins, as the label over it shows it once.
    const GapTextReading text = reading();
    for (int gap = 0; gap < gapCount(); ++gap) {
        const QString speaker = gap == 0 || speakerOf(gap) != speakerOf(gap - 1) ? speakerOf(gap) : QString();
        const QString phrase = text.spokenPhrase(gap);
        const QString spoken = speaker.isEmpty() ? phrase : speaker + QStringLiteral(", ") + phrase;
        describe(gapBox(gap), spoken);
    }
    // Words that belong to a gap's answer are heard with the words of that gap.
    for (const auto& [box, gap] : std::as_const(answerBoxesBeforeGaps_))
        describe(box, text.spokenPhrase(gap));
}

// Only what changes is sent: a screen reader flooded with events drops some of them.
void GapTextWindow::describe(QWidget* box, const QString& spoken)
{
    if (box->accessibleName() != spoken)
        box->setAccessibleName(spoken);
    if (box->accessibleDescription() != spoken)
        box->setAccessibleDescription(spoken);
}

int GapTextWindow::gapIndexOf(const QObject* control) const
{
    const auto found = std::find(gapBoxes_.cbegin(), gapBoxes_.cend(), control);
    return found == gapBoxes_.cend() ? -1 : int(found - gapBoxes_.cbegin());
}

GapTextReading GapTextWindow::reading() const
{
    QList<TextPiece> pieces;
    for (const auto& [row, control] : textPieces_) {
        // Boxes show what the learner typed or the person chosen; captions stand as designed.
        const auto* box = qobject_cast<const QLineEdit*>(control);
        pieces.append({box ? box->text() : QString::fromUtf8(row->caption), row->gap,
                       gapdesign::endsTheWordBefore(*row)});
    }
    return {pieces, gaps()};
}

void GapTextWindow::renderControls()
{
    const bool running = gaps().phase() == GapText::Phase::Running;
    nextButton_->setEnabled(running);
    solutionButton_->setEnabled(running);
    showStartCaption(startButton_, gaps().restartsNext());
}
