/*
 * Walks a tree of accessible objects depth first and lists the controls a screen reader could not
 * announce properly. The public functions hand the root to collect, which asks isControl whether
 * an element can be operated, checks its name and role, and then descends into its visible
 * children. Faults gather in one list passed by reference, a parent's before its children's.
 */
#include "AccessibleTree.h"

#include <QAccessible>
#include <QMetaEnum>
#include <QSet>
#include <QWidget>

namespace {

// The roles that tell a learner what a control does when used.
const QSet<QAccessible::Role> ControlRoles = {
    QAccessible::PushButton,   QAccessible::CheckBox,       QAccessible::RadioButton,
    QAccessible::ComboBox,     QAccessible::EditableText,   QAccessible::SpinBox,
    QAccessible::Slider,       QAccessible::Dial,
    QAccessible::MenuItem,     QAccessible::ButtonMenu,     QAccessible::ButtonDropDown,
    QAccessible::ButtonDropGrid, QAccessible::Link,         QAccessible::PageTab,
    QAccessible::ListItem,     QAccessible::TreeItem,       QAccessible::HotkeyField,
};

bool offersAnAction(QAccessibleInterface* element)
{
    QAccessibleActionInterface* actions = element->actionInterface();
    if (!actions)
        return false;
    // A widget that can merely take the focus may offer just that action; with it removed the list
    // is empty and the widget does not count as a control on this ground.
    QStringList names = actions->actionNames();
    names.removeAll(QAccessibleActionInterface::setFocusAction());
    return !names.isEmpty();
}

// A widget that reports clicks or shows the pointing hand acts when clicked, whatever Qt tells a
// screen reader about it.
bool reactsToClicks(QObject* object)
{
    if (!object || !object->isWidgetType())
        return false;
    const QMetaObject* type = object->metaObject();
    // indexOfSignal matches a full signature, so both forms are asked for. A widget without a
    // cursor of its own reports its parent's, so children of a widget with the pointing hand count
    // too.
    return type->indexOfSignal("clicked()") >= 0 || type->indexOfSignal("clicked(bool)") >= 0
           || static_cast<QWidget*>(object)->cursor().shape() == Qt::PointingHandCursor;
}

bool isControl(QAccessibleInterface* element)
{
    return ControlRoles.contains(element->role()) || element->state().editable
           || offersAnAction(element) || reactsToClicks(element->object());
}

QString describe(QAccessibleInterface* element)
{
    QObject* object = element->object();
    const QString name = object ? object->objectName() : QString();
    const char* type = object ? object->metaObject()->className() : "part";
    return QStringLiteral("%1 (%2)").arg(name.isEmpty() ? QStringLiteral("unnamed object") : name,
                                         QString::fromLatin1(type));
}

void collect(QAccessibleInterface* element, QStringList& faults)
{
    // A scroll bar belongs to the box it scrolls, which carries the name.
    if (element->role() == QAccessible::ScrollBar)
        return;
    if (isControl(element)) {
        const QString spoken = element->text(QAccessible::Name);
        if (spoken.trimmed().isEmpty())
            faults << describe(element) + QStringLiteral(": no name");
        else if (spoken.contains(u'&'))
            faults << describe(element) + QStringLiteral(": \"&\" in its name ") + spoken;
        // True only for an element that isControl accepted for its state, actions or clicks; one
        // element can thus add two entries, for its name and for its role.
        if (!ControlRoles.contains(element->role()))
            faults << describe(element) + QStringLiteral(": role ")
                          + QString::fromLatin1(
                              QMetaEnum::fromType<QAccessible::Role>().valueToKey(element->role()));
    }
    for (int index = 0; index < element->childCount(); ++index) {
        QAccessibleInterface* child = element->child(index);
        if (child && !child->state().invisible)
            collect(child, faults);
    }
}

} // namespace

QStringList unspokenControls(QAccessibleInterface* root)
{
    QStringList faults;
    // A null root gives an entry of its own, so that a caller expecting an empty list does not
    // pass without anything having been looked at.
    if (!root)
        return {QStringLiteral("no accessible object")};
    collect(root, faults);
    return faults;
}

QStringList unspokenControls(QObject* root)
{
    return unspokenControls(QAccessible::queryAccessibleInterface(root));
}
