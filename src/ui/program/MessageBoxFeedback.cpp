#include "ui/program/MessageBoxFeedback.h"

#include "ui/program/MessageRecall.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

void showMessage(QWidget* owner, QMessageBox::Icon icon, const QString& text, const QString& title)
{
    QWidget* const window = owner ? owner->window() : nullptr;
    QMessageBox box(icon, title, text, QMessageBox::Ok, window);
    // QMessageBox::setWindowModality resets the window flags, so the modality comes first.
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setDefaultButton(QMessageBox::Ok);
    // The learner goes on where the message interrupted: the focus returns to the control that had it.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const QPointer<QWidget> ownerWindow = window;
    const MessageRecall recall(&box);
    box.exec();
    if (ownerWindow && ownerWindow->isVisible())
        ownerWindow->activateWindow();
    if (focused && focused->isVisible())
        focused->setFocus(Qt::OtherFocusReason);
}

} // namespace

void MessageBoxFeedback::beep()
{
    QApplication::beep();
}

void MessageBoxFeedback::warn(QWidget* owner, const QString& text, const QString& title)
{
    showMessage(owner, QMessageBox::Warning, text, title);
}

void MessageBoxFeedback::inform(QWidget* owner, const QString& text, const QString& title)
{
    showMessage(owner, QMessageBox::Information, text, title);
}
