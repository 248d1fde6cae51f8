#include "TextFit.h"

#include "ui/widgets/FittedText.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

QStringList textsCutOff(QWidget* window)
{
    window->grab();
    QStringList cut;
    const auto check = [&](const QWidget* control, const QString& text) {
        // The program's own rule of what fits, at the font the control is painted with.
        if (!control->isHidden() && !text.isEmpty() && !textFitsAt(*control, control->font()))
            cut << control->objectName() + QStringLiteral(" \"") + text + u'"';
    };
    for (const QLabel* label : window->findChildren<QLabel*>())
        check(label, label->text());
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        check(button, button->text());
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        check(box, box->text());
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // Whatever a hidden popup holds (the items of a drop-down list) is not on the window.
        if (child->isVisibleTo(window) && !child->isWindow()
            && !child->parentWidget()->rect().contains(child->geometry()))
            cut << child->objectName() + QStringLiteral(" (outside its window)");
    }
    return cut;
}
