#pragma once

class Feedback;
class Speech;
struct ProgramValues;
class QRandomGenerator;
class WindowPlacement;

// What a window of the program works with besides its own controls: the program-wide values, the
// door to beeps and message boxes, the Hungarian voice, the random source of the draws and the
// placement on screen.
// The program hands it to every window it builds; a window asks the program for nothing else.
struct WindowContext {
    ProgramValues& values;
    Feedback& feedback;
    Speech& speech;
    QRandomGenerator& random;
    WindowPlacement& placement;
};
