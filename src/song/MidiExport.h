#pragma once

#include "midifile/MidiFileWriter.h"
#include "midifile/RealTimeMIDIClass.h"
#include "song/MidiExportSettings.h"
#include "util/FileError.h"

#include <QString>
#include <functional>

namespace fingrove {

class MCIClass;
class RunModels;
class ScalePlayerClass;
class StrumPlayer;

// Turns the chord sequence, played with its strums, into a Standard MIDI File:
// the three set-up tracks from the chosen settings, then the strum player run
// once through the cells in its file-output mode, writing the guitar's notes
// into the instrument track. The accompaniment is never exported. One lives as
// long as the export window; it keeps the events of the last build for the
// window to play back.
class MidiExport {
public:
    // `copyright` is the program's copyright line, written into the first track.
    MidiExport(RunModels& models, MCIClass& engine, StrumPlayer& player, QString copyright);

    // The settings as the window opens: default timing, 4/4, the engine's
    // instrument and channel, centre pan, the whole sequence.
    MidiExportSettings InitialSettings() const;
    // The default timing at `beatsPerMinute`: 500 ticks a quarter note at a
    // quarter note a beat, or under SMPTE timing 25 frames a second with 40
    // ticks a frame at 120 beats a minute, and proportionally more or fewer.
    static void ApplyDefaultTiming(MidiExportSettings& settings, int beatsPerMinute);

    // Builds every event of the file afresh. False when a setting cannot be
    // written (a tempo, division, time signature, instrument or channel out of
    // range) or a note could not be; `reason` then says why.
    bool Build(const MidiExportSettings& settings, QString* reason = nullptr);
    // Builds and writes the file to `path` through a temporary file, so a
    // failure leaves no half-written file and an older one as it was. A
    // failure is reported once, through the result and `error`.
    bool Save(const QString& path, const MidiExportSettings& settings, FileError* error = nullptr);

    // For a backing track rendered to sound, never for a MIDI file: appends
    // the accompaniment of the last build's cells as AccompanimentTrack, on
    // the accompaniment's channel and instrument and in time with the guitar.
    // False when a note could not be stored.
    bool AppendAccompaniment(ScalePlayerClass& accompaniment);
    static constexpr int AccompanimentTrack = RealTimeMIDIClass::InstrumentTrack + 1;

    // Sets the engine's range to every cell of the sequence (cell 0, the
    // current chord, when it is empty): what a build plays unless the
    // selection is chosen, and where the export window leaves the engine.
    void RangeOverWholeSequence();

    const MidiFileWriter& Writer() const { return m_writer; }
    // The values of the last build.
    const RealTimeMIDIClass& Timing() const { return m_timing; }
    // The length of the last build in ticks, the closing bar included.
    long TotalTime() const { return m_totalTime; }

private:
    // Takes the window's values into the file's settings.
    void ApplySettings(const MidiExportSettings& settings);
    // Runs `play` with the engine's range set to the cells exported, then
    // puts the range, the current cell and the chord back.
    void OverCells(bool selectionOnly, const std::function<void()>& play);
    // Plays the cells of the range into the instrument track.
    bool PlayIntoFile(const MidiExportSettings& settings);

    RunModels& m_models;
    MCIClass& m_engine;
    StrumPlayer& m_player;
    QString m_copyright;
    RealTimeMIDIClass m_timing;
    MidiFileWriter m_writer;
    long m_totalTime = 0;
    bool m_selectionOnly = false; // the range of the last build
};

} // namespace fingrove
