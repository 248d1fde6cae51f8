#pragma once

#include <QWidget>

// What a learner who cannot see the screen hears of a change that moves no focus: a right
// answer and what comes next, or the letter the key mapping typed. The notice takes no room and
// paints nothing; each say() shows it for a moment under its new name, and a screen reader
// speaks a notification that appears. It is hidden again at once, so that it is never read as a
// stale part of the window.
class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget* parent);

    void say(const QString& text);
};
