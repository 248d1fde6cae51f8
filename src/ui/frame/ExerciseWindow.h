#pragma once

#include "ui/design/Row.h"
#include "ui/desktop/WindowContext.h"
#include "ui/frame/ExerciseTable.h"

#include <QMainWindow>
#include <array>
#include <span>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class SpokenNotice;

// What each exercise window declares to get the frame that all of them share.
struct FrameDesign {
    QColor background;
    // "Go to exercise:" stands further left on the word drill.
    design::Row goToLabel;
    // The names of the go-to buttons in the order of the exercises. The button of an exercise
    // that the design does not name is called "GoTo" and the exercise's number.
    std::span<const char* const> goToNames;
    // The "&Char" button; Hidden in its look when the window shows it only later.
    design::Row charButton;
    // The key legend's name, font and colour; the frame gives it its place and text.
    design::Row legend;
    bool legendLeadingSpace = false;
    // The first sentence of the window's "How to..." help.
    QString instruction;
};

// The frame of every exercise window: Close back to the chooser, the "Go to exercise:" buttons,
// Options -> On Top, Listen and Speak right answers, the "&Char" key legend, the Help menu, the
// opening pattern, and the feedback all exercises give. An exercise window builds its own controls
// into client() and says what its default button is. What the learner asks for beyond the window
// it emits; the program opens it.
class ExerciseWindow : public QMainWindow {
    Q_OBJECT
public:
    // Opening pattern: centred, On Top switched on, Title with the window's caption suffix as
    // caption; then the window's own steps; then shown.
    void open();

    bool isOnTop() const;

    // "&Start" until a set or text has been accomplished, "&Restart" after.
    static void showStartCaption(QPushButton* start, bool restart);
    // A heading as a screen reader hears it, without the marks it would read aloud: "1/a." is
    // "1a.", "(plural)" is "plural", a closing colon a full stop.
    static QString spokenHeading(const QString& heading);
    // A history box shows its text with the newest entry in view.
    static void showHistory(QPlainTextEdit* history, const QString& text);

signals:
    // Close: back to the chooser.
    void chooserRequested();
    // A go-to button of an exercise that another window runs.
    void exerciseRequested(Exercise exercise);
    // Help -> About.
    void aboutRequested();

protected:
    // The frame of the exercise window `window`: the exercises that window runs have their go-to
    // buttons disabled, or left to the window where it runs several.
    ExerciseWindow(const WindowContext& context, ExerciseWindowId window, const FrameDesign& frame);

    const WindowContext& context() const { return context_; }
    QWidget* client() const { return client_; }
    QPushButton* goToButton(Exercise exercise) const;
    QPushButton* closeButton() const { return closeButton_; }
    QPushButton* charButton() const { return charButton_; }
    QLabel* legend() const { return legend_; }

    // InitMessages, then Title gets the caption suffix appended and becomes the caption.
    void applyCaption();
    // Ends the design: fixes the window's size at the run's zoom (Options gets the zoom items) and
    // sets the tab order, in which go-to buttons that the list leaves out follow it in the order of
    // the exercises.
    void finishDesign(const QList<QWidget*>& tabOrder);

    // The heading that tells what to do in the window: a screen reader speaks it as the name of
    // the window's area whenever the focus comes into the window, before the control that has
    // the focus. Called again after the heading's text has changed.
    void nameAreaAfter(const QLabel* heading);
    // Spoken to a learner who cannot see the screen, after what the screen reader is saying.
    // Said while a message box has the window inactive, it waits until the window is back and
    // the screen reader has read the focus there, so the verdict never follows what comes next.
    void say(const QString& text);
    // Gives `control` the focus. A screen reader says nothing when the focus is already there
    // (Start with the focus in the box it puts it in), so it is told `spoken` instead.
    void focusHeard(QWidget* control, const QString& spoken);

    // What every exercise says. A wrong answer: a beep and MsgWrong; the focus stays where it was.
    void rejectAnswer();
    // The solution, or any other warning of the exercise, with the window's title.
    void warn(const QString& text);
    // The exercise is accomplished: MsgDone.
    void announceAccomplished();
    // A right answer as just judged, the completed word or sentence: spoken in Hungarian where
    // the learner has switched on "Speak right answers".
    void speakRightAnswer(const QString& answer);

    virtual QString captionSuffix() const = 0;
    virtual QPushButton* defaultButton() const = 0;
    // The Hungarian the learner is working on, as it is on show, for Listen; empty where none is.
    virtual QString listenText() const = 0;
    // The window's own opening steps, after the frame's.
    virtual void openOwnSteps() {}
    // After "&Char" has shown or hidden the legend, with the focus on the button as a click
    // leaves it; a window may move the focus on.
    virtual void legendToggled(bool shown);

    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildFrameControls(ExerciseWindowId window, const FrameDesign& frame);
    void buildMenus();
    void buildSpeechItems(QMenu* options);
    void toggleOnTop(bool onTop);
    void listen();
    void showSpeechState();
    void tellWhySpeechIsOff();
    void toggleLegend();
    void showHowTo();

    WindowContext context_;
    QString instruction_;
    QWidget* client_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    std::array<QPushButton*, ExerciseCount> goToButtons_{};
    QPushButton* charButton_ = nullptr;
    QLabel* legend_ = nullptr;
    SpokenNotice* notice_ = nullptr;
    QString heldNotice_;
    QMenu* options_ = nullptr;
    QAction* onTopAction_ = nullptr;
    QAction* listenAction_ = nullptr;
    QAction* speakAnswersAction_ = nullptr;
    // Listen was asked for while the voice was still being made.
    bool listenWaits_ = false;
};
