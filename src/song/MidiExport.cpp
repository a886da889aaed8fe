/*
 * Builds a Standard MIDI File from the chord sequence. Build copies the chosen settings and fills
 * in default timing when asked. It moves the settings into the timing object, clears the writer's
 * events and writes the set-up tracks. It then runs the strum player over the cells, with the
 * player writing to the file. OverCells wraps each playthrough: it sets the engine's cell range,
 * then restores the range, the current cell and the chord. AppendAccompaniment reuses the last
 * build's range to add a time-sorted accompaniment track.
 */
#include "song/MidiExport.h"

#include "midifile/MidiFileDefaults.h"
#include "midifile/MidiStatus.h"
#include "program/RunModels.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sound/MCIClass.h"
#include "sound/ScalePlayerClass.h"
#include "sound/StrumPlayer.h"
#include "theory/ChordObject.h"
#include "util/Rounding.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace fingrove {

namespace {

// The default timing under SMPTE: this many ticks a frame at 25 frames a
// second and 120 beats a minute.
constexpr int DefaultFramesPerSecond = 25;
// At 120 beats a minute this gives 25 × 40 = 1000 ticks a second; other tempos scale the ticks,
// not the frame rate.
constexpr int DefaultTicksPerFrame = 40;
// The division word keeps ticks per frame in one byte.
constexpr int MostTicksPerFrame = 255;

} // namespace

MidiExport::MidiExport(RunModels& models, MCIClass& engine, StrumPlayer& player, QString copyright)
    : m_models(models), m_engine(engine), m_player(player), m_copyright(std::move(copyright))
{
}

MidiExportSettings MidiExport::InitialSettings() const
{
    MidiExportSettings settings;
    settings.Instrument = m_engine.Sound.InstrumentType;
    settings.Channel = m_engine.Channel;
    // Reads the engine's tempo as the window opens, so the first settings already match the
    // playback speed.
    ApplyDefaultTiming(settings, m_engine.BeatsPerMinute());
    return settings;
}

void MidiExport::ApplyDefaultTiming(MidiExportSettings& settings, int beatsPerMinute)
{
    // An engine whose tempo was never set plays at 120 beats a minute.
    const double beats = beatsPerMinute > 0 ? beatsPerMinute : 120.0;
    // Any nonzero frame rate is replaced by 25, so the default SMPTE timing ignores the frame rate
    // chosen. For example, 90 beats a minute gives round(90 / 120 × 40) = 30 ticks a frame.
    if (settings.FramesPerSecond == 0) {
        settings.Ticks = MidiFileDefaults::TicksPerQuarter;
        settings.Tempo = MidiFileDefaults::TempoAt(beats);
    } else {
        settings.FramesPerSecond = DefaultFramesPerSecond;
        settings.Ticks = Round(beats / 120.0 * DefaultTicksPerFrame);
    }
}

void MidiExport::ApplySettings(const MidiExportSettings& settings)
{
    // Ticks of 0 or less leave the timing as the build before had it.
    if (settings.Ticks > 0) {
        // SMPTETime 0 marks ticks per quarter note; -1 marks SMPTE timing, with DeltaTime packed
        // from the frame rate and ticks.
        if (settings.FramesPerSecond == 0) {
            m_timing.SMPTETime = 0;
            m_timing.DeltaTime = settings.Ticks;
        } else {
            m_timing.SMPTETime = -1;
            m_timing.FrameRate = settings.FramesPerSecond;
            // Ticks above 255 are clipped, so 300 ticks a frame is stored as 255.
            m_timing.DeltaTime = RealTimeMIDIClass::SmpteDeltaTime(
                settings.FramesPerSecond, std::min(settings.Ticks, MostTicksPerFrame));
        }
    }
    m_timing.Tempo = settings.Tempo;
    m_timing.Numerator = settings.Numerator;
    m_timing.Denominator = settings.DenominatorPower;
    m_timing.Instrument = settings.Instrument;
    m_timing.InstrumentReturnString = settings.InstrumentName;
    m_timing.Pan = settings.Pan;
}

bool MidiExport::Build(const MidiExportSettings& chosen, QString* reason)
{
    // Writes the reason only when the caller asked for one, and always yields false, so each check
    // below can return it directly.
    const auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    // Works on a copy, so default timing never changes the caller's settings.
    MidiExportSettings settings = chosen;
    if (settings.DefaultTiming)
        ApplyDefaultTiming(settings, m_engine.BeatsPerMinute());
    ApplySettings(settings);
    // The event list and total length are cleared before any check, so a failed build leaves an
    // empty file rather than events left over from the last build.
    m_writer.NewEventList();
    m_totalTime = 0;
    if (!m_timing.Division().Valid())
        return fail(QStringLiteral("the timing cannot be stored in a MIDI file"));
    if (!m_timing.WriteTracks(m_writer, m_copyright, m_models.Sequence().SongName,
                              settings.Channel))
        return fail(QStringLiteral("the tempo, time signature, instrument, channel or pan "
                                   "cannot be stored in a MIDI file"));
    if (!PlayIntoFile(settings))
        return fail(QStringLiteral("a note cannot be stored in a MIDI file"));
    return true;
}

void MidiExport::OverCells(bool selectionOnly, const std::function<void()>& play)
{
    SequenceClass& sequence = m_models.Sequence();
    // Saves the current cell, chord and range first, because playing moves the sequence pointer
    // through every cell.
    const int pointer = sequence.Pointer();
    const int chord = m_models.Chord().Selection();
    const int16_t start = m_engine.Start;
    const int16_t finish = m_engine.Finish;
    if (selectionOnly) {
        m_engine.Start = static_cast<int16_t>(sequence.Start());
        m_engine.Finish = static_cast<int16_t>(sequence.Finish());
    } else {
        // Either branch is undone after `play` returns.
        RangeOverWholeSequence();
    }
    play();
    // The window stays open over the sequence: it is left on the cell and
    // chord it showed, and the engine with the range it had.
    m_engine.Start = start;
    m_engine.Finish = finish;
    m_models.Sequence().SetPointer(pointer);
    m_models.Chord().SetSelection(chord);
}

void MidiExport::RangeOverWholeSequence()
{
    const SequenceClass& sequence = m_models.Sequence();
    // An empty sequence plays its cell 0, the current chord.
    m_engine.Start = static_cast<int16_t>(sequence.Last > 0 ? 1 : 0);
    m_engine.Finish = sequence.Last;
}

bool MidiExport::PlayIntoFile(const MidiExportSettings& settings)
{
    // Kept so AppendAccompaniment later covers the same cells as this build.
    m_selectionOnly = settings.SelectionOnly;
    OverCells(settings.SelectionOnly, [&] {
        StrumPlayer::FileTarget target;
        target.Writer = &m_writer;
        target.Track = RealTimeMIDIClass::InstrumentTrack;
        target.Channel = settings.Channel;
        target.RingOn = settings.SustainLastBar ? m_timing.SustainLastBarTicks() : 0;
        m_player.SetFileTarget(target);
        m_player.PlaySequence(1);
        // Clears the file target inside the playthrough, so the player goes back to live output
        // before the range is restored.
        m_player.SetFileTarget({});
        // Read inside the playthrough, while the engine still holds this build's total.
        m_totalTime = m_engine.TotalTime;
    });
    return m_player.FileWritten();
}

bool MidiExport::AppendAccompaniment(ScalePlayerClass& accompaniment)
{
    struct Note {
        long Time;
        uint8_t Status;
        uint8_t Key;
        uint8_t Velocity;
    };
    std::vector<Note> notes;
    // The sink catches each accompaniment event as data instead of sending it to the device.
    accompaniment.SetSink([&notes](long time, uint8_t status, uint8_t key, uint8_t velocity) {
        notes.push_back({time, status, key, velocity});
    });
    OverCells(m_selectionOnly, [&] {
        accompaniment.InitPlay();
        for (int cell = m_engine.Start; cell <= m_engine.Finish; ++cell) {
            m_models.Sequence().SetPointer(cell);
            accompaniment.PlayScale();
        }
        m_models.Picks().Reset();
    });
    accompaniment.SetSink(nullptr);
    // In the order the device's queue would play them.
    std::stable_sort(notes.begin(), notes.end(),
                     [](const Note& a, const Note& b) { return a.Time < b.Time; });

    bool written = m_writer.AppendChannelEvent(
        AccompanimentTrack, MidiStatus::OnChannel(MidiStatus::ProgramChange, AccompanimentChannel),
        m_engine.Sound.JazzInstrType);
    long last = 0;
    for (const Note& note : notes) {
        // Negative times are clamped to 0, so no delta can wrap when cast to unsigned.
        const long time = std::max(note.Time, 0L);
        // Once one append fails, the short-circuit stops every later append.
        written = written &&
                  m_writer.AppendChannelEvent(AccompanimentTrack, note.Status, note.Key,
                                              note.Velocity, static_cast<uint32_t>(time - last));
        last = time;
    }
    return written;
}

bool MidiExport::Save(const QString& path, const MidiExportSettings& settings, FileError* error)
{
    QString reason;
    // A build failure is reported in the same form as a write failure, with the path and the
    // build's reason in one message.
    if (!Build(settings, &reason)) {
        if (error)
            *error = FileError{FileError::FileAccess,
                               QStringLiteral("Cannot write %1: %2").arg(path, reason)};
        return false;
    }
    return m_writer.Save(path, error);
}

} // namespace fingrove
