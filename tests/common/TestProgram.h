#pragma once

#include "RecordingFeedback.h"
#include "RecordingSpeech.h"
#include "ui/program/Program.h"

#include <QRandomGenerator>

class ChooserWindow;
class SentenceDrillWindow;
class ExerciseWindow;
class WordDrillWindow;
class QTimer;

// A whole Lumex for one test: recording feedback and speech, and a seeded random source.
struct TestProgram {
    explicit TestProgram(quint32 seed = 6);

    // Starts the program and lets the splash time run out: the chooser is open.
    ChooserWindow* startToChooser();
    // From the chooser, clicks the button of an exercise; the window that opened, if any.
    ExerciseWindow* openFromChooser(Exercise exercise);
    // The same for an exercise of the word drill.
    WordDrillWindow* openWordDrill(Exercise exercise);
    // From the chooser, clicks the button of exercise 4.
    SentenceDrillWindow* openSentenceDrill();

    RecordingFeedback feedback;
    RecordingSpeech speech;
    QRandomGenerator random;
    Program program;
    int endedCount = 0;
};

// Delivers a timer's tick now, as if its interval had passed.
void fireTimer(QTimer* timer);
