#pragma once

#include "logic/gaptexts/GapExercise.h"
#include "logic/gaptexts/GapTextReading.h"
#include "ui/design/BuiltTable.h"
#include "ui/gaptexts/GapTextDesign.h"
#include "ui/frame/ExerciseWindow.h"
#include "ui/widgets/AnswerBox.h"

#include <QList>
#include <span>

class QPushButton;

// What a gap-text window is built from: its design tables and its help sentence. The exercise it
// runs is the one the program builds it for.
struct GapTextDesign {
    const gapdesign::Window& window;
    const gapdesign::Frame& frame;
    const design::CheckedDesign& table;
    bool legendLeadingSpace = false;
    QString instruction;
    // A gap box that gets the focus puts the caret after its text, where a prefilled verb changes.
    bool caretToEndInGaps = false;
};

// The view every gap text shares. It builds the window from its design, tells the exercise which
// gap box got the focus, forwards Start, Next and Solution, and renders what the exercise says:
// the colours and lock of each gap, the focus, the buttons and the messages. The window of each
// gap text owns its exercise and hands it over with setExercise() as it is built.
class GapTextWindow : public ExerciseWindow {
    Q_OBJECT
public:
    int gapCount() const { return int(gapBoxes_.size()); }
    AnswerBox* gapBox(int gap) const { return gapBoxes_.at(gap); }
    // The gaps of the exercise the window shows.
    const GapText& gaps() const { return exercise_->gaps(); }
    // The exercise of the lesson the window runs.
    Exercise lessonExercise() const { return lessonExercise_; }

protected:
    GapTextWindow(const WindowContext& context, Exercise exercise, const GapTextDesign& design);

    void setExercise(GapExercise* exercise) { exercise_ = exercise; }
    // The controls built from the design: the window of a gap text takes its own parts here.
    const design::BuiltTable& built() const { return built_; }
    QString captionSuffix() const override { return exercise_->CaptionSuffix(); }
    QPushButton* defaultButton() const override { return nextButton_; }
    QString listenText() const override { return shownSentence(gaps().CurrentGap()); }
    void openOwnSteps() override;

    virtual const gapdesign::GapLook& lookOf(int gap) const = 0;
    // The box beside a gap whose words belong to its answer, where the window has one.
    virtual QString companionText() const { return {}; }
    virtual void rewriteCompanion() {}
    // Who speaks the sentence of a gap, where the text says so beside it ("Én", "Te").
    virtual QString speakerOf(int) const { return {}; }
    // Renders what only this window shows, after the gaps.
    virtual void renderOwn() {}
    // Tells assistive technology what each gap answers: the sentence it stands in.
    void describeGaps();
    static void describe(QWidget* box, const QString& spoken);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void next();
    void showSolution();

    void renderText();
    void renderGap(int gap);
    void renderControls();
    void focusGap(int gap);
    // The text as it stands: its sentences, what each gap holds, which are solved.
    GapTextReading reading() const;
    // The sentence of a gap as it stands on the screen, for the Hungarian voice.
    QString shownSentence(int gap) const { return reading().shownSentence(gap); }
    // The index of a gap box, or -1 for any other control.
    int gapIndexOf(const QObject* control) const;

    Exercise lessonExercise_;
    design::BuiltTable built_;
    GapExercise* exercise_ = nullptr;
    QList<AnswerBox*> gapBoxes_;
    // The rows that form the text, in reading order, with their controls.
    QList<QPair<const design::Row*, QWidget*>> textPieces_;
    // Answer boxes that are no gap, such as exercise 2's Text2, with the gap they come before.
    QList<QPair<AnswerBox*, int>> answerBoxesBeforeGaps_;
    // The size of each gap's text as designed, which a solved gap may outgrow.
    QList<qreal> designPointSizes_;
    QPushButton* startButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* solutionButton_ = nullptr;
};
