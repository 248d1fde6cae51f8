// The floor of the start-up benchmark: a Qt Widgets program that shows one empty window.

#include "FirstShownReport.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    FirstShownReport::installIfAsked();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
