#include "CommandLine.h"
#include "FirstShownReport.h"
#include "PlatformChoice.h"
#include "ui/desktop/LazySpeech.h"
#include "ui/desktop/MessageBoxFeedback.h"
#include "ui/program/Program.h"

#include <QApplication>
#include <QDateTime>
#include <QRandomGenerator>

int main(int argc, char* argv[])
{
    const CommandLineRequest request = readCommandLine(argc, argv);
    if (!request.run)
        return request.exitStatus;
    // Qt's xcb platform takes -display over DISPLAY; the platform choice before it asks the display
    // named in DISPLAY, so that display is the one named.
    if (!request.display.isEmpty())
        qputenv("DISPLAY", request.display);
    if (!choosePlatform(request.platformNamed))
        return 1;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumex"));
    QApplication::setApplicationVersion(QStringLiteral(LUMEX_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("lumex"));
    FirstShownReport::installIfAsked();

    MessageBoxFeedback feedback;
    LazySpeech speech;
    QRandomGenerator random{quint32(QDateTime::currentMSecsSinceEpoch())};
    Program program(feedback, speech, random);
    QObject::connect(&program, &Program::ended, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    program.start();
    return QApplication::exec();
}
