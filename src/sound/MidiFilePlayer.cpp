/*
 * Plays a built MIDI file through the engine. Construction reads the engine's beats a minute and
 * puts it in MIDI-file mode. Take and SetTiming load the events and set the engine's practice
 * speed. Play reopens the output and queues every channel message with the negative of its file
 * position as its tag. Position and Finished read the engine's Stage back, and Close undoes the
 * mode once.
 */
#include "sound/MidiFilePlayer.h"

#include "midifile/MidiFileDefaults.h"
#include "midifile/MidiStatus.h"
#include "sound/MCIClass.h"
#include "util/Rounding.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace fingrove {

namespace {

constexpr int StandardBeatsPerMinute = 120;

} // namespace

MidiFilePlayer::MidiFilePlayer(MCIClass& engine) : m_engine(engine)
{
    if (engine.BeatsPerMinute() > 0)
        m_beatsPerMinute = engine.BeatsPerMinute();
    // At 90 beats a minute this is 90 / 120 × 1000 = 750. An engine left at 120 keeps 1000.
    m_clockScale = Round(double(m_beatsPerMinute) / StandardBeatsPerMinute * 1000.0);
    m_openingTempo = MidiFileDefaults::TempoAt(m_beatsPerMinute);
    m_engine.Mode.MidiFile = true;
}

MidiFilePlayer::~MidiFilePlayer()
{
    Close();
}

void MidiFilePlayer::Take(QList<MidiFileEvent> events, long length)
{
    m_events = std::move(events);
    m_length = length;
}

void MidiFilePlayer::SetTiming(const MidiFileDivision& division, long tempo)
{
    // Under SMPTE timing, 25 frames × 40 ticks against a scale of 1000 gives 1.0. Otherwise, a
    // file with twice the default ticks a quarter at the opening tempo gives 2.0, and half that
    // tempo gives 4.0.
    const double factor =
        division.Smpte
            ? double(division.FramesPerSecond) * division.TicksPerFrame / double(m_clockScale)
            : double(division.TicksPerQuarter) / MidiFileDefaults::TicksPerQuarter *
                  double(m_openingTempo) / double(tempo);
    m_engine.SetPracticeTempo(factor);
}

bool MidiFilePlayer::Play()
{
    MCIClass& e = m_engine;
    // Until a message reports back, Position reads the start itself: the absolute value of
    // -m_start.
    e.Stage = -m_start;
    e.CloseOutputDevice();
    e.OpenOutputDevice();
    if (e.Output().DeviceState() == 0) {
        // No device: nothing can play, and nothing would ever end it.
        Stop();
        return false;
    }
    m_playing = true;
    e.Play();
    // The position rides on each message's tag as minus its place in the file.
    long total = 0;
    // total is the file position of each channel message. time adds up only the deltas of queued
    // messages, so the gaps of skipped notes drop out. With notes at ticks 0, 50 and 120 and a
    // start of 100, the first two are skipped and the third queues at time 70.
    long time = 0;
    m_playEnd = 0;
    for (const MidiFileEvent& event : m_events) {
        // Events that are not channel messages are skipped before their delta is counted.
        if (!MidiStatus::IsChannelMessage(event.Status))
            continue;
        total += static_cast<long>(event.Delta);
        const int kind = MidiStatus::KindOf(event.Status);
        const bool note = kind == MidiStatus::NoteOn || kind == MidiStatus::NoteOff;
        // Only notes before the start are left out. Program changes and controllers there still go
        // out, so the instrument is set up.
        if (note && total < m_start)
            continue;
        time += static_cast<long>(event.Delta);
        e.SendMIDIOut(event.Status, event.Data1, event.Data2, time, MidiOutput::ActionQueue,
                      -total);
        // Ends as the position of the last message queued; it stays 0 when nothing was queued.
        m_playEnd = total;
    }
    return true;
}

void MidiFilePlayer::Pause(bool paused)
{
    // Pause is called only when the wanted state differs from the output's, because the output's
    // pause action toggles.
    if (m_playing && paused != m_engine.Output().Paused())
        m_engine.Pause();
}

void MidiFilePlayer::Stop()
{
    m_engine.CloseOutputDevice();
    m_playing = false;
}

long MidiFilePlayer::Position() const
{
    // Stage carries a negative tag, so its absolute value is the position in ticks.
    return std::labs(m_engine.Stage);
}

bool MidiFilePlayer::Finished() const
{
    // Playing stops at whichever comes first, the file's length or its last queued message. With a
    // length of 1920 and the last note at 1800, the file is finished at 1800.
    return Position() >= std::min(m_length, m_playEnd) || !m_engine.Playing();
}

void MidiFilePlayer::SetChannel(int channel)
{
    m_engine.Channel = static_cast<int16_t>(channel);
}

int MidiFilePlayer::Channel() const
{
    return m_engine.Channel;
}

void MidiFilePlayer::Close()
{
    // The destructor calls Close, so an explicit Close followed by destruction restores the engine
    // only once.
    if (m_closed)
        return;
    m_closed = true;
    m_engine.Mode.MidiFile = false;
    Stop();
    m_engine.SetPracticeTempo(1.0);
    m_engine.MIDIToggle = false;
    // Whatever channel the file was given, the program plays on channel 13.
    m_engine.Channel = ProgramChannel;
}

} // namespace fingrove
