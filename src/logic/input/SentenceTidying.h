#pragma once

#include <QList>
#include <QString>

// Tidying a typed sentence before it is compared with its key. The routines change the text in
// place; the two that may warn only say whether their warning is due, and the window shows it.

// Every run of two or more spaces becomes one space; every other character stays.
void CollapseSpaces(QString& text);

// Upper-cases the first character (Unicode rules: ő gives Ő). True when it changed, so that
// MsgCapital is due, after a beep.
bool CheckCapital(QString& text);

// Drops one space before a final ".", "?" or "!"; appends "." when the text still does not end
// in one of them. True when the full stop was missing, so that MsgFullStop is due, without a beep.
bool CheckFinalStop(QString& text);

enum class TidyWarning { Capital, FullStop };

struct TidiedSentence {
    QString text;
    // In the order the learner sees them: capital letter first, then full stop.
    QList<TidyWarning> warnings;
};

// What the sentence drill does to a typed answer before judging it: leading and trailing spaces
// removed, then the three routines in order. A warning never stops the later steps.
TidiedSentence TidySentence(const QString& typed);
