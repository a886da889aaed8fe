#pragma once

#include "theory/ChordShape.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <vector>

namespace fingrove {

class ChordFiler;

// The readable source of the chord book (data/src/chordbook.txt), parsed and
// checked against the chord-type catalogue. Each line is either a shape or a
// root's explicit choice of pictures; a ';' starts a comment:
//
//   <type> <n> <frets>[@<root>] <fingers> [open] [main]
//   <type> at <root> <s0> <s1> <s2> <s3> <s4>
//
// <type> is a short name of the catalogue, <n> the shape number 1..20. The
// frets list the six strings from the low E string, either as six characters
// ("x32010") or comma-separated ("x,12,11,9,10,9"), x for a muted string, as
// the shape is played at <root> (A when no root is given). The fingers are six
// characters: x or - muted, 0 open, 1..4 index to little finger, T thumb.
// A shape is movable unless marked open: written with open strings, those
// strings become a barre of the index finger at other roots, so the other
// fingers must leave the index free (1..3 as written). An open shape is offered
// only at the root it is written for. A main shape is a first choice where no
// open chord is written. See ChordBookCompiler for how pictures are chosen.
class ChordBookSource {
public:
    static constexpr int MaxShapeNumber = 20;

    struct Shape {
        int Type = 0;        // catalogue index
        int Number = 0;      // 1..20
        int Line = 0;        // in the source, from 1
        int WrittenRoot = 1; // the root the frets are written for (1 = A ... 12 = A flat)
        ChordShape Played;   // as written
        ChordShape Stored;   // as the book stores it: for root A, fingered as a barre
        bool OpenOnly = false;
        bool Main = false;
    };
    struct RootChoice {
        int Type = 0;
        int Root = 1;
        std::array<int, 5> Shapes{};
        int Line = 0;
    };

    // Parses the whole source; stops at the first faulty line.
    static ChordBookSource Parse(const QString& text, const ChordFiler& filer);

    bool Ok() const { return m_error.isEmpty(); }
    // The faulty line (from 1) and what is wrong with it.
    int ErrorLine() const { return m_errorLine; }
    const QString& Error() const { return m_error; }

    const std::vector<Shape>& Shapes() const { return m_shapes; }
    const std::vector<RootChoice>& RootChoices() const { return m_rootChoices; }

    // A note name as the book writes roots ("A", "Bb", "A#", ... "G#"): its note
    // number 1..12, or 0 when it is not one.
    static int NoteByName(QStringView name);
    // The name a root is written with in messages.
    static QString RootName(int root);

private:
    bool ParseLine(const QString& line, int number, const ChordFiler& filer);
    bool ParseShape(const QStringList& tokens, int type, int number);
    // The parts of a shape line, in the order they are checked; each fills in
    // `shape` or fails with what is wrong on line `number`.
    bool ParseFrets(const QString& written, int number, Shape& shape);
    bool ParseFlags(const QStringList& tokens, int number, Shape& shape);
    bool ParseFingers(const QString& fingers, int number, Shape& shape);
    bool StoreForRootA(int number, Shape& shape);
    // Written with an open string (its lowest sounding fret is 0).
    static bool HasOpenString(const Shape& shape);
    // A movable shape with open strings: they become a barre of the index
    // finger at other roots.
    static bool BarreAtOtherRoots(const Shape& shape);
    bool ParseRootChoice(const QStringList& tokens, int type, int number);
    bool Fail(int line, const QString& message);

    std::vector<Shape> m_shapes;
    std::vector<RootChoice> m_rootChoices;
    int m_errorLine = 0;
    QString m_error;
};

} // namespace fingrove
