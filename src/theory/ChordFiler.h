#pragma once

#include "theory/ChordTypeClass.h"

#include <QString>
#include <array>
#include <cstdint>

namespace fingrove {

class UiTextTable;

// The program's dictionary of music names: the twelve note names in their
// current spelling, the twenty interval names and the chord-type catalogue.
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

private:
    const UiTextTable& m_texts;
    std::array<QString, 12> m_notes;
    std::array<QString, IntervalCount> m_intervals;
    std::array<ChordTypeClass, MaxChordTypes> m_types;
};

} // namespace fingrove
