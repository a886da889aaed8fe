#pragma once

#include "midifile/MidiFileDefaults.h"

#include <cstdint>
#include <optional>

namespace fingrove {

// The division word of a MIDI file's header: either metrical timing (ticks per
// quarter note, 1..32767, top bit clear) or SMPTE timing, where the high byte is
// minus the frames per second (24, 25, 29 for 30 drop-frame, 30) and the low
// byte the ticks per frame.
struct MidiFileDivision {
    bool Smpte = false;
    int TicksPerQuarter = MidiFileDefaults::TicksPerQuarter;
    int FramesPerSecond = 0;
    int TicksPerFrame = 0;

    static MidiFileDivision Metrical(int ticksPerQuarter);
    static MidiFileDivision SmpteFrames(int framesPerSecond, int ticksPerFrame);

    // Whether the values fit the word and name one of the four frame rates.
    bool Valid() const;
    // The word as the header stores it (meaningful only when Valid()).
    uint16_t Word() const;
    // The division a header word stands for, or nothing for an unknown frame rate
    // or a zero count.
    static std::optional<MidiFileDivision> FromWord(uint16_t word);

    friend bool operator==(const MidiFileDivision&, const MidiFileDivision&) = default;
};

} // namespace fingrove
