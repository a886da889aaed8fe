#pragma once

#include <cstdint>

namespace fingrove {

// The device and instruments the program plays on, as the settings store keeps
// them and the MIDI setup window changes them.
struct SoundSettings {
    long DeviceID = -1;          // -1 the built-in synthesizer, else a system port
    uint8_t InstrumentType = 25; // the guitar's program
    uint8_t JazzInstrType = 50;  // the accompaniment's program
    long MidiVolumeL = 45874;    // 0 .. 65535
    uint8_t JazzVol = 127;       // the accompaniment's velocity
    float GuitarVol = 1.0f;      // the guitar's loudness beside the accompaniment, 0..1
};

} // namespace fingrove
