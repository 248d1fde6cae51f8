#pragma once

#include <QStringList>

class QAccessibleInterface;
class QObject;

// What a screen reader finds below an accessible object: every control a learner can operate (it
// offers an action beyond taking the focus, takes typing, or reacts to a click) needs a spoken
// name without "&" and a role that says what it does. Returns the controls that lack either, as
// "objectName (class): what is wrong"; hidden parts are skipped, as a screen reader does.
QStringList unspokenControls(QAccessibleInterface* root);
QStringList unspokenControls(QObject* root);
