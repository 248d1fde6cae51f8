#pragma once

#include <QStringList>

class QWidget;

// The labels and buttons of a window whose text does not fit inside them, by object name.
QStringList textsCutOff(QWidget* window);
