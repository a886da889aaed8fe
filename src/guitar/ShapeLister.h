#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;
class QTextStream;

namespace fingrove {

class ChordFiler;
class ChordObject;
class UiTextTable;

// Lists from the command line, without opening a window, the fingerings the
// Standard chords task offers for a root and chord type:
//   fingrove --shapes ROOT TYPE [--capo N]
// ROOT is a note name in either spelling ("Bb" or "A#"), TYPE a chord type's
// short or long name in any letter case. One line a picture, low E string first.
class ShapeLister {
public:
    static constexpr int Listed = 0;
    static constexpr int BadArguments = 2;
    static constexpr int NoCatalogue = 3;

    static bool Requested(int argc, char** argv);
    static void AddOptions(QCommandLineParser& parser);
    static int Main(int argc, char** argv);
    static int Run(const QStringList& arguments, const QString& shippedDir, QTextStream& out,
                   QTextStream& err);

    // Note number 1..12 of a note name in either spelling; 0 when unknown.
    static int RootByName(const UiTextTable& texts, const QString& name);
    // Chord type index by short or long name, any case; -1 when unknown.
    static int TypeByName(const ChordFiler& filer, const QString& name);
    // The pictures that fit a neck of `frets` frets with the capo on `capo`,
    // as fret strings ("x32010", or "8,10,10,9,8,8" when a fret has two digits).
    static QStringList Shapes(ChordFiler& filer, ChordObject& chord, const QString& shippedDir,
                              int root, int type, int capo, QString* error);
};

} // namespace fingrove
