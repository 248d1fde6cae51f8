/*
 * Turns design tables in twips into Qt widgets and handles the size, place and stacking of
 * windows. A window first goes through setUpWindow and addClientArea, then gets its controls from
 * button and label, and is fixed in size by fitClientArea once they are all in place. CenterForm
 * needs that final size, so it comes after. The functions keep no state of their own.
 */
#include "WindowDesign.h"

#include "Pictures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace design {

int px(int twips)
{
    // Divides as a floating-point number so that it rounds to the nearest pixel: 1095 twips give
    // 73, and 100 give 7, where integer division would give 6.
    return int(std::lround(twips / 15.0));
}

QRect rect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

QFont font(const char* family, qreal pointSize, bool bold, bool italic)
{
    QFont result{QString::fromLatin1(family)};
    result.setPointSizeF(pointSize);
    result.setBold(bold);
    result.setItalic(italic);
    return result;
}

// Qt turns to a substitute only when the named family is missing, so an installed Arial is still
// used.
void installFontSubstitutions()
{
    const QString sans = QStringLiteral("Liberation Sans");
    const QString serif = QStringLiteral("Liberation Serif");
    QFont::insertSubstitution(QStringLiteral("Arial"), sans);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), serif);
    QFont::insertSubstitution(QStringLiteral("MS Serif"), serif);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    // Starting from the widget's current palette keeps a text colour set earlier; a child widget
    // fills its own background only with autoFillBackground on.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

QPushButton* button(QWidget* parent, const Control& control, const QFont& font)
{
    auto* result = new QPushButton(QString::fromUtf8(control.caption), parent);
    result->setObjectName(QString::fromLatin1(control.name));
    result->setGeometry(rect(control.left, control.top, control.width, control.height));
    result->setFont(font);
    // Enter presses the focused button, as on the desktop the designs come from.
    result->setAutoDefault(true);
    return result;
}

QLabel* label(QWidget* parent, const Control& control, const QFont& font)
{
    auto* result = new QLabel(QString::fromUtf8(control.caption), parent);
    result->setObjectName(QString::fromLatin1(control.name));
    result->setGeometry(rect(control.left, control.top, control.width, control.height));
    result->setFont(font);
    result->setTextFormat(Qt::PlainText);
    return result;
}

void setUpWindow(QWidget* window, const char* name, Qt::WindowFlags flags)
{
    window->setObjectName(QString::fromLatin1(name));
    // The window must be created with new, and pointers to it are dead once it has closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowFlags(flags);
    window->setWindowIcon(pictures::icon(pictures::WindowIcon));
}

QWidget* addClientArea(QMainWindow* window, const QColor& background)
{
    auto* client = new QWidget(window);
    window->setCentralWidget(client);
    setBackground(client, background);
    return client;
}

void fitClientArea(QWidget* window, QWidget* client)
{
    constexpr int margin = 8;
    QRect extent;
    // Hidden children count too, so a legend shown later has its room.
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        extent |= child->geometry();
    // right() is left + width - 1, hence the + 1: a rightmost control at 576, 41 wide, has right()
    // 616 and gives 616 + 1 + 8 = 625.
    client->setFixedSize(extent.right() + 1 + margin, extent.bottom() + 1 + margin);
    int height = client->height();
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window); mainWindow && mainWindow->menuWidget())
        height += mainWindow->menuWidget()->sizeHint().height();
    window->setFixedSize(client->width(), height);
}

void CenterForm(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    // The screen's own left and top are added because a second screen does not start at 0, 0.
    window->move(area.left() + (area.width() - outer.width()) / 2,
                 area.top() + (area.height() - outer.height()) / 2);
}

void setStaysOnTop(QWidget* window, bool onTop)
{
    // Leaving early spares a shown window a needless hide and reshow.
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const bool wasVisible = window->isVisible();
    const QPoint position = window->pos();
    // Changing the flags of a shown window hides it; show it again where it was.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible) {
        window->move(position);
        window->show();
    }
}

} // namespace design
