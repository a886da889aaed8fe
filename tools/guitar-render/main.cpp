// Renders a guitar picture and its description file from a readable source:
//   fingrove_guitar_render <source.txt> <output folder>
// writes <source>.bmp and <source>.gim (named after the source file) into the output folder.

#include "BmpWriter.h"
#include "GimWriter.h"
#include "GuitarLayout.h"
#include "GuitarPainter.h"
#include "GuitarSource.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

using namespace fingrove;

// The program returns 2 for a wrong argument count, 1 for any other failure and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source.txt> <output folder>\n", argv[0]);
        return 2;
    }
    QString error;
    const auto source = GuitarSource::Read(QString::fromLocal8Bit(argv[1]), &error);
    if (!source) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QStringList required = GuitarLayout::RequiredKeys();
    // Slotted headstocks also need the slot keys, which are checked together with the layout's
    // own.
    if (source->Word(QStringLiteral("headstock")) == u"slotted")
        required << QStringLiteral("slot") << QStringLiteral("slot span");
    const QStringList missing = source->Missing(required);
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "%s: missing %s\n", argv[1],
                     qPrintable(missing.join(QStringLiteral(", "))));
        return 1;
    }
    // The layout is checked before painting: a non-positive picture size or no marked fret stops
    // the run.
    const GuitarLayout layout(*source);
    if (layout.Width() <= 0 || layout.Height() <= 0 || layout.MarkedFrets() < 1) {
        std::fprintf(stderr, "%s: picture size or frets out of range\n", argv[1]);
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    // The folder and any missing parents are created; an existing folder passes.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }
    // Only the last suffix is dropped: "my.guitar.txt" becomes "my.guitar".
    const QString name = QFileInfo(QString::fromLocal8Bit(argv[1])).completeBaseName();
    const Canvas canvas = GuitarPainter(layout).Paint();
    // The BMP is written first; if it fails, the description file is not attempted, and one
    // message covers both.
    if (!BmpWriter::Write(canvas.Image(), folder.filePath(name + QStringLiteral(".bmp"))) ||
        !GimWriter::Write(layout, folder.filePath(name + QStringLiteral(".gim")))) {
        std::fprintf(stderr, "cannot write %s into %s\n", qPrintable(name), argv[2]);
        return 1;
    }
    return 0;
}
