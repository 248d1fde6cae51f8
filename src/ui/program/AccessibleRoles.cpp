#include "ui/program/AccessibleRoles.h"

#include "ui/program/AboutWindow.h"
#include "ui/program/AccessibleAnswerBox.h"
#include "ui/program/AccessibleMenuItem.h"
#include "ui/program/BackgroundWindow.h"
#include "ui/widgets/AnswerBox.h"
#include "ui/widgets/Clickable.h"
#include "ui/widgets/ClientArea.h"
#include "ui/widgets/SpokenNotice.h"
#include "ui/widgets/TextBox.h"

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

// A piece of a text, shown in a box of its own: heard as the words it holds, once.
class PieceOfTextAccessible : public QAccessibleWidget {
public:
    explicit PieceOfTextAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const TextBox*>(widget())->text().simplified();
        return QAccessibleWidget::text(kind);
    }
};

// A window's area of controls: a form named after the window's heading, which a screen reader
// speaks as the focus comes into the window; without a name, a filler it passes over in silence.
class ClientAreaAccessible : public QAccessibleWidget {
public:
    explicit ClientAreaAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Client)
    {
    }

    QAccessible::Role role() const override
    {
        return widget()->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Form;
    }
};

QAccessibleInterface* accessibleRole(const QString& className, QObject* object)
{
    if (!object)
        return nullptr;
    if (!object->isWidgetType())
        return accessibleMenuItem(object);
    auto* widget = static_cast<QWidget*>(object);
    if (dynamic_cast<ClickTarget*>(widget))
        return new ClickableAccessible(widget);
    if (qobject_cast<AnswerBox*>(widget))
        return accessibleAnswerBox(widget);
    if (qobject_cast<TextBox*>(widget))
        return new PieceOfTextAccessible(widget);
    if (qobject_cast<ClientArea*>(widget))
        return new ClientAreaAccessible(widget);
    if (qobject_cast<SpokenNotice*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Notification);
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
