#pragma once

#include <QStringList>

class QWidget;

// The labels, buttons and one-line boxes of a window whose text does not fit inside them, by
// object name.
QStringList textsCutOff(QWidget* window);
