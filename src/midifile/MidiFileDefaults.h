#pragma once

#include "util/Rounding.h"

namespace fingrove {

// The timing a MIDI file has unless it is told otherwise: 500 ticks a quarter
// note at 500000 microseconds a quarter note (120 beats a minute), so that a
// tick lasts a millisecond, as the program's own time unit does at 120 beats
// a minute. A file with no tempo event plays at Tempo too.
struct MidiFileDefaults {
    static constexpr int TicksPerQuarter = 500;
    // Microseconds per quarter note.
    static constexpr long Tempo = 500000;

    // Microseconds per quarter note when a quarter note is one of
    // `beatsPerMinute` beats a minute, rounded as the tempo box shows it.
    static long TempoAt(double beatsPerMinute) { return Round(60000000.0 / beatsPerMinute); }
};

} // namespace fingrove
