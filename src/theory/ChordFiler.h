#pragma once

#include "theory/ChordBookRecord.h"
#include "theory/ChordTypeClass.h"
#include "util/FileError.h"

#include <QString>
#include <array>
#include <cstdint>

namespace fingrove {

class ChordObject;
class ProgramFolder;
class UiTextTable;

// The program's dictionary of music names: the twelve note names in their
// current spelling, the twenty interval names and the chord-type catalogue.
// It also reads the chord book (chords.dat), the shapes of the Standard chords
// pictures.
class ChordFiler {
public:
    static constexpr int MaxChordTypes = 45;
    static constexpr int IntervalCount = 20;

    explicit ChordFiler(const UiTextTable& texts);

    // Note names by note number, folded into 1..12 (13 and 25 are A again, 0 is A flat).
    QString Notes(int note) const;
    void SetNotes(int note, const QString& name);
    // The default spellings from the text table.
    void ResetNoteNames();

    QString IntervalName(int interval) const;
    void SetIntervalName(int interval, const QString& name);

    QString LongName(int type) const { return Type(type).LongName; }
    QString ShortName(int type) const { return Type(type).ShortName; }
    int16_t ChordClassInteger(int type) const { return Type(type).TypeInteger; }
    int16_t Mask(int type) const { return Type(type).Mask; }
    int16_t ChordClassPointer(int type) const { return Type(type).FilePointer; }
    ChordTypeClass& Type(int type);
    const ChordTypeClass& Type(int type) const;

    // The type whose short name equals `name` apart from letter case; the first
    // type (0) when none does.
    int ChrdTypeByStr(const QString& name) const;

    int16_t NumberChordTypes = 0;
    int16_t NumberMajor = 0;
    int16_t NumberMinor = 0;
    int16_t NumberAugmented = 0;
    int16_t NumberDiminished = 0;

    // Folds any note number into 1..12.
    static int Fold(int note);

    // --- The chord book ---
    static constexpr int ChordPictures = ChordBookRecord::Pictures;

    // Reads the book record of the chord type chord.Subscript and picks the
    // shapes of the five pictures for the working chord's root as it is fingered
    // behind the capo. When the book is missing or too short (or the type has
    // no record) no record is kept, the pictures keep shapes 1..5 and the error
    // is returned for the error box.
    FileError GetChordFile(const ProgramFolder& folder, const ChordObject& chord,
                           int capoFretPosition);
    // Puts the shape of picture chordNo - 1 (chordNo = 1..5) into the working
    // chord (slot 0): Fret, Mute and Finger of strings 1..6, placed on the neck
    // for the working chord's root with NormaliseShape. Note and Interval are
    // left to the fretboard. Without a record every string is muted.
    void GetChord(int chordNo, ChordObject& chord, int capoFretPosition) const;
    // Moves the book shape held in the working chord (frets as stored for root A)
    // to the working chord's root; see ChordShape::Place.
    static void NormaliseShape(ChordObject& chord, int capoFretPosition);
    // The shape number of picture 0..4.
    int ChordShapes(int picture) const { return m_chordShapes[static_cast<size_t>(picture)]; }
    // The record GetChordFile read last, when it read one.
    bool HasBookRecord() const { return m_hasBookRecord; }
    const ChordBookRecord& BookRecord() const { return m_bookRecord; }

private:
    const UiTextTable& m_texts;
    std::array<QString, 12> m_notes;
    std::array<QString, IntervalCount> m_intervals;
    std::array<ChordTypeClass, MaxChordTypes> m_types;
    ChordBookRecord m_bookRecord;
    bool m_hasBookRecord = false;
    std::array<int16_t, ChordPictures> m_chordShapes = {1, 2, 3, 4, 5};
};

} // namespace fingrove
