/*
 * Turns Qt's accessibility events into lines of text that a test can compare. While a log object
 * lives, listen() is Qt's update handler and appends to that object's list through a file-wide
 * pointer. Most events become a line at once, but a focus event only reserves its place in the
 * list, and readPendingFocus() fills it in later, from a queued call or from take(). The
 * constructor and destructor switch the handler, the pointer and the platform's accessibility on
 * and off together.
 */
#include "ScreenReaderLog.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// The list of the living log, null while there is none. The update handler is a plain function, so
// this pointer is its way to the log.
QStringList* lines = nullptr;

// Orca reads a control that took the focus when it gets to the event, after the handler that
// moved the focus has returned: a focus line is written once the event loop turns, or when the
// test takes the lines, whichever comes first.
struct PendingFocus {
    // The index of the placeholder line. It stays right because lines are only appended until
    // take() moves the list out, and take() reads the pending ones first.
    qsizetype line;
    // An id rather than a pointer: a control deleted before the event loop turns is then not
    // found, instead of being read through a dangling pointer.
    QAccessible::Id control;
};
QList<PendingFocus> pendingFocus;

QString formAround(QAccessibleInterface* control)
{
    for (QAccessibleInterface* up = control->parent(); up && up->isValid(); up = up->parent()) {
        if (up->role() == QAccessible::Form)
            return up->text(QAccessible::Name);
    }
    return {};
}

void readPendingFocus()
{
    // A queued call may arrive after the log has gone.
    if (!lines)
        return;
    // The pending list is emptied before the loop. After several focus events the first queued
    // call reads them all and the later calls find nothing to do. A control that is gone by then
    // keeps its bare "focus" line.
    for (const PendingFocus& focus : std::exchange(pendingFocus, {})) {
        QAccessibleInterface* control = QAccessible::accessibleInterface(focus.control);
        if (!control || !control->isValid())
            continue;
        // Orca 43 leaves out a description that the name already holds.
        const QString name = control->text(QAccessible::Name);
        const QString description = control->text(QAccessible::Description);
        const bool described = !description.isEmpty() && !name.contains(description, Qt::CaseInsensitive);
        (*lines)[focus.line] = QStringLiteral("focus %1 | %2").arg(formAround(control), name)
                               + (described ? QStringLiteral(": ") + description : QString());
    }
}

void listen(QAccessibleEvent* event)
{
    QAccessibleInterface* source = event->accessibleInterface();
    if (!lines || !source || !source->isValid())
        return;
    const QString name = source->text(QAccessible::Name);
    switch (event->type()) {
    case QAccessible::Focus:
        // The size before the append is the index the placeholder gets on the next line.
        pendingFocus.append({lines->size(), QAccessible::uniqueId(source)});
        lines->append(QStringLiteral("focus"));
        QMetaObject::invokeMethod(qApp, &readPendingFocus, Qt::QueuedConnection);
        break;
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
    // With runs 0-3 and 3-5 the offset goes 0, 3, 5. Stepping on by at least one character ends
    // the loop even when a run's end does not lie past the offset.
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
    // The handler goes first, so no event reaches it once the pointer is null.
    QAccessible::installUpdateHandler(nullptr);
    if (QPlatformAccessibility* accessibility = platformAccessibility())
        accessibility->setActive(false);
    lines = nullptr;
    // Indexes left over here would point into the list of the next log.
    pendingFocus.clear();
}

void ScreenReaderLog::note(const QString& line)
{
    lines_.append(line);
}

QStringList ScreenReaderLog::take()
{
    // Must come before the list is moved out, because the pending indexes refer to it.
    readPendingFocus();
    return std::exchange(lines_, {});
}

// Empties the whole log, so lines of other kinds are lost, not kept for a later call. The space
// after the kind means that a bare "focus" line is left out too.
QStringList ScreenReaderLog::take(const QString& kind)
{
    QStringList kept;
    for (const QString& line : take()) {
        if (line.startsWith(kind + u' '))
            kept.append(line);
    }
    return kept;
}
