#pragma once

#include <cstdint>

namespace fingrove {

// The status bytes of the MIDI messages the program sends and the devices
// play. A channel message keeps its kind in the high four bits and the channel
// index 0..15 in the low four; from System up a message belongs to no channel.
struct MidiStatus {
    static constexpr uint8_t NoteOff = 0x80;
    static constexpr uint8_t NoteOn = 0x90; // with velocity 0 it ends the note
    static constexpr uint8_t KeyPressure = 0xA0;
    static constexpr uint8_t ControlChange = 0xB0;
    static constexpr uint8_t ProgramChange = 0xC0;
    static constexpr uint8_t ChannelPressure = 0xD0;
    static constexpr uint8_t PitchBend = 0xE0;
    static constexpr uint8_t System = 0xF0;
    static constexpr uint8_t SystemReset = 0xFF;

    // The control change that silences every note of its channel.
    static constexpr uint8_t AllNotesOffController = 123;

    // The status of a `kind` message on channel index `channel` (0..15).
    static constexpr uint8_t OnChannel(uint8_t kind, int channel)
    {
        return static_cast<uint8_t>(kind + channel);
    }
    static constexpr int KindOf(uint8_t status) { return status & 0xF0; }
    static constexpr int ChannelOf(uint8_t status) { return status & 0x0F; }
};

} // namespace fingrove
