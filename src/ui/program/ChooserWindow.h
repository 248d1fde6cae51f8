#pragma once

#include "ui/desktop/WindowContext.h"
#include "ui/frame/ExerciseTable.h"

#include <QMainWindow>

class QMenu;
class QPushButton;

// `alap`: the exercise chooser, one row per exercise of the lesson. What the learner chooses it
// emits; the program opens it.
class ChooserWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ChooserWindow(const WindowContext& context);

    // The opening steps: centred, on top, fresh messages, caption Title, "&End" focused.
    void open();

signals:
    void exerciseRequested(Exercise exercise);
    void aboutRequested();
    // "&End".
    void endRequested();

private:
    QMenu* buildMenu();
    void showHowTo();

    WindowContext context_;
    QPushButton* endButton_ = nullptr;
};
