#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace fingrove {

struct MidiExportSettings;

// Exports a chord-sequence file from the command line, with no window and no
// display: "--export-midi IN.fgs OUT.mid" writes the MIDI file the export
// window would with its defaults, "--export-audio IN.fgs OUT.wav" plays that
// through the built-in synthesizer into a WAV file. The options stand for the
// window's boxes and are checked as the window checks what is typed, except
// that a value the window would change is refused with a one-line error.
//
// The sequence loads as File Open loads it, but questions get their quiet
// answers, its notes are not shown, the user's settings are only read and
// nothing is written outside the chosen output file.
class CommandLineExport {
public:
    static constexpr int Done = 0;
    // A bad argument, an input that cannot be read or an output that cannot be written.
    static constexpr int Failed = 2;

    // Whether the first argument asks for an export or for the usage.
    static bool Requested(int argc, char** argv);
    static bool HelpRequested(int argc, char** argv);

    // The export commands and their options, for the usage text.
    static QString Usage();

    // Runs the export that `arguments` (the program's name first) ask for.
    // Errors go to `err` on one line; the audio export shows its progress
    // there when `showProgress`. Returns the exit code.
    static int Run(const QStringList& arguments, QTextStream& err, bool showProgress);

    // The export's options applied to `settings` (the window's defaults);
    // false with `error` set for an unknown option or a value out of range.
    static bool ApplyOptions(const QStringList& options, MidiExportSettings& settings,
                             QString& error);
};

} // namespace fingrove
