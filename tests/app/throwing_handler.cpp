// A window whose button handler throws, clicked once: what a fault inside a handler does to a
// test or debug build. tst_faults runs it and reads how it ended.
#include "ui/desktop/HandlerGuard.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool standard = argc > 1 && qstrcmp(argv[1], "standard") == 0;
    QPushButton button(QStringLiteral("&Next"));
    connectGuarded(&button, &QPushButton::clicked, &button, [standard] {
        if (standard)
            throw std::runtime_error("thrown by the test handler");
        throw 42;
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    // Only a build that lets faults pass gets here.
    std::fputs("the program went on after the fault\n", stdout);
    return 0;
}
