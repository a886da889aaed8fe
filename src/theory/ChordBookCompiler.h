#pragma once

#include "theory/ChordBookRecord.h"
#include "theory/ChordBookSource.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <map>

namespace fingrove {

class ChordFiler;

// Turns the chord-book source into the records of chords.dat: each catalogue
// type's shapes go into its record (its ChordClassPointer), and for every root
// the five pictures are chosen, unless the source chooses them itself:
//
// - A root offers the movable shapes (1..15) that reach no higher than fret 15
//   there, and the open shapes written for that root.
// - Picture 0 is the first shape, by number, written for that root with an open
//   string: the open chord. Where there is none, the main shape lowest on the
//   neck (the E- or A-form barre); without main shapes, the lowest shape.
// - Pictures 1..4 go up the neck: shapes taken in number order, first those at
//   a position (lowest sounding fret) no picture has yet, then the others,
//   shown from the lowest position up.
// So the shape numbers rank the shapes, and every root needs five of them.
class ChordBookCompiler {
public:
    // The highest fret a chosen picture may reach (the neck has 18).
    static constexpr int HighestOfferedFret = 15;

    struct Result {
        std::map<int, ChordBookRecord> Records; // by record number
        int Line = 0;                           // the faulty source line, 0 = none
        QString Error;

        bool Ok() const { return Error.isEmpty(); }
        QByteArray Bytes() const;
    };

    static Result Compile(const QString& text, const ChordFiler& filer);

    // The pictures chosen at `root` from one type's shapes (by the rule above);
    // fewer than five when fewer fit.
    static std::vector<int> ChoosePictures(const std::vector<const ChordBookSource::Shape*>& shapes,
                                           int root);
};

} // namespace fingrove
