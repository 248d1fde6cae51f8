/*
 * Describes one item of a menu or menu bar to assistive programs through Qt's accessibility
 * interface. accessibleMenuItem finds the menu or bar that lists the action and builds an
 * interface on that pair; without one it gives nullptr. The interface keeps no copy of text or
 * state: it reads the action for what the item says and can do, and the owner for where it lies
 * and whether it is the active one. A client asks for the names in actionNames and passes one to
 * doAction.
 */
#include "ui/program/AccessibleMenuItem.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

namespace {

// The menu or menu bar that shows an item: Qt's menus ask for their items' interfaces by the
// action alone.
QWidget* ownerOf(QAction* action)
{
    // An action can sit in several widgets, a tool bar among them; the first menu or menu bar that
    // lists it is taken.
    for (QObject* each : action->associatedObjects()) {
        auto* widget = qobject_cast<QWidget*>(each);
        if ((qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget)) && widget->actions().contains(action))
            return widget;
    }
    return nullptr;
}

// "&Speak right answers" as it is read: the mnemonic's mark gone, a doubled one kept once.
QString withoutMnemonic(QString text)
{
    // The search resumes one past the removed mark, so whatever took its place is kept, even
    // another mark: "Save && &quit" reads "Save & quit".
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at < text.size(); at = text.indexOf(u'&', at + 1))
        text.remove(at, 1);
    return text;
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QWidget* owner, QAction* action)
        : owner_(owner), action_(action)
    {
    }

    bool isValid() const override { return action_ && owner_; }
    QObject* object() const override { return action_; }

    QWindow* window() const override
    {
        if (!owner_)
            return nullptr;
        // A menu that has been shown has a window of its own; a menu bar usually lies inside
        // another, so the nearest native parent's window answers for it.
        if (QWindow* shown = owner_->windowHandle())
            return shown;
        const QWidget* nativeParent = owner_->nativeParentWidget();
        return nativeParent ? nativeParent->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
    int childCount() const override { return action_->menu() ? 1 : 0; }

    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->role() == QAccessible::PopupMenu && child->object() == action_->menu() ? 0 : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* submenu = child(0);
        return submenu && submenu->rect().contains(x, y) ? submenu : nullptr;
    }

    QRect rect() const override
    {
        // actionGeometry is relative to the owner, while accessibility rectangles are in screen
        // coordinates: an item at (40, 0) in a bar whose corner is at (100, 200) comes out at
        // (140, 200).
        if (auto* bar = qobject_cast<QMenuBar*>(owner_.data()))
            return bar->actionGeometry(action_).translated(bar->mapToGlobal(QPoint(0, 0)));
        if (auto* menu = qobject_cast<QMenu*>(owner_.data()))
            return menu->actionGeometry(action_).translated(menu->mapToGlobal(QPoint(0, 0)));
        return {};
    }

    QAccessible::Role role() const override
    {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!owner_->testAttribute(Qt::WA_WState_Visible) || !action_->isVisible())
            state.invisible = true;
        // The active item counts as focused whether or not it is enabled, so a disabled one the
        // arrow keys rest on is reported as both.
        if (auto* menu = qobject_cast<QMenu*>(owner_.data()))
            state.focused = menu->activeAction() == action_;
        else if (auto* bar = qobject_cast<QMenuBar*>(owner_.data()))
            state.focused = bar->activeAction() == action_;
        if (owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking))
            state.hotTracked = true;
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return withoutMnemonic(action_->text());
        case QAccessible::Description:
            return action_->statusTip();
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }

    void setText(QAccessible::Text, const QString&) override {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast is needed because the second base lies at another address than the object's
        // start, which a plain void* of this would give.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!action_ || action_->isSeparator())
            return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }

    void doAction(const QString& name) override
    {
        if (!action_->isEnabled())
            return;
        if (name == pressAction()) {
            action_->trigger();
            return;
        }
        if (name != showMenuAction() || !action_->menu())
            return;
        // One action name both closes and opens: a visible submenu is hidden, otherwise making the
        // item active in its owner opens it.
        if (action_->menu()->isVisible())
            action_->menu()->hide();
        else if (auto* bar = qobject_cast<QMenuBar*>(owner_.data()))
            bar->setActiveAction(action_);
        else if (auto* menu = qobject_cast<QMenu*>(owner_.data()))
            menu->setActiveAction(action_);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Both pointers clear themselves when their object is destroyed, which is how isValid can
    // answer a client still holding the interface.
    QPointer<QWidget> owner_;
    QPointer<QAction> action_;
};

} // namespace

QAccessibleInterface* accessibleMenuItem(QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    QWidget* owner = action ? ownerOf(action) : nullptr;
    return owner ? new MenuItemAccessible(owner, action) : nullptr;
}
