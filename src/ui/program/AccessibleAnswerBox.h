#pragma once

class QAccessibleInterface;
class QWidget;

// What a screen reader finds in an answer box: editable text, as Qt's own line edit offers it,
// with one difference. Qt 6.4 gives every character a text-attribute run of its own length zero,
// and Orca, which reads a line run by run, then drops its last character ("laki" for "lakik").
// Here the whole text is one run, as a box without formatting has.
QAccessibleInterface* accessibleAnswerBox(QWidget* box);
