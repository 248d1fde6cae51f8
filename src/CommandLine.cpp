/*
 * Turns the raw arguments into a CommandLineRequest through a QCommandLineParser that knows help,
 * version and the table of Qt options. The checks run in a fixed order: errors first, then help,
 * then version, and only what passes all three yields a request to run. Parsing works on a copy of
 * the arguments, so argv still holds Qt's options for the application object that reads them
 * later.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <cstdio>

namespace {

struct QtOption {
    const char* name;
    const char* valueName;  // nullptr for a switch
};

// The options that QGuiApplication and QApplication take from the command line themselves.
constexpr std::array QtOptions{
    QtOption{"platform", "name"},       QtOption{"platformpluginpath", "path"},
    QtOption{"platformtheme", "name"},  QtOption{"plugin", "plugin"},
    QtOption{"display", "display"},     QtOption{"geometry", "geometry"},
    QtOption{"qwindowgeometry", "geometry"}, QtOption{"qwindowicon", "icon"},
    QtOption{"qwindowtitle", "title"},  QtOption{"session", "session"},
    QtOption{"style", "style"},         QtOption{"stylesheet", "file"},
    QtOption{"reverse", nullptr},       QtOption{"widgetcount", nullptr},
};

const char* const Description =
    "Lumex offers the eight written exercises of lesson 6 (\"6. lecke\") of the textbook Veltari\n"
    "for learners of Hungarian: word drills on plural and place suffixes (1a, 1b, 3a, 3b), a\n"
    "sentence drill (4) and three gap texts (2, 5, 6). Lumex checks each answer when Enter is\n"
    "pressed and shows the solution on request. On an English keyboard the Hungarian letters\n"
    "are typed through a key mapping: ' gives \xc3\xa1, ; gives \xc3\xa9, 0 gives \xc3\xb6, and so on.";

const char* const Epilogue =
    "\nQt's own options, such as -platform NAME, -display DISPLAY and -style STYLE, are passed on\n"
    "to Qt; -display names the X display in place of DISPLAY.\n"
    "See lumex(1) for the environment variables Lumex reads.\n";

} // namespace

CommandLineRequest readCommandLine(int argc, char* argv[])
{
    // Read as QCoreApplication reads them; an application object is made only for the help,
    // which names the program as it was started, so that a start of Lumex pays for none.
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    QCommandLineParser parser;
    // By default Qt reads a single dash as a cluster of one-letter options, so -platform would
    // fall apart into -p, -l, -a and so on; -h and -v still match here as names.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromUtf8(Description));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version of Lumex and ends."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qtOption : QtOptions) {
        // A null valueName becomes an empty string, which makes the option a switch; with a name,
        // the option takes the next argument, so the xcb in "-platform xcb" does not count as
        // positional.
        QCommandLineOption option(QString::fromLatin1(qtOption.name), QString(),
                                  QString::fromLatin1(qtOption.valueName));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QByteArray program = argc > 0 ? QByteArray(argv[0]) : QByteArrayLiteral("lumex");
    // parse() reports failure instead of ending the process as process() would. Errors come before
    // help: "--help --bogus" ends with status 2.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        // A stray argument wins over a parser error when both occur.
        const QString error = parser.positionalArguments().isEmpty()
            ? parser.errorText()
            : QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program.constData(),
                     error.toLocal8Bit().constData(), program.constData());
        return {.run = false, .exitStatus = 2};
    }
    if (parser.isSet(help)) {
        const QCoreApplication application(argc, argv);
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        std::fputs(Epilogue, stdout);
        // exitStatus keeps its default of 0, as it does for the version.
        return {.run = false};
    }
    if (parser.isSet(version)) {
        std::printf("Lumex %s\n", LUMEX_VERSION);
        return {.run = false};
    }
    // value() gives the last -display when it is repeated.
    return {.platformNamed = parser.isSet(QStringLiteral("platform")),
            .display = parser.value(QStringLiteral("display")).toLocal8Bit()};
}
