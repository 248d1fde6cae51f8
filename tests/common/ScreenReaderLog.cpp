#include "ScreenReaderLog.h"

#include <QAccessible>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

QStringList* lines = nullptr;

QString formAround(QAccessibleInterface* control)
{
    for (QAccessibleInterface* up = control->parent(); up && up->isValid(); up = up->parent()) {
        if (up->role() == QAccessible::Form)
            return up->text(QAccessible::Name);
    }
    return {};
}

void listen(QAccessibleEvent* event)
{
    QAccessibleInterface* source = event->accessibleInterface();
    if (!lines || !source || !source->isValid())
        return;
    const QString name = source->text(QAccessible::Name);
    switch (event->type()) {
    case QAccessible::Focus: {
        // Orca 43 leaves out a description that the name already holds.
        const QString description = source->text(QAccessible::Description);
        const bool described = !description.isEmpty() && !name.contains(description, Qt::CaseInsensitive);
        lines->append(QStringLiteral("focus %1 | %2").arg(formAround(source), name)
                      + (described ? QStringLiteral(": ") + description : QString()));
        break;
    }
    case QAccessible::ObjectShow:
        if (source->role() == QAccessible::Notification)
            lines->append(QStringLiteral("notice ") + name);
        break;
    // A screen reader reads what enters the box that has the focus.
    case QAccessible::TextInserted:
        if (source->state().focused)
            lines->append(QStringLiteral("text ")
                          + static_cast<QAccessibleTextInsertEvent*>(event)->textInserted());
        break;
    case QAccessible::TextUpdated:
        if (source->state().focused)
            lines->append(QStringLiteral("text ")
                          + static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted());
        break;
    // A box renamed is one event more in the screen reader's queue.
    case QAccessible::NameChanged:
        if (source->role() == QAccessible::EditableText)
            lines->append(QStringLiteral("name ") + name);
        break;
    case QAccessible::TextSelectionChanged:
        lines->append(QStringLiteral("selection ") + name);
        break;
    default:
        break;
    }
}

QPlatformAccessibility* platformAccessibility()
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

} // namespace

QString readRunByRun(QWidget* box)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
    if (!text)
        return {};
    QString read;
    const int count = text->characterCount();
    for (int offset = 0; offset < count;) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        if (end < 0)
            break;
        read += text->text(qMax(start, offset), end);
        offset = qMax(end, offset + 1);
    }
    return read;
}

ScreenReaderLog::ScreenReaderLog()
{
    Q_ASSERT(!lines);
    lines = &lines_;
    if (QPlatformAccessibility* accessibility = platformAccessibility())
        accessibility->setActive(true);
    QAccessible::installUpdateHandler(listen);
}

ScreenReaderLog::~ScreenReaderLog()
{
    QAccessible::installUpdateHandler(nullptr);
    if (QPlatformAccessibility* accessibility = platformAccessibility())
        accessibility->setActive(false);
    lines = nullptr;
}

void ScreenReaderLog::note(const QString& line)
{
    lines_.append(line);
}

QStringList ScreenReaderLog::take()
{
    return std::exchange(lines_, {});
}

QStringList ScreenReaderLog::take(const QString& kind)
{
    QStringList kept;
    for (const QString& line : take()) {
        if (line.startsWith(kind + u' '))
            kept.append(line);
    }
    return kept;
}
