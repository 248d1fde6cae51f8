#pragma once

#include "Exercise.h"
#include "WindowDesign.h"

#include <QMainWindow>
#include <array>
#include <optional>

class Program;
class QAction;
class QLabel;
class QPushButton;

// What each exercise window declares to get the frame that all of them share.
struct FrameDesign {
    const char* windowName;
    QColor background;
    // "Go to exercise:" stands further left on the word drill.
    design::Control goToLabel;
    // The names of the eight go-to buttons, in the order of AllExercises.
    std::array<const char*, 8> goToButtonNames;
    // The window's own exercise: its go-to button is disabled for good.
    std::optional<Exercise> ownExercise;
    design::Control charButton;
    bool charButtonVisibleAtOpening;
    const char* legendName;
    bool legendLeadingSpace;
    QColor legendColour;
    QFont legendFont;
    bool legendWraps;
    // The first sentence of the window's "How to..." help.
    QString instruction;
};

// The frame of every exercise window: Close back to the chooser, the "Go to exercise:" buttons,
// Options -> On Top, the "&Char" key legend, the Help menu, and the opening pattern. An exercise
// window builds its own controls into client() and says what its default button is.
class ExerciseWindow : public QMainWindow {
    Q_OBJECT
public:
    // Opening pattern: centred, On Top switched on, fresh messages, Title with the window's
    // caption suffix as caption; then the window's own steps; then shown.
    void open();
    // What an opener sets once the window is open (used by the word drill's variants).
    virtual void openedFor(Exercise exercise);

    bool isOnTop() const;

protected:
    ExerciseWindow(Program& program, const FrameDesign& frame);

    Program& program() const { return program_; }
    QWidget* client() const { return client_; }
    QPushButton* goToButton(Exercise exercise) const;
    QPushButton* charButton() const { return charButton_; }
    QLabel* legend() const { return legend_; }

    // Title gets the caption suffix appended and becomes the caption.
    void applyCaption();
    // Ends the design: fixes the window's size and the tab order (by object name).
    void finishDesign(const QStringList& tabOrder);

    virtual QString captionSuffix() const = 0;
    virtual QPushButton* defaultButton() const = 0;
    // The window's own opening steps, after the frame's.
    virtual void openOwnSteps() {}
    // A go-to button: by default the target exercise opens and this window closes.
    virtual void goTo(Exercise exercise);
    // Where the focus goes after "&Char"; by default it stays on the button.
    virtual void legendToggled(bool shown);

    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildFrameControls(const FrameDesign& frame);
    void buildMenus();
    void toggleOnTop(bool onTop);
    void toggleLegend();
    void showHowTo();

    Program& program_;
    QString instruction_;
    QWidget* client_ = nullptr;
    std::array<QPushButton*, 8> goToButtons_{};
    QPushButton* charButton_ = nullptr;
    QLabel* legend_ = nullptr;
    QAction* onTopAction_ = nullptr;
};
