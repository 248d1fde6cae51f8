/*
 * Fills the shared message texts and turns a window caption into a form fit for speech.
 */
#include "logic/lesson/ProgramValues.h"

#include <QRegularExpression>

void ProgramValues::InitMessages()
{
    MsgWrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    Title = QStringLiteral("  Lumex!  ---  6. lecke");
    MsgCapital = QStringLiteral("Attention to capital letters!");
    MsgDone = QStringLiteral("This exercise has been accomplished. If you want to restart it, "
                             "click on the \"Restart\" button.");
    MsgFullStop = QStringLiteral("Don't forget to use a full stop at the end of the sentence.");
    MsgSolution = QStringLiteral("The correct solution is:");
}

QString SpokenCaption(const QString& caption)
{
    static const QRegularExpression dashes(QStringLiteral("\\s*-+\\s*"));
    // Tied to the end of the caption, so the "6." of "6. lecke" stays while a closing ": 5."
    // becomes ", 5.". The slash lies outside the groups and so drops out.
    static const QRegularExpression number(QStringLiteral(":? (\\d+)/?(\\w*)(\\.?)$"));
    QString spoken = caption.simplified();
    spoken.replace(dashes, QStringLiteral(" "));
    spoken.replace(number, QStringLiteral(", \\1\\2\\3"));
    return spoken;
}
