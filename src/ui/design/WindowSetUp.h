#pragma once

#include <Qt>

#include <QList>

class QColor;
class QMainWindow;
class QWidget;

// What every window of the program does with its design once its controls are built.
namespace design {

// Every window of the program: its name, its icon, deleted when it closes (so each opening
// starts from the design, and never while one of its handlers runs), and the title-bar buttons
// the flags allow.
void setUpWindow(QWidget* window, const char* name, Qt::WindowFlags flags);
// The title bar of the chooser and the exercise windows: a close box, no maximise or minimise.
inline constexpr Qt::WindowFlags CloseButtonOnly =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
// Gives a main window its client area, in the window's background colour.
QWidget* addClientArea(QMainWindow* window, const QColor& background);

// Grows the client area so that every control is whole, keeping the controls where the design
// puts them, and fixes the window at that size.
void fitClientArea(QWidget* window, QWidget* client);

// Sets the tab order of the controls, in the order given.
void setTabOrder(const QList<QWidget*>& controls);

// Tests and screen readers find a control by its name: two controls of a window under one name
// are a fault of its design, reported when the window is first built.
void reportRepeatedNames(QWidget* client);

} // namespace design
