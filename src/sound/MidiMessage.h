#pragma once

#include "midifile/MidiStatus.h"

#include <cstdint>

namespace fingrove {

// One short MIDI message: a status byte and two data bytes (the second unused by
// program changes and channel pressure).
struct MidiMessage {
    uint8_t Status = 0;
    uint8_t Data1 = 0;
    uint8_t Data2 = 0;

    int Channel() const { return MidiStatus::ChannelOf(Status); }
    int Kind() const { return MidiStatus::KindOf(Status); }
    // Note-on with velocity 0 is a note-off, as MIDI has it.
    bool IsNoteOn() const { return Kind() == MidiStatus::NoteOn && Data2 > 0; }
    // How many bytes go down the wire (program change and channel pressure carry one data byte).
    int Length() const
    {
        if (Kind() == MidiStatus::ProgramChange || Kind() == MidiStatus::ChannelPressure)
            return 2;
        return Status >= MidiStatus::System ? 1 : 3;
    }

    friend bool operator==(const MidiMessage&, const MidiMessage&) = default;
};

} // namespace fingrove
