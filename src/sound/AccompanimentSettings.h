#pragma once

#include <array>
#include <cstdint>

namespace fingrove {

// The MIDI channel the accompaniment plays on, 0-based (channel 12).
constexpr int AccompanimentChannel = 11;

// The accompaniment ("Jazz"): one random note at a time beside the guitar, on
// its own instrument and channel. For each entry one of the four rhythm masks
// is drawn by its weight (bit i set = slot i of the entry sounds), and the slots
// take notes of the chord or, by ScaleChance, of the chosen scale.
struct AccompanimentSettings {
    std::array<int32_t, 4> NoteMask{};
    std::array<int32_t, 4> NoteMaskProb{};
    int16_t NumberNotes = 8;   // slots in an entry: 8 (4/4) or 6 (6/4)
    float ScaleChance = 0.0f;  // 0..1: chance that an entry draws from the scale
    int16_t JazzOctave = 0;    // semitones: -24, -12, 0, 12 or 24; InitJazz keeps it
    bool JazzSequence = false; // accompany the sequencer
    bool JazzOnly = false;     // the accompaniment alone, without the guitar
    // The chord selector's remembered scale and first-note list positions, the
    // chosen scale's note set (doubled) and whether the accompaniment uses it.
    int16_t ChdSelect = 0;
    int16_t ChdSelectRoot = 0;
    int32_t ScaleMask = 0;
    int16_t PlayJazz = 0;
};

} // namespace fingrove
