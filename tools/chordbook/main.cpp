// Compiles the chord book from its readable source:
//   fingrove_chordbook <chordbook.txt> <data folder> <chords.dat>
// The data folder holds the chord catalogue (Chords.INI) and the text table the
// catalogue's note names come from. A source that breaks the book's limits is
// refused with the line and the fault, and nothing is written.

#include "text/UiTextTable.h"
#include "theory/ChordBookCompiler.h"
#include "theory/ChordFiler.h"
#include "theory/SystemLists.h"
#include "util/ProfileFile.h"
#include "util/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

using namespace fingrove;

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <chordbook.txt> <data folder> <chords.dat>\n", argv[0]);
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QString dataDir = QString::fromLocal8Bit(argv[2]);
    const QString outputPath = QString::fromLocal8Bit(argv[3]);

    UiTextTable texts;
    QString error;
    if (!texts.Load(dataDir + QStringLiteral("/uitext.tsv"), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    ChordFiler filer(texts);
    const auto loaded = SystemLists(ProgramFolder(dataDir, dataDir)).FillChordData(filer);
    if (loaded.Number != 0) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.Description));
        return 1;
    }

    if (!QFileInfo::exists(sourcePath)) {
        std::fprintf(stderr, "%s: no such file\n", argv[1]);
        return 1;
    }
    const ChordBookCompiler::Result book =
        ChordBookCompiler::Compile(ReadTextFile(sourcePath), filer);
    if (!book.Ok()) {
        if (book.Line > 0)
            std::fprintf(stderr, "%s:%d: error: %s\n", argv[1], book.Line, qPrintable(book.Error));
        else
            std::fprintf(stderr, "%s: error: %s\n", argv[1], qPrintable(book.Error));
        return 1;
    }

    QDir().mkpath(QFileInfo(outputPath).absolutePath());
    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly) || output.write(book.Bytes()) < 0 || !output.commit()) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[3], qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
