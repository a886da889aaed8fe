#pragma once

#include "midifile/MidiFileDefaults.h"

#include <QString>

namespace fingrove {

// What the export window lets the user choose, as plain values: the timing, the
// tempo, the time signature, the instrument track's voice, the range and the
// closing bar.
struct MidiExportSettings {
    // 0 for ticks per quarter note; 24, 25, 29 (30 drop-frame) or 30 for SMPTE
    // timing at that many frames a second.
    int FramesPerSecond = 0;
    // Ticks per quarter note, or per frame under SMPTE timing. 0 or less keeps
    // the timing of the build before.
    int Ticks = MidiFileDefaults::TicksPerQuarter;
    // The timing follows the engine's beats per minute: ticks, tempo and, under
    // SMPTE timing, the frame rate are set from it when the file is built.
    bool DefaultTiming = true;
    // Microseconds per quarter note.
    long Tempo = MidiFileDefaults::Tempo;
    // Time signature: numerator 1..32, denominator as a power of two (2 = quarter).
    int Numerator = 4;
    int DenominatorPower = 2;
    // Program number 0..127 of the instrument track and its name.
    int Instrument = 24;
    QString InstrumentName;
    // Channel counted from 0: 12 is channel 13.
    int Channel = 12;
    // Pan controller value, 64 at the centre.
    int Pan = 64;
    // The sequence's selection rather than all of it.
    bool SelectionOnly = false;
    // One bar of the time signature in which the last strings ring on.
    bool SustainLastBar = false;
};

} // namespace fingrove
