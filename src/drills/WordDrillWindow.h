/*
 * Couples one drill, held by value and living as long as the window, with pointers to the widgets
 * that show it, so progress, answers and history are kept in the drill and not in the widgets.
 */
#pragma once

#include "WordDrill.h"
#include "app/ExerciseWindow.h"

class AnswerBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// `gyak1`: the word-suffix drill of exercises 1a, 1b, 3a and 3b. It builds and renders; the
// drill itself decides.
class WordDrillWindow : public ExerciseWindow {
    Q_OBJECT
public:
    explicit WordDrillWindow(Program& program);

    void openedFor(Exercise exercise) override;

    // Read-only: callers can look at the phase, the counters and the history, but starting and
    // judging change the drill and stay with the window.
    const WordDrill& drill() const { return drill_; }

protected:
    QString captionSuffix() const override;
    QPushButton* defaultButton() const override;
    void openOwnSteps() override;
    void goTo(Exercise exercise) override;
    void legendToggled(bool shown) override;

private:
    void switchVariant(int variant);
    void chooseExtendedSet();
    void start();
    void checkAnswer();
    void showSolution();
    void finishSet();

    void applyVariantCaption();
    void showPlaceSuffixHint(int variant);
    void disableVariantButton(int variant);
    void showItem();
    void renderControls();
    void renderHistory();

    // Has no default constructor, so the window's constructor must name a starting variant.
    WordDrill drill_;
    QPushButton* startButton_ = nullptr;
    QPushButton* solutionButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* plusButton_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* placeSuffixHint_ = nullptr;
    QLabel* mark_ = nullptr;
    QLabel* plusExplanation_ = nullptr;
    AnswerBox* wordBox_ = nullptr;
    AnswerBox* suffixBox_ = nullptr;
    QPlainTextEdit* history_ = nullptr;
};
