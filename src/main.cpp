/*
 * Decides from the command line how the program runs. Listing shapes and naming a fingering run
 * before any Qt application object exists. Exports and their help get a core application, and so
 * does a version request. Printing to PDF uses a widget application on the offscreen platform.
 * Anything else starts the full window program. The checks run in that order, and the first match
 * wins.
 */
#include "app/CommandLineExport.h"
#include "app/CommandLinePrint.h"
#include "app/Executives.h"
#include "guitar/FingeringNamer.h"
#include "guitar/ShapeLister.h"
#include "program/Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

void NameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("fingrove"));
    // The version is the label from its fifth character on.
    QCoreApplication::setApplicationVersion(fingrove::ProgramVersionLabel().mid(4));
}

void DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Fingrove: chords, strums and chord sequences on a guitar neck."));
    parser.addHelpOption();
    parser.addVersionOption();
    fingrove::FingeringNamer::AddOptions(parser);
    fingrove::ShapeLister::AddOptions(parser);
    parser.addPositionalArgument(QStringLiteral("sequence"),
                                 QStringLiteral("A chord-sequence file (.fgs) to open."),
                                 QStringLiteral("[sequence]"));
}

// Like the usage, the version is printed without a display.
bool VersionRequested(int argc, char** argv)
{
    // The version flag is recognised only as the first argument.
    return argc >= 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0);
}

} // namespace

int main(int argc, char* argv[])
{
    // Naming a fingering needs no window, so no display either.
    if (fingrove::ShapeLister::Requested(argc, argv))
        return fingrove::ShapeLister::Main(argc, argv);
    if (fingrove::FingeringNamer::Requested(argc, argv))
        return fingrove::FingeringNamer::Main(argc, argv);

    // Exports and the usage run without a display: the application object is
    // the core one, made before anything else.
    if (fingrove::CommandLineExport::Requested(argc, argv)) {
        QCoreApplication app(argc, argv);
        NameApplication();
        if (fingrove::CommandLineExport::HelpRequested(argc, argv)) {
            QCommandLineParser parser;
            DescribeOptions(parser);
            // The help shows the general options followed by the export and print usage.
            QTextStream(stdout) << parser.helpText() << fingrove::CommandLineExport::Usage()
                                << fingrove::CommandLinePrint::Usage();
            return 0;
        }
        QTextStream err(stderr);
        return fingrove::CommandLineExport::Run(QCoreApplication::arguments(), err,
                                                isatty(fileno(stderr)) != 0);
    }

    if (VersionRequested(argc, argv)) {
        QCoreApplication app(argc, argv);
        NameApplication();
        QTextStream(stdout) << QCoreApplication::applicationName() << ' '
                            << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }

    // Printing to a PDF draws the program's windows, but never on a display.
    if (fingrove::CommandLinePrint::Requested(argc, argv)) {
        // The platform is set before the application object is made, since that object picks its
        // platform as it is built.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        NameApplication();
        QTextStream err(stderr);
        return fingrove::CommandLinePrint::Run(QApplication::arguments(), err);
    }

    QApplication app(argc, argv);
    NameApplication();
    QApplication::setApplicationDisplayName(QStringLiteral("Fingrove"));
    QApplication::setDesktopFileName(QStringLiteral("fingrove"));

    QCommandLineParser parser;
    DescribeOptions(parser);
    // Qt's processing prints the help or version and exits for those options, and also exits on an
    // unknown option.
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    // Only the first positional argument is used; with none, an empty path is passed.
    return fingrove::Executives::Main(app, files.isEmpty() ? QString() : files.first());
}
