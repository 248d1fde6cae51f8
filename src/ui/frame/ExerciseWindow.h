#pragma once

#include "ui/frame/ExerciseTable.h"
#include "ui/design/WindowDesign.h"

#include <QMainWindow>
#include <array>
#include <optional>

class Program;
class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// What each exercise window declares to get the frame that all of them share.
struct FrameDesign {
    const char* windowName = "";
    QColor background;
    // "Go to exercise:" stands further left on the word drill.
    design::Row goToLabel;
    // Which exercise window this is: its go-to buttons' names and which of them are its own
    // come from the exercise table.
    ExerciseWindowId window = ExerciseWindowId::Gyak1;
    // The "&Char" button; Hidden in its look when the window shows it only later.
    design::Row charButton;
    // The key legend's name, font and colour; the frame gives it its place and text.
    design::Row legend;
    bool legendLeadingSpace = false;
    // The first sentence of the window's "How to..." help.
    QString instruction;
};

// The frame of every exercise window: Close back to the chooser, the "Go to exercise:" buttons,
// Options -> On Top, the "&Char" key legend, the Help menu, the opening pattern, and the feedback
// all exercises give. An exercise window builds its own controls into client() and says what its
// default button is.
class ExerciseWindow : public QMainWindow {
    Q_OBJECT
public:
    // Opening pattern: centred, On Top switched on, Title with the window's caption suffix as
    // caption; then the window's own steps; then shown.
    void open();

    bool isOnTop() const;

    // "&Start" until a set or text has been accomplished, "&Restart" after.
    static void showStartCaption(QPushButton* start, bool restart);
    // A history box shows its text with the newest entry in view.
    static void showHistory(QPlainTextEdit* history, const QString& text);

protected:
    ExerciseWindow(Program& program, const FrameDesign& frame);

    Program& program() const { return program_; }
    QWidget* client() const { return client_; }
    QPushButton* goToButton(Exercise exercise) const;
    QPushButton* closeButton() const { return closeButton_; }
    QPushButton* charButton() const { return charButton_; }
    QLabel* legend() const { return legend_; }

    // InitMessages, then Title gets the caption suffix appended and becomes the caption.
    void applyCaption();
    // Ends the design: fixes the window's size and sets the tab order.
    void finishDesign(const QList<QWidget*>& tabOrder);

    // What every exercise says. A wrong answer: a beep and MsgWrong; the focus stays where it was.
    void rejectAnswer();
    // The solution, or any other warning of the exercise, with the window's title.
    void warn(const QString& text);
    // The exercise is accomplished: MsgDone.
    void announceAccomplished();

    virtual QString captionSuffix() const = 0;
    virtual QPushButton* defaultButton() const = 0;
    // The window's own opening steps, after the frame's.
    virtual void openOwnSteps() {}
    // After "&Char" has shown or hidden the legend, with the focus on the button as a click
    // leaves it; a window may move the focus on.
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
    QPushButton* closeButton_ = nullptr;
    std::array<QPushButton*, ExerciseCount> goToButtons_{};
    QPushButton* charButton_ = nullptr;
    QLabel* legend_ = nullptr;
    QAction* onTopAction_ = nullptr;
};
