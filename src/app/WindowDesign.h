#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QMainWindow;
class QPushButton;
class QWidget;

// Window designs are laid out in twips; one logical pixel is 15 twips. Qt scales logical pixels
// on high-DPI screens.
namespace design {

int px(int twips);
QRect rect(int left, int top, int width, int height);

// A font by the name the designs use; see installFontSubstitutions.
QFont font(const char* family, qreal pointSize, bool bold = false, bool italic = false);
// Maps the Windows font names of the designs to the metric-compatible Liberation fonts.
void installFontSubstitutions();

void setBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);

// One row of a design table: the control's name, caption, place and size in twips, and font.
struct Control {
    const char* name;
    const char* caption;
    int left;
    int top;
    int width;
    int height;
};

QPushButton* button(QWidget* parent, const Control& control, const QFont& font);
QLabel* label(QWidget* parent, const Control& control, const QFont& font);

// Every window of the program: its name, its icon, deleted when it closes (so each opening
// starts from the design), and the title-bar buttons the flags allow.
void setUpWindow(QWidget* window, const char* name, Qt::WindowFlags flags);
// The title bar of the chooser and the exercise windows: a close box, no maximise or minimise.
inline constexpr Qt::WindowFlags CloseButtonOnly =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
// Gives a main window its client area, in the window's background colour.
QWidget* addClientArea(QMainWindow* window, const QColor& background);

// Grows the client area so that every control is whole, keeping the controls where the design
// puts them, and fixes the window at that size.
void fitClientArea(QWidget* window, QWidget* client);

// Puts the window in the middle of its screen, size unchanged.
void CenterForm(QWidget* window);

// Keeps the window above all others, or not, without moving or resizing it.
void setStaysOnTop(QWidget* window, bool onTop);

} // namespace design
