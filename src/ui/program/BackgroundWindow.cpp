/*
 * Dresses a plain grey top-level window once, in the constructor, and spreads it over the screen's
 * available area when it is opened.
 */
#include "ui/program/BackgroundWindow.h"

#include "ui/design/Colours.h"
#include "ui/design/WindowSetUp.h"
#include "ui/look/ClassicLook.h"

#include <QGuiApplication>
#include <QScreen>

BackgroundWindow::BackgroundWindow()
{
    design::setUpWindow(this, "hatter", Qt::Window);
    setWindowTitle(QStringLiteral("   L U M E X  !"));
    // A screen reader names a minimised window by its icon text.
    setWindowIconText(windowTitle());
    useClassicLook(this);
    design::setBackground(this, QColor(0xE0, 0xE0, 0xE0));
}

void BackgroundWindow::open()
{
    // Without a screen of its own the window takes the primary one.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    setGeometry(screen->availableGeometry());
    showMaximized();
}
