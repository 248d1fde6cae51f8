#pragma once

#include <QString>

// Removes leading and trailing spaces (U+0020 only); tabs and other white space stay.
QString TrimSpaces(const QString& text);
