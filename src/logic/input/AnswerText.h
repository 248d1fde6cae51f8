#pragma once

#include <QString>

// Removes leading and trailing spaces (U+0020 only); tabs and other white space stay.
QString TrimSpaces(const QString& text);

// The most characters an answer box holds: a sentence of the lesson is under a hundred.
inline constexpr int MaxAnswerLength = 300;

// Text as it enters an answer box: composed (NFC), as the letters of the key look alike
// decomposed, and with line breaks and tabs as spaces, which a one-line box does not show. A CR
// LF pair is one space. `position` (a place in `text`) is moved to the same place in the result.
QString EnteredAnswerText(const QString& text, int* position = nullptr);
