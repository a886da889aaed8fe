#pragma once

#include "guitar/TuningPresets.h"
#include "theory/Neck.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QCommandLineParser;
class QTextStream;

namespace fingrove {

class ChordFiler;
class ChordObject;
class UiTextTable;

// Names a fingering from the command line without opening a window:
//   fingrove --name x32010 [--capo N] [--tuning INDEX]
// FRETS is six fields from the low E string to the high E string, each a fret
// number or "x" for a muted string: "x32010", or separated by blanks or commas
// when a fret has two digits ("8,10,10,9,8,8"). With a capo the frets count from
// the capo, as a chord shape played behind it. Prints the lines the Unknown
// chords task would list, one a line.
class FingeringNamer {
public:
    static constexpr int Muted = -1;
    static constexpr int HighestCapo = 11;

    // Exit codes.
    static constexpr int Found = 0;
    static constexpr int NotFound = 1;
    static constexpr int BadArguments = 2;
    static constexpr int NoCatalogue = 3;

    using Frets = std::array<int, Neck::Strings>;

    // The frets of FRETS (Muted for "x"), or nothing with a one-line reason.
    static std::optional<Frets> ParseFrets(const QString& text, QString* error);

    // Puts the fingering on the working chord (capo frets counted from the capo)
    // and identifies it. Returns the found-chords lines; empty when nothing matches.
    static QStringList Name(ChordObject& chord, const Frets& frets,
                            const TuningPresets::OpenStrings& openStrings, int capo);

    // True when the command line asks for a name (--name); such a run needs no display.
    static bool Requested(int argc, char** argv);
    // Adds --name, --capo and --tuning to the program's own help.
    static void AddOptions(QCommandLineParser& parser);
    // The whole command: makes a core application, reads the shipped catalogue,
    // prints and returns the exit code.
    static int Main(int argc, char** argv);
    // The command on given arguments (without the program name) and catalogue folder.
    static int Run(const QStringList& arguments, const QString& shippedDir, QTextStream& out,
                   QTextStream& err);

    // Runs a command of the command line with a core application (no display).
    using Command = int (*)(const QStringList&, const QString&, QTextStream&, QTextStream&);
    static int RunCommand(int argc, char** argv, Command command);
    // Reads the shipped text table and chord catalogue; on failure says why on `err`.
    static bool LoadCatalogue(const QString& shippedDir, UiTextTable& texts, ChordFiler& filer,
                              QTextStream& err);
};

} // namespace fingrove
