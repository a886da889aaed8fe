#include "app/Executives.h"
#include "guitar/FingeringNamer.h"
#include "guitar/ShapeLister.h"
#include "program/Version.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    // Naming a fingering needs no window, so no display either.
    if (fingrove::ShapeLister::Requested(argc, argv))
        return fingrove::ShapeLister::Main(argc, argv);
    if (fingrove::FingeringNamer::Requested(argc, argv))
        return fingrove::FingeringNamer::Main(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fingrove"));
    QApplication::setApplicationDisplayName(QStringLiteral("Fingrove"));
    QApplication::setApplicationVersion(fingrove::ProgramVersionLabel().mid(4));
    QApplication::setDesktopFileName(QStringLiteral("fingrove"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Fingrove: chords, strums and chord sequences on a guitar neck."));
    parser.addHelpOption();
    parser.addVersionOption();
    fingrove::FingeringNamer::AddOptions(parser);
    fingrove::ShapeLister::AddOptions(parser);
    parser.addPositionalArgument(QStringLiteral("sequence"),
                                 QStringLiteral("A chord-sequence file (.fgs) to open."),
                                 QStringLiteral("[sequence]"));
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    return fingrove::Executives::Main(app, files.isEmpty() ? QString() : files.first());
}
