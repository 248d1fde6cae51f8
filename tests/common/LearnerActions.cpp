/*
 * Sends mouse clicks and key presses to controls through QTest, and spells accented text as the
 * keys of an English layout before typing it.
 */
#include "LearnerActions.h"

#include <QAbstractButton>
#include <QAction>
#include <QTest>

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void click(QWidget* window, const char* buttonName)
{
    click(widget<QAbstractButton>(window, buttonName));
}

void chooseMenu(QWidget* window, const char* actionName)
{
    auto* action = window->findChild<QAction*>(QString::fromLatin1(actionName));
    if (!action)
        qFatal("no menu item %s", actionName);
    action->trigger();
}

QString englishKeys(const QString& text)
{
    // A letter and its key share an index in the two strings, so both must keep the same length
    // and order: é and the semicolon are both at 1.
    static const QString letters = QStringLiteral("áéíűőüöúóÁÉÍŰŐÜÖÚÓ");
    static const QString keys = QStringLiteral("';`\\[-0]=\":~|{_)}+");
    QString typed;
    for (const QChar c : text) {
        const qsizetype at = letters.indexOf(c);
        typed += at >= 0 ? keys.at(at) : c;
    }
    return typed;
}

void typeOnEnglishKeyboard(QWidget* box, const QString& text)
{
    QTest::keyClicks(box, englishKeys(text));
}

void pressEnter(QWidget* widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
}
