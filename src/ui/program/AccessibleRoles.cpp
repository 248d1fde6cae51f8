#include "ui/program/AccessibleRoles.h"

#include "ui/program/AboutWindow.h"
#include "ui/program/BackgroundWindow.h"
#include "ui/widgets/Clickable.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

// A caption or picture that acts when clicked: a button that says its caption or its
// accessible name, pressed as a click.
class ClickableAccessible : public QAccessibleWidget {
public:
    explicit ClickableAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        QString spoken = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && spoken.isEmpty())
            if (auto* label = qobject_cast<QLabel*>(widget()))
                spoken = label->text();
        return spoken;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!widget()->isEnabled())
            return;
        if (auto* target = dynamic_cast<ClickTarget*>(widget()))
            target->click();
    }
};

QAccessibleInterface* accessibleRole(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (dynamic_cast<ClickTarget*>(widget))
        return new ClickableAccessible(widget);
    // Qt takes a window made straight from QWidget for a pane of another window.
    if (className == QLatin1String(AboutWindow::staticMetaObject.className())
        || className == QLatin1String(BackgroundWindow::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(accessibleRole);
}
