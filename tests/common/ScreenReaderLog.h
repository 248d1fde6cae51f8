#pragma once

#include <QStringList>

// What a screen reader is told, as it is told it: switches Qt's accessibility on, as a screen
// reader on the desktop does, and writes down the events the windows send, in order, as lines:
//   "focus <form> | <name>: <description>"   a control took the focus (the form it stands in,
//                                             whose name a screen reader speaks on entering it);
//                                             ": <description>" only where the name does not
//                                             already hold it, as Orca 43 reads it
//   "notice <name>"                           a notification appeared
//   "text <text>"                              text entered the box that has the focus
//   "selection <name>"                        the selected text of a box changed
//   "name <name>"                             a box got a new name
// Lines the test adds with note() (a message box, say) fall in between in order. One log at a
// time; it switches accessibility off again when it goes.
class QWidget;

// The text of a box as Orca 43 reads its line: run of text attributes by run (each run from
// where the last one ended, at least one character on), each run's characters in turn.
QString readRunByRun(QWidget* box);

class ScreenReaderLog {
public:
    ScreenReaderLog();
    ~ScreenReaderLog();
    ScreenReaderLog(const ScreenReaderLog&) = delete;
    ScreenReaderLog& operator=(const ScreenReaderLog&) = delete;

    void note(const QString& line);
    // The lines since the last call, leaving the log empty.
    QStringList take();
    // The lines since the last call that begin with `kind` ("notice", "focus").
    QStringList take(const QString& kind);

private:
    QStringList lines_;
};
