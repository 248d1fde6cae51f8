#pragma once

#include <QByteArray>

// What the command line asks of Lumex, read before any window or display is touched. --help and
// --version are answered on stdout and an unknown option or argument on stderr; the program then
// ends with `exitStatus`. Qt's own options (-platform, -style, ...) are accepted and left to Qt.
struct CommandLineRequest {
    bool run = true;
    int exitStatus = 0;
    // -platform was given: Qt's own choice of the platform stands.
    bool platformNamed = false;
    // The X display named with -display, empty when none was.
    QByteArray display;
};

CommandLineRequest readCommandLine(int argc, char* argv[]);
