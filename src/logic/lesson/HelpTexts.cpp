/*
 * Composes the English texts that the help menus and the About window show, afresh on each call
 * and without stored state. An exercise window's help is put together in two steps: one of the
 * instruction functions gives the opening sentence, and ExerciseHowTo joins it to the paragraph
 * about the "Char" button. Where a text takes newLine, the caller decides the line break.
 */
#include "logic/lesson/HelpTexts.h"

namespace help {

QString ChooserHowTo()
{
    return QStringLiteral("Select the exercise you want to work with by clicking on its number. "
                          "(All of them correspond to those in the part D of  \"Veltari\".)");
}

// The first newLine ends the instruction and the second makes the empty line. The instruction is
// taken as it is, so an empty one leaves two line breaks at the top.
QString ExerciseHowTo(const QString& instruction, const QString& newLine)
{
    return instruction + newLine + newLine
           + QStringLiteral("If you want to see how to type the special Hungarian characters "
                            "(á, é etc.) on an English keyboard, click the \"Char\" button. If "
                            "you want that information to desappear, click again.");
}

QString InstructionOneGap()
{
    return QStringLiteral("Click the \"Start\" button and put your solution in the gap. "
                          "Then press the \"Enter\" key. Go on.");
}

QString InstructionAnyGap()
{
    return QStringLiteral("Click the \"Start\" button and put your solution in any of the gaps. "
                          "Then press the \"Enter\" key. Go on.");
}

QString InstructionAnyGapOrNext(NextButtonWording wording)
{
    // ClickOnThe yields "Then click on the "Next" button"; the other wording yields "Then click
    // the "Next" button".
    const QString click = wording == NextButtonWording::ClickOnThe ? QStringLiteral("click on the")
                                                                   : QStringLiteral("click the");
    return QStringLiteral("Click the \"Start\" button and put your solution in any of the gaps. "
                          "Then %1 \"Next\" button or press the \"Enter\" key. Go on.")
        .arg(click);
}

QString InformationMessage(const QString& newLine)
{
    // Five spaces open each of the three paragraphs. The contact line has its own indent of 49
    // spaces, which moves it towards the right.
    const QString indent(5, QLatin1Char(' '));
    return indent
           + QStringLiteral("Lumex! is the first, trial version of one component of a multimedia "
                            "package under development, based on Veltari, a textbook of "
                            "Hungarian for foreigners.")
           + newLine + newLine + indent
           + QStringLiteral("Lumex! may be copied and passed on freely and free of charge, as "
                            "long as it is passed on whole and unchanged; it can be obtained from "
                            "the makers of the package. It is an ordinary desktop application "
                            "that needs no installation of its own.")
           + newLine + newLine + indent
           + QStringLiteral("If you have any remark or suggestion, or you just want to let us "
                            "know you are using the program, please contact me:  ")
           + newLine + QString(49, QLatin1Char(' ')) + QStringLiteral("lumex@example.org");
}

QString Credits()
{
    // The break is a plain "\n" inside the literal, so the credit keeps its two lines whatever
    // newLine the other texts are given.
    return QStringLiteral("Made by\nthe Lumex team");
}

} // namespace help
