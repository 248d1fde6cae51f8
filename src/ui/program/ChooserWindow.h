#pragma once

#include <QMainWindow>

class Program;
class QPushButton;

// `alap`: the exercise chooser, one row per exercise of the lesson.
class ChooserWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ChooserWindow(Program& program);

    // The opening steps: centred, on top, fresh messages, caption Title, "&End" focused.
    void open();

private:
    void buildMenu();
    void showHowTo();

    Program& program_;
    QPushButton* endButton_ = nullptr;
};
