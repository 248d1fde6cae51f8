#pragma once

#include <QString>

// The texts of the Help menus and of the About window.
namespace help {

// The chooser's "How to ..." text; its title is Title followed by ChooserHowToTitleSuffix.
QString ChooserHowTo();
inline const QString ChooserHowToTitleSuffix = QStringLiteral("     How to ...");

// The "How to..." text of an exercise window: its instruction sentence, an empty line, and the
// paragraph about the "Char" button.
QString ExerciseHowTo(const QString& instruction, const QString& newLine);

// Instruction sentences of the exercise windows.
QString InstructionOneGap();          // the word and sentence drills
QString InstructionAnyGap();          // exercise 6
// A gap text whose Next button the sentence names: exercise 2 asks to "click the" button,
// exercise 5 to "click on the" button.
enum class NextButtonWording { ClickThe, ClickOnThe };
QString InstructionAnyGapOrNext(NextButtonWording wording);

// The information message shown by a click on the small notebook of the About window.
QString InformationMessage(const QString& newLine);
inline const QString InformationTitle = QStringLiteral("About Lumex!");

// The two-line credit of the About window.
QString Credits();

} // namespace help
