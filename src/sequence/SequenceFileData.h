#pragma once

#include "sequence/SequenceClass.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace fingrove {

// Everything a chord-sequence file holds, as plain values in the order and the
// units of the file. A file is read into a fresh one of these and only handed
// on once it has been read whole, so a damaged file never leaves the program's
// models half loaded.
struct SequenceFileData {
    // One stored chord of the bank, as the file keeps it.
    struct StoredChord {
        int16_t Root = 0;                // 1..12, 1 = A
        QString Name = QString(8, u' '); // the chord type's short name; blanks = empty slot
        std::array<int16_t, 6> Note{};   // per string 1..6
        std::array<int16_t, 6> Fret{};
        std::array<int16_t, 6> Interval{};
        std::array<int16_t, 6> Finger{};
        std::array<int16_t, 6> Mute{}; // 0 sounds, -1 no note chosen, -2 muted

        bool operator==(const StoredChord&) const = default;
    };

    // One entry of the pick table. The volume is kept as the file has it: a
    // fraction 0..1 in the oldest files, 0..127 since.
    struct Pick {
        int16_t Strings = 0;
        int32_t Delay = 0;
        float Volume = 0.0f;

        bool operator==(const Pick&) const = default;
    };

    // A strum that the cells use.
    struct UsedStrum {
        int16_t ListIndex = 0;
        int16_t StrumChoice = 0; // its first pick in the table, as the cells name it
        int16_t InUse = -1;
        int32_t Attack = 0;
        QString Name; // stored from revision g on

        bool operator==(const UsedStrum&) const = default;
    };

    // The accompaniment settings and the chord selector's scale, from revision h on.
    struct Accompaniment {
        float ScaleChance = 0.0f;
        int16_t NumberNotes = 8;
        std::array<int32_t, 4> NoteMask{};
        std::array<int32_t, 4> NoteMaskProb{};
        uint8_t JazzVol = 0;
        float GuitarVol = 0.0f;
        uint8_t JazzInstrType = 0;
        bool JazzSequence = false;
        int16_t JazzOctave = 0;
        int16_t Scale = 0;     // list index of the chord selector's scale list
        int16_t ScaleRoot = 0; // list index of its scale-root list

        bool operator==(const Accompaniment&) const = default;
    };

    QString Title; // at most 50 characters
    QString Notes; // without the version tag
    // The revision letter of the file read: 'a' for a file without a tag, else
    // the tag's letter. Writing always writes the current layout.
    char16_t Revision = u'h';

    int16_t Capo = 0;
    std::array<int16_t, 6> OpenStrings{8, 13, 18, 23, 27, 32};
    int16_t TuningChoice = 0;

    int16_t LastChord = 0;           // highest bank slot in use
    int16_t Count = 0;               // chords in the bank
    std::vector<StoredChord> Chords; // slots 1..LastChord
    // Spellings of A#/Bb, C#/Db, D#/Eb, F#/Gb, G#/Ab: 0 the first name, 2 the
    // second. Files older than revision f leave them as they were.
    std::array<int16_t, 5> Spellings{};

    std::vector<SequenceCell> Cells{SequenceCell{}}; // cells 0..Last

    int16_t Tempo = 0;               // the strum tempo slider
    std::vector<Pick> Picks{Pick{}}; // entries 0..pick count
    std::vector<UsedStrum> UsedStrums;

    Accompaniment Backing; // left as it is for files older than revision h

    bool operator==(const SequenceFileData&) const = default;
};

} // namespace fingrove
