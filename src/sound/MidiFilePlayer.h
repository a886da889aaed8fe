#pragma once

#include "midifile/MidiFileDivision.h"
#include "midifile/MidiFileEvent.h"

#include <QList>

namespace fingrove {

class MCIClass;

// Plays a built MIDI file through the sound engine, from a chosen position,
// while the export window is open. Its channel messages are queued by their
// place in the file: one tick of the file is one of the engine's time units
// (a millisecond at 120 beats a minute) at the engine's tempo when the player
// was made, and the file's own timing plays it faster or slower. The engine's
// sent-reports give the position. While the player lives, the engine is in
// its MIDI-file mode and plays on the player's channel; closed, it is left on
// channel 13 at its normal speed with no strum playing.
class MidiFilePlayer {
public:
    // The channel the program plays on when no file does (channel 13).
    static constexpr int ProgramChannel = 12;

    explicit MidiFilePlayer(MCIClass& engine);
    ~MidiFilePlayer();
    MidiFilePlayer(const MidiFilePlayer&) = delete;
    MidiFilePlayer& operator=(const MidiFilePlayer&) = delete;

    // The engine's beats a minute as the player found them; an engine whose
    // tempo was never set plays at 120.
    int BeatsPerMinute() const { return m_beatsPerMinute; }

    // The events of the built file (every track's; only channel messages
    // sound) and its length in ticks, the closing bar included.
    void Take(QList<MidiFileEvent> events, long length);
    // Plays the file at the speed its division and tempo (microseconds a
    // quarter note) give: frames a second times ticks a frame against the
    // opening beats a minute under SMPTE timing, ticks a quarter note and
    // tempo against the default timing at the opening beats otherwise.
    void SetTiming(const MidiFileDivision& division, long tempo);

    // Where playing starts, in ticks; notes before it are left out, the
    // instrument's set-up never is.
    void SetStart(long ticks) { m_start = ticks; }
    long Start() const { return m_start; }

    // Opens the device afresh and queues the file from the start position;
    // false (and nothing playing) when no device opens.
    bool Play();
    // Holds or resumes playing; nothing while the file is not playing.
    void Pause(bool paused);
    // Stops playing and closes the device.
    void Stop();
    bool Playing() const { return m_playing; }
    // Where playing stands, in ticks.
    long Position() const;
    // The last queued event has sounded, or the device stopped playing.
    bool Finished() const;

    // The channel (0..15) the engine plays on while the player lives.
    void SetChannel(int channel);
    int Channel() const;

    // Stops and leaves the engine as the rest of the program plays it; once
    // only, and on destruction at the latest.
    void Close();

private:
    MCIClass& m_engine;
    QList<MidiFileEvent> m_events;
    long m_length = 0;
    int m_beatsPerMinute = 120;
    // Beats a minute / 120 x 1000: the SMPTE speed's yardstick.
    long m_clockScale = 1000;
    // The default tempo at the opening beats a minute.
    long m_openingTempo = 0;
    long m_start = 0;
    // Where the last queued event stands, in ticks.
    long m_playEnd = 0;
    bool m_playing = false;
    bool m_closed = false;
};

} // namespace fingrove
