#include "MessageBoxFeedback.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void showMessage(QMessageBox::Icon icon, const QString& text, const QString& title)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    // Every other window of the program stays on top; the message must come in front of them.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void MessageBoxFeedback::beep()
{
    QApplication::beep();
}

void MessageBoxFeedback::warn(const QString& text, const QString& title)
{
    showMessage(QMessageBox::Warning, text, title);
}

void MessageBoxFeedback::inform(const QString& text, const QString& title)
{
    showMessage(QMessageBox::Information, text, title);
}
