#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace fingrove {

// Prints to a PDF without a display, through the program's own windows made
// on the offscreen platform:
//   fingrove --print-pdf IN.fgs OUT.pdf
//       the chart of the sequence, as the sequencer prints it;
//   fingrove --print-pdf --chord ROOT TYPE [--capo N] [--left-handed] OUT.pdf
//       the Standard chords page of a chord.
// A failure prints one line and leaves no OUT file.
class CommandLinePrint {
public:
    static constexpr int Done = 0;
    static constexpr int Failed = 2;

    static bool Requested(int argc, char** argv);
    static QString Usage();
    // `arguments` as the program got them, the program's name first. Needs
    // the application object (a QApplication).
    static int Run(const QStringList& arguments, QTextStream& err);
};

} // namespace fingrove
