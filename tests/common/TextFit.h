#pragma once

#include <QStringList>

class QWidget;

// The labels, buttons and one-line boxes of a window whose text does not fit inside them, each by
// object name and text. The window is painted first: a control's text shrinks to fit as it is
// painted, so a window that has not been painted yet is not what the learner sees.
QStringList textsCutOff(QWidget* window);

// Fails the test when a text of the window is cut off, naming each.
#define VERIFY_NO_TEXT_CUT_OFF(window)                                                           \
    do {                                                                                       \
        const QStringList cutOff = textsCutOff(window);                                        \
        QVERIFY2(cutOff.isEmpty(), qPrintable(QStringLiteral("cut off: ") + cutOff.join(u"; "))); \
    } while (false)
