#pragma once

#include "logic/drills/WordDrill.h"
#include "ui/drills/DrillControls.h"
#include "ui/frame/ExerciseWindow.h"

class QLabel;
class AnswerBox;
class QPlainTextEdit;
class QPushButton;

// `gyak1`: the word-suffix drill of exercises 1a, 1b, 3a and 3b. It builds and renders; the
// drill itself decides.
class WordDrillWindow : public ExerciseWindow {
    Q_OBJECT
public:
    // The window for one of the four exercises; its variant buttons switch between them.
    WordDrillWindow(const WindowContext& context, Exercise exercise);

    const WordDrill& drill() const { return drill_; }

protected:
    QString captionSuffix() const override;
    QPushButton* defaultButton() const override;
    QString listenText() const override;
    void openOwnSteps() override;
    void legendToggled(bool shown) override;

private:
    void switchVariant(int variant);
    void chooseExtendedSet();
    void start();
    void checkAnswer();
    void showSolution();

    void showVariant(int variant, const QString& heading);
    void showItem();
    // The word with the place suffixes after it, then its mark in words.
    QString spokenItem(const QString& word) const;
    // The word and its mark in words, as a right answer's notice tells the next word.
    QString spokenWord(const QString& word) const;
    // The heading, and the place suffixes where the exercise shows them.
    QString spokenVariant() const;

    WordDrill drill_;
    DrillControls controls_;
    QLabel* heading_ = nullptr;
    QLabel* placeSuffixHint_ = nullptr;
    QLabel* mark_ = nullptr;
    AnswerBox* wordBox_ = nullptr;
    AnswerBox* suffixBox_ = nullptr;
    QPlainTextEdit* history_ = nullptr;
};
