#pragma once

#include "program/TempoScale.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace fingrove {

// One shipped chord sequence as a guitarist would make it in the program:
// chords picked from the chord book, dropped on the sequencer's cells, strums
// given to runs of cells, and the accompaniment set up.
struct SequencePlan {
    // A chord-book chord: root and type as the Standard chords task names
    // them, and the fingering wanted among its pictures, low E string first
    // ("x32010", frets from the nut; commas when a fret has two digits).
    struct Chord {
        QString Root;
        QString Type;
        QString Shape;
    };

    // A strum of the standard strum list, by its title, for cells First..Last.
    struct Strum {
        QString Title;
        int First = 1;
        int Last = 1;
    };

    // The accompaniment's settings, as the MIDI setup window and the chord
    // selector's scale lists make them.
    struct Backing {
        float ScaleChance = 0.0f;
        std::array<int32_t, 4> NoteMaskProb{1, 1, 1, 1};
        uint8_t JazzVol = 127;
        float GuitarVol = 1.0f;
        uint8_t JazzInstrType = 0;
        int16_t JazzOctave = 0;
        int16_t Scale = 0;     // scale list entry
        int16_t ScaleRoot = 0; // first-note list entry (0 = A)
    };

    QString FileName;
    QString Title;
    QString Notes;
    int16_t Capo = 0;
    int TempoSlider = TempoScale::StandardPosition;
    std::vector<Chord> Chords;
    // Cell k (from 1) plays bank chord Cells[k - 1] (from 1).
    std::vector<int> Cells;
    // Cells no strum names keep the plain strum a dropped chord gets.
    std::vector<Strum> Strums;
    std::optional<Backing> Accompaniment;
};

} // namespace fingrove
