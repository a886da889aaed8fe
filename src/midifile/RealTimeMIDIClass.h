#pragma once

#include "midifile/MidiFileDefaults.h"
#include "midifile/MidiFileDivision.h"

#include <QString>
#include <cstdint>

namespace fingrove {

class MidiFileWriter;

// The settings of one MIDI-file export and the set-up events it opens the file
// with: track 1 carries the copyright, tempo and time signature, track 2 the
// time signature and the sequence's name, track 3 the time signature, the
// instrument's name, program and pan, and then the notes. The notes themselves
// are appended to InstrumentTrack by whoever plays the sequence into the file.
class RealTimeMIDIClass {
public:
    static constexpr int HeaderTrack = 1;
    static constexpr int TitleTrack = 2;
    static constexpr int InstrumentTrack = 3;
    // Texts in the file are kept short: at most this many characters, trimmed.
    static constexpr int MaxTextLength = 50;

    // Microseconds per quarter note.
    long Tempo = MidiFileDefaults::Tempo;
    // The division word: ticks per quarter note, or for SMPTE timing minus 256
    // times the frames per second plus the ticks per frame (SmpteDeltaTime).
    long DeltaTime = MidiFileDefaults::TicksPerQuarter;
    // -1 for SMPTE timing, 0 for ticks per quarter note.
    int SMPTETime = 0;
    // Frames per second under SMPTE timing: 24, 25, 29 (30 drop-frame) or 30.
    int FrameRate = 25;
    // Time signature: numerator 1..32 and the denominator as a power of two.
    int Numerator = 4;
    int Denominator = 2;
    // Program number 0..127 of the exported track and its name.
    int Instrument = 0;
    QString InstrumentReturnString;
    // Pan controller value, 64 at the centre.
    int Pan = 64;
    // Playback start position in ticks.
    long Start = 0;

    // The division word of SMPTE timing for a frame rate and ticks per frame
    // (25 frames and 40 ticks: -6360, the bytes E7 28).
    static long SmpteDeltaTime(int framesPerSecond, int ticksPerFrame)
    {
        return -256L * framesPerSecond + ticksPerFrame;
    }

    // The file's division from DeltaTime, SMPTETime and FrameRate.
    MidiFileDivision Division() const;
    // How much later the final note-offs come when the last bar is sustained: one
    // bar of the time signature at the default ticks a quarter note (2000 for 4/4).
    long SustainLastBarTicks() const;

    // Each appends its track's set-up events at the start of the track (delta 0)
    // and returns false when a value cannot be written (a tempo outside
    // 1..16777215, a time signature or channel out of range). Nothing is
    // repeated: a value that failed once would fail again.
    bool WriteHeaderTrack(MidiFileWriter& writer, const QString& copyright) const;
    bool WriteTitleTrack(MidiFileWriter& writer, const QString& songName) const;
    // `channel` counts from 0.
    bool WriteInstrumentTrack(MidiFileWriter& writer, int channel) const;
    // All three, in order, after the division is set; the event list is not
    // emptied first.
    bool WriteTracks(MidiFileWriter& writer, const QString& copyright, const QString& songName,
                     int channel) const;

private:
    bool WriteTimeSignature(MidiFileWriter& writer, int track) const;
};

} // namespace fingrove
