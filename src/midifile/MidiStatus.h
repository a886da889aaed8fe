#pragma once

#include <cstdint>

namespace fingrove {

// The status bytes of the MIDI messages the program sends and the devices
// play, and of the events a Standard MIDI File holds. A channel message keeps
// its kind in the high four bits and the channel index 0..15 in the low four;
// from System up a message belongs to no channel. A byte with the top bit
// clear is a data byte, never a status.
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

    // In a file: a system-exclusive event, its bytes following as they are,
    // and its continuation (or any bytes to pass on unread).
    static constexpr uint8_t SystemExclusive = 0xF0;
    static constexpr uint8_t SystemExclusiveMore = 0xF7;
    // In a file the system reset's byte opens a meta event instead; its type
    // follows in the next byte.
    static constexpr uint8_t Meta = 0xFF;

    // The types of the meta events the program writes and reads.
    static constexpr uint8_t MetaCopyright = 0x02;
    static constexpr uint8_t MetaTrackName = 0x03;
    static constexpr uint8_t MetaInstrumentName = 0x04;
    static constexpr uint8_t MetaEndOfTrack = 0x2F;
    static constexpr uint8_t MetaTempo = 0x51;
    static constexpr uint8_t MetaTimeSignature = 0x58;

    // The controllers the program sets: the pan, and the one that silences
    // every note of its channel.
    static constexpr uint8_t PanController = 10;
    static constexpr uint8_t AllNotesOffController = 123;

    // The status of a `kind` message on channel index `channel` (0..15).
    static constexpr uint8_t OnChannel(uint8_t kind, int channel)
    {
        return static_cast<uint8_t>(kind + channel);
    }
    static constexpr int KindOf(uint8_t status) { return status & 0xF0; }
    static constexpr int ChannelOf(uint8_t status) { return status & 0x0F; }
    static constexpr bool IsStatus(uint8_t byte) { return byte >= NoteOff; }
    // Note on and off, controllers, programs, pressure and pitch bend.
    static constexpr bool IsChannelMessage(uint8_t status)
    {
        return IsStatus(status) && status < System;
    }
    static constexpr bool IsSystemExclusive(uint8_t status)
    {
        return status == SystemExclusive || status == SystemExclusiveMore;
    }
    // How many data bytes a channel message carries: one for a program change
    // or channel pressure, two for the rest.
    static constexpr int DataBytes(uint8_t status)
    {
        return KindOf(status) == ProgramChange || KindOf(status) == ChannelPressure ? 1 : 2;
    }
};

} // namespace fingrove
