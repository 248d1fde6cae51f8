#pragma once

#include "gaptexts/GapText.h"
#include "gaptexts/GapTextDesign.h"
#include "app/ExerciseWindow.h"
#include "input/AnswerBox.h"

#include <QList>
#include <span>

class QPushButton;

// What a gap-text window is built from: its design tables, its exercise and its help sentence.
struct GapTextDesign {
    const gapdesign::Window& window;
    const gapdesign::Frame& frame;
    std::span<const gapdesign::Item> items;
    // The gap boxes in index order first, then any box that belongs to a gap's answer.
    std::span<const char* const> tabOrder;
    Exercise exercise;
    int gapCount = 0;
    bool legendLeadingSpace = false;
    QString instruction;
    // A gap box that gets the focus puts the caret after its text, where a prefilled verb changes.
    bool caretToEndInGaps = false;
};

// The view every gap text shares. It builds the window from its design, tells the exercise which
// gap box got the focus, forwards Start, Next and Solution, and renders what the exercise says:
// the colours and lock of each gap, the focus, the buttons and the messages. The exercise itself
// comes from the window of each gap text through the functions below.
class GapTextWindow : public ExerciseWindow {
    Q_OBJECT
public:
    int gapCount() const { return int(gapBoxes_.size()); }
    AnswerBox* gapBox(int gap) const { return gapBoxes_.at(gap); }
    // The exercise the window shows.
    virtual const GapText& gaps() const = 0;

protected:
    GapTextWindow(Program& program, const GapTextDesign& design);

    QPushButton* defaultButton() const override { return nextButton_; }
    void openOwnSteps() override;

    virtual void gapFocused(int gap) = 0;
    virtual GapText::StartResult startText() = 0;
    // Judges the current gap, which holds gapText.
    virtual GapText::Judgement judge(const QString& gapText) = 0;
    virtual QString solutionText() const = 0;
    virtual const gapdesign::GapLook& lookOf(int gap) const = 0;
    // Renders what only this window shows, after the gaps.
    virtual void renderOwn() {}
    // Tells assistive technology what each gap answers: the line of text it stands in.
    void describeGaps();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void next();
    void showSolution();

    void renderText();
    void renderGap(int gap);
    void renderControls();
    void focusGap(int gap);
    QString lineAround(int gap) const;
    // The index of a gap box, or -1 for any other control.
    int gapIndexOf(const QObject* control) const;

    QList<AnswerBox*> gapBoxes_;
    // The size of each gap's text as designed, which a solved gap may outgrow.
    QList<qreal> designPointSizes_;
    QPushButton* startButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* solutionButton_ = nullptr;
};
