#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QAbstractButton;

// What a learner does: clicks, key presses, menu choices.

// How long a test waits for a window to show, take the activation or change as asked: a window
// manager answers within a second on a quiet machine and may take many on a busy one, where Qt
// Test's own 5 s would fail a test for no fault of the program.
constexpr int WindowWaitMs = 30000;

// The named control of a window; fails the test when there is none.
template <typename T = QWidget>
T* widget(QWidget* window, const char* name)
{
    T* found = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        qFatal("no control %s in %s", name, window ? qPrintable(window->objectName()) : "(none)");
    return found;
}

void click(QAbstractButton* button);
void click(QWidget* window, const char* buttonName);
// Chooses a menu item by its object name.
void chooseMenu(QWidget* window, const char* actionName);
// Types text into a box key by key the way an English keyboard does it: accented letters
// through the keys that stand for them (á by an apostrophe, Ő by a left curly bracket, ...).
void typeOnEnglishKeyboard(QWidget* box, const QString& text);
// The characters an English keyboard types for the text.
QString englishKeys(const QString& text);
void pressEnter(QWidget* widget);
