#pragma once

#include <cstdint>

namespace fingrove {

// One short MIDI message: a status byte and two data bytes (the second unused by
// program changes and channel pressure).
struct MidiMessage {
    uint8_t Status = 0;
    uint8_t Data1 = 0;
    uint8_t Data2 = 0;

    int Channel() const { return Status & 0x0F; }
    int Kind() const { return Status & 0xF0; }
    // Note-on with velocity 0 is a note-off, as MIDI has it.
    bool IsNoteOn() const { return Kind() == 0x90 && Data2 > 0; }
    // How many bytes go down the wire (program change and channel pressure carry one data byte).
    int Length() const
    {
        if (Kind() == 0xC0 || Kind() == 0xD0)
            return 2;
        return Status >= 0xF0 ? 1 : 3;
    }

    friend bool operator==(const MidiMessage&, const MidiMessage&) = default;
};

} // namespace fingrove
