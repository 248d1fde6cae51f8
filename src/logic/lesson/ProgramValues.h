#pragma once

#include <QString>

// The values every window shares for the whole run. Nothing here is ever saved.
struct ProgramValues {
    // Which exercise the word drill runs: 0 = 1a, 1 = 1b, 2 = 3a, 3 = 3b.
    int ExerciseVariant = 0;
    // 0 until the About window has closed once; it then opens in information mode.
    int AboutSeen = 0;
    const QString NewLine = QStringLiteral("\r\n");
    // Window caption and message-box title; exercise windows append their suffix.
    QString Title;
    QString MsgWrong;
    QString MsgCapital;
    QString MsgDone;
    QString MsgFullStop;
    QString MsgSolution;

    // Resets Title (dropping any exercise suffix) and the message texts.
    void InitMessages();
};

// A caption as a screen reader hears it: "  Lumex!  ---  6. lecke 1/a." is "Lumex! 6. lecke,
// 1a.", as the dashes and the slash would be read aloud, and a colon before the number a comma.
QString SpokenCaption(const QString& caption);
