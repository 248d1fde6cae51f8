#pragma once

#include "RecordingFeedback.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QWidget>
#include <memory>

struct TestProgram;

// A learner who does anything at all, drawn at random from a seed: clicks on the enabled buttons
// and pictures of the window in front, key presses into the focused control (every character the
// key mapping translates, Enter, Tab, access keys), focus moves, pasted texts of up to 100,000
// characters, menu items, person changes in exercise 6, right answers now and then, switches to
// another window, close requests to any window (the splash and the background included), and
// the passing of time (the splash and emblem timers). While a message is up it sometimes lets
// the time pass or sends a close request, as a learner can.
//
// The desktop around Lumex is played by the monkey too: after each action control is back in the
// event loop (posted events and deferred deletions delivered) and a window manager activates the
// window that has just opened, or the next one when the active window has gone. Nothing comes from
// the window system or the clock, so a seed gives the same actions on every platform. A run of
// Lumex ends with "&End" or when no window is left; the action after that starts Lumex again. After
// a close request leaves neither the chooser nor an exercise window, the next action takes the way
// back: the chooser opens by the program's own rule, or Lumex starts again once the background has
// gone too.
class Monkey {
public:
    struct Tally {
        int runs = 0;
        int messages = 0;
        // Sets and texts accomplished, by window.
        QMap<QString, int> accomplished;
        int wayBack = 0;
        int longPastes = 0;
        int nestedActions = 0;
        QSet<QString> windowsSeen;
    };

    explicit Monkey(quint32 seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // One action of the learner; then the desktop settles.
    void act();
    // The first rule of the program that the actions so far have broken; empty when all hold.
    QString brokenRule() const;
    // What the last action did, for a failure message.
    const QString& lastAction() const { return lastAction_; }
    const Tally& tally() const { return tally_; }

private:
    void startRun();
    void takeWayBack();
    // The action of a learner at work; gives the window the action asked to bring forward.
    QWidget* actAtRandom();
    void settle(const QList<QPointer<QWidget>>& openBefore, const QPointer<QWidget>& asked);
    void whileMessageShown(const RecordingFeedback::Event& message);
    void countWindows();

    void clickSomething(QWidget* window);
    void pressKeys(QWidget* window);
    void answerRight(QWidget* window);
    void moveFocus(QWidget* window);
    void paste(QWidget* window);
    QWidget* chooseMenuItem(QWidget* window);
    void choosePerson(QWidget* window);
    QWidget* switchWindow();
    void requestClose();
    void letTimePass();

    QList<QPointer<QWidget>> openWindows() const;
    QWidget* mainWindow() const;
    QWidget* frontWindow() const;
    bool splashUp() const;
    int pick(int count);
    bool chance(int percent);
    void note(const QString& what);

    QRandomGenerator random_;
    std::unique_ptr<TestProgram> lumex_;
    bool mainWindowCloseRequested_ = false;
    bool inMessage_ = false;
    // Actions left in which the learner mostly answers right.
    int diligence_ = 0;
    QString lastAction_;
    Tally tally_;
};
