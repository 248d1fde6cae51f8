#pragma once

#include <QChar>
#include <QString>

// Turns the character of one key press into a Hungarian accented letter when it is one of the
// eighteen mapped characters (' becomes á, " becomes Á, 0 becomes ö, ...); any other character
// stays as it is.
void MapHungarianKey(QChar& typed);

// The key legend: the nine lower-case letters with the key that types each.
QString KeyLegendText(bool leadingSpace);

// The key legend as a screen reader speaks it, the keys in words: Orca's default level reads no
// punctuation, and most of the keys are punctuation.
QString SpokenKeyLegend();
