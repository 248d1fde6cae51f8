/*
 * Gives windows their common flags, icon and close behaviour, and sizes and checks a client area
 * once it is filled. addClientArea makes the widget that becomes the central widget. fitClientArea
 * and reportRepeatedNames look only at the direct children of the client, so the controls must be
 * created, placed and named before they run.
 */
#include "ui/design/WindowSetUp.h"

#include "ui/design/Colours.h"
#include "ui/desktop/HandlerGuard.h"
#include "ui/look/ClassicLook.h"
#include "ui/look/Pictures.h"
#include "ui/widgets/ClientArea.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QSet>

namespace design {

void setUpWindow(QWidget* window, const char* name, Qt::WindowFlags flags)
{
    window->setObjectName(QString::fromLatin1(name));
    deleteOnClose(window);
    window->setWindowFlags(flags);
    window->setWindowIcon(pictures::windowIcon());
}

QWidget* addClientArea(QMainWindow* window, const QColor& background)
{
    auto* client = new ClientArea(window);
    window->setCentralWidget(client);
    // The client area only: the menu bar beside it is the desktop's. Where a design gives no
    // colour, the classic light ones (black text), whatever the desktop's colour scheme.
    useClassicLook(client);
    setBackground(client, background);
    return client;
}

void fitClientArea(QWidget* window, QWidget* client)
{
    constexpr int margin = 8;
    QRect extent;
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        extent |= child->geometry();
    // QRect::right() is left + width - 1, hence the + 1: a lone child at left 10 and 100 wide has
    // right 109, which gives a client width of 118.
    client->setFixedSize(extent.right() + 1 + margin, extent.bottom() + 1 + margin);
    int height = client->height();
    // menuWidget() is null without a menu bar, where menuBar() would create one. The size hint
    // gives a height even before the bar is laid out.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window); mainWindow && mainWindow->menuWidget())
        height += mainWindow->menuWidget()->sizeHint().height();
    window->setFixedSize(client->width(), height);
}

void setTabOrder(const QList<QWidget*>& controls)
{
    // Starting at 1 links each control to the one before it; an empty or one-item list sets
    // nothing.
    for (qsizetype each = 1; each < controls.size(); ++each)
        QWidget::setTabOrder(controls.at(each - 1), controls.at(each));
}

void reportRepeatedNames(QWidget* client)
{
    QSet<QString> names;
    for (const QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = control->objectName();
        if (name.isEmpty())
            continue;
        if (names.contains(name)) {
            const QByteArray what = QStringLiteral("design of %1: two controls are named %2")
                                        .arg(client->window()->objectName(), name)
                                        .toUtf8();
            reportFault(what.constData());
        }
        names.insert(name);
    }
}

} // namespace design
