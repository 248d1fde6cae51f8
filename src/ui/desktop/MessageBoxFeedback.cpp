#include "ui/desktop/MessageBoxFeedback.h"

#include "logic/lesson/ProgramValues.h"
#include "ui/desktop/MessageRecall.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void showMessage(QWidget* owner, QMessageBox::Icon icon, const QString& text, const QString& title)
{
    QWidget* const window = owner ? owner->window() : nullptr;
    QMessageBox box(icon, title, text, QMessageBox::Ok, window);
    box.setAccessibleName(SpokenCaption(title));
    // QMessageBox::setWindowModality resets the window flags, so the modality comes first.
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setDefaultButton(QMessageBox::Ok);
    // No focus hand-back after exec(): the box is transient for its owner, so the window manager
    // activates the owner when it closes, and the owner's own focus widget takes the keys again.
    const MessageRecall recall(&box);
    box.exec();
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
