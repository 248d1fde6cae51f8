#pragma once

class QAccessibleInterface;
class QObject;

// What a screen reader finds in a menu item: the item as Qt's own menus offer it, with its status
// tip as its description. Qt 6.4's menu items give no description, so a learner who cannot see the
// tooltip would never learn why an item is off ("needs speech-dispatcher with a Hungarian voice").
// Null for an object that is not an item of a menu or a menu bar.
QAccessibleInterface* accessibleMenuItem(QObject* object);
