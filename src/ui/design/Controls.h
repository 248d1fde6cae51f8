#pragma once

#include "ui/design/Row.h"

class QLabel;
class QPushButton;
class QWidget;

// The control factory: what a design row becomes on the screen.
namespace design {

// Makes the control of a row inside parent: its kind's class, its name, place, font, colours,
// spoken name and look.
QWidget* build(QWidget* parent, const Row& row);
// The same for a button, whatever kind the row names, and for a label or panel.
QPushButton* button(QWidget* parent, const Row& row);
QLabel* label(QWidget* parent, const Row& row);

} // namespace design
