#pragma once

#include <QWidget>

// `hatter`: the plain maximised window behind all the others. It has no behaviour of its own.
class BackgroundWindow : public QWidget {
    Q_OBJECT
public:
    BackgroundWindow();

    // Shown maximised; it fills the screen's available area also where no window manager
    // maximises it.
    void open();
};
