#pragma once

#include <QRandomGenerator>
#include <QString>

class QWidget;

// What a random learner types and pastes.

// Presses one key on the control: a character the key mapping translates, another character,
// Enter, Tab, an editing or arrow key, or an access key with Alt. Gives what it pressed.
QString pressRandomKey(QWidget* control, QRandomGenerator& random);
// A text as a learner may paste it, `length` characters long: Hungarian and other letters, digits,
// punctuation, spaces of several kinds, combining accents and characters beyond the Basic
// Multilingual Plane, never split in half.
QString randomPasteText(QRandomGenerator& random, int length);
