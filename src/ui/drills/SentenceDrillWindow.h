/*
 * Ties a SentenceDrill to the shared exercise frame, whose base class calls the protected
 * overrides on opening, Enter, Listen and legend toggles.
 */
#pragma once

#include "logic/drills/SentenceDrill.h"
#include "ui/drills/DrillControls.h"
#include "ui/frame/ExerciseWindow.h"

class QLabel;
class AnswerBox;
class QPlainTextEdit;
class QPushButton;

// `gyak4`: the sentence drill of exercise 4. It builds and renders; the drill itself decides.
class SentenceDrillWindow : public ExerciseWindow {
    Q_OBJECT
public:
    SentenceDrillWindow(const WindowContext& context, Exercise exercise);

    // The reference is valid only as long as the window, which holds the drill by value.
    const SentenceDrill& drill() const { return drill_; }

protected:
    QString captionSuffix() const override;
    // Enter clicks it only while it is enabled and visible.
    QPushButton* defaultButton() const override;
    // Empty text makes Listen do nothing.
    QString listenText() const override;
    void openOwnSteps() override;
    // Runs after the frame has focused the character button, so focus set here wins.
    void legendToggled(bool shown) override;

private:
    void chooseExtendedSet();
    void start();
    void checkAnswer();
    void showSolution();
    void showWarnings(const QList<TidyWarning>& warnings);

    void renderControls();
    void describeAnswerBox();

    SentenceDrill drill_;
    DrillControls controls_;
    QLabel* sentence_ = nullptr;
    AnswerBox* answerBox_ = nullptr;
    QPlainTextEdit* history_ = nullptr;
};
