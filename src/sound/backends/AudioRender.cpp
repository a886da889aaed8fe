#include "sound/backends/AudioRender.h"

#include "midifile/MidiFileDefaults.h"
#include "midifile/MidiFileReader.h"
#include "midifile/MidiStatus.h"
#include "sound/backends/ApplyToSynth.h"
#include "sound/backends/FluidSynthBackend.h"
#include "util/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <fluidsynth.h>
#include <memory>
#include <utility>
#include <vector>

namespace fingrove {

namespace {

// The synthesizer is fed this many frames at a time between events.
constexpr int BlockFrames = 4096;

// An event of any track at its time from the start of the file.
struct TimedEvent {
    uint64_t Tick = 0;
    int Track = 0;
    MidiFileEvent Event;
};

// Turns the file's ticks into seconds: under ticks per quarter note through
// the tempo events, of whichever track (a format-1 file keeps them on its
// first); under SMPTE timing at the frame rate, 29 standing for 30 drop-frame.
class TickClock {
public:
    TickClock(const MidiFileDivision& division, const std::vector<TimedEvent>& events)
        : m_division(division)
    {
        for (const TimedEvent& e : events) {
            if (e.Event.IsMeta() && e.Event.Data1 == MidiStatus::MetaTempo &&
                e.Event.Data.size() == 3) {
                const auto* d = reinterpret_cast<const uint8_t*>(e.Event.Data.constData());
                const double tempo = (d[0] << 16) | (d[1] << 8) | d[2];
                if (tempo > 0)
                    m_tempi.emplace_back(e.Tick, tempo);
            }
        }
    }

    double Seconds(uint64_t tick) const
    {
        if (m_division.Smpte) {
            const double frames =
                m_division.FramesPerSecond == 29 ? 30000.0 / 1001.0 : m_division.FramesPerSecond;
            return static_cast<double>(tick) / (frames * m_division.TicksPerFrame);
        }
        const double perQuarter = std::max(m_division.TicksPerQuarter, 1);
        double seconds = 0;
        uint64_t from = 0;
        // Before the file's first tempo event.
        double tempo = MidiFileDefaults::Tempo;
        for (const auto& [at, next] : m_tempi) {
            if (at >= tick)
                break;
            seconds += static_cast<double>(at - from) / perQuarter * tempo / 1e6;
            from = at;
            tempo = next;
        }
        return seconds + static_cast<double>(tick - from) / perQuarter * tempo / 1e6;
    }

private:
    MidiFileDivision m_division;
    std::vector<std::pair<uint64_t, double>> m_tempi; // in time order
};

// Every track's events in one time line; at one tick the earlier track goes
// first, so a tempo on the first track rules the notes beside it. `endTick`
// is where the longest track ends.
std::vector<TimedEvent> InTimeOrder(const MidiFileReader& reader, uint64_t& endTick)
{
    std::vector<TimedEvent> events;
    endTick = 0;
    for (int t = 0; t < reader.Tracks().size(); ++t) {
        const MidiFileReader::Track& track = reader.Tracks()[t];
        endTick = std::max(endTick, track.EndTime);
        for (const MidiFileEvent& e : track.Events)
            events.push_back({e.Time, t, e});
    }
    std::stable_sort(events.begin(), events.end(), [](const TimedEvent& a, const TimedEvent& b) {
        return a.Tick != b.Tick ? a.Tick < b.Tick : a.Track < b.Track;
    });
    return events;
}

// Runs the synthesizer into the file, a block at a time, as far as it is
// told; after the first failed write it writes nothing more.
class SampleWriter {
public:
    SampleWriter(fluid_synth_t* synth, QSaveFile& file, qint64 total,
                 const std::function<void(double)>& progress)
        : m_synth(synth), m_file(file), m_total(total), m_progress(progress),
          m_block(static_cast<size_t>(BlockFrames) * AudioRender::Channels)
    {
    }

    void Write(const QByteArray& bytes)
    {
        m_written = m_written && m_file.write(bytes) == bytes.size();
    }

    // Renders the frames up to frame `until`.
    void RenderUntil(qint64 until)
    {
        constexpr int channels = AudioRender::Channels;
        while (m_written && m_done < until) {
            const int frames = static_cast<int>(std::min<qint64>(until - m_done, BlockFrames));
            fluid_synth_write_s16(m_synth, frames, m_block.data(), 0, channels, m_block.data(), 1,
                                  channels);
            for (size_t i = 0; i < static_cast<size_t>(frames) * channels; ++i)
                m_block[i] = qToLittleEndian(m_block[i]);
            const qint64 length = qint64(frames) * channels * AudioRender::BytesPerSample;
            m_written =
                m_file.write(reinterpret_cast<const char*>(m_block.data()), length) == length;
            m_done += frames;
            if (m_progress)
                m_progress(static_cast<double>(m_done) / static_cast<double>(m_total));
        }
    }

    bool Written() const { return m_written; }

private:
    fluid_synth_t* m_synth;
    QSaveFile& m_file;
    qint64 m_total;
    const std::function<void(double)>& m_progress;
    std::vector<int16_t> m_block;
    qint64 m_done = 0;
    bool m_written = true;
};

struct SynthDeleter {
    void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
    void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};

QByteArray WavHeader(qint64 frames)
{
    const auto dataBytes =
        static_cast<quint32>(frames * AudioRender::Channels * AudioRender::BytesPerSample);
    QByteArray header;
    const auto put32 = [&header](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        header.append(bytes, 4);
    };
    const auto put16 = [&header](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        header.append(bytes, 2);
    };
    header.append("RIFF");
    put32(36 + dataBytes);
    header.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(AudioRender::Channels);
    put32(AudioRender::SampleRate);
    put32(AudioRender::SampleRate * AudioRender::Channels * AudioRender::BytesPerSample);
    put16(AudioRender::Channels * AudioRender::BytesPerSample);
    put16(8 * AudioRender::BytesPerSample);
    header.append("data");
    put32(dataBytes);
    return header;
}

} // namespace

// The synthesizer of one render and its settings, freed in reverse order.
struct AudioRender::RenderingSynth {
    std::unique_ptr<fluid_settings_t, SynthDeleter> Settings;
    std::unique_ptr<fluid_synth_t, SynthDeleter> Synth;
};

AudioRender::AudioRender(QString soundFont)
    : m_soundFont(soundFont.isEmpty() ? FluidSynthBackend::DefaultSoundFont()
                                      : std::move(soundFont))
{
}

bool AudioRender::Fail(const QString& reason)
{
    m_error = reason;
    return false;
}

bool AudioRender::Render(const QByteArray& midi, const QString& wavPath)
{
    m_error.clear();
    m_frames = 0;
    MidiFileReader reader;
    if (!reader.Read(midi))
        return Fail(QStringLiteral("The MIDI data cannot be read: %1").arg(reader.Error()));
    uint64_t endTick = 0;
    const std::vector<TimedEvent> events = InTimeOrder(reader, endTick);
    const TickClock clock(reader.Division(), events);
    const auto frameAt = [&clock](uint64_t tick) {
        return static_cast<qint64>(std::llround(clock.Seconds(tick) * SampleRate));
    };
    const qint64 total = frameAt(endTick) + static_cast<qint64>(TailSeconds * SampleRate);

    RenderingSynth synth;
    if (!StartSynth(synth))
        return false;
    QSaveFile file(wavPath);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(QStringLiteral("Cannot write %1: %2").arg(wavPath, file.errorString()));
    SampleWriter samples(synth.Synth.get(), file, total, Progress);
    samples.Write(WavHeader(total));
    for (const TimedEvent& e : events) {
        samples.RenderUntil(std::min(frameAt(e.Tick), total));
        if (MidiStatus::IsChannelMessage(e.Event.Status))
            ApplyToSynth(synth.Synth.get(), {e.Event.Status, e.Event.Data1, e.Event.Data2});
    }
    samples.RenderUntil(total);

    QString reason = file.errorString();
    if (!samples.Written()) {
        file.cancelWriting();
        file.commit();
        return Fail(QStringLiteral("Cannot write %1: %2").arg(wavPath, reason));
    }
    if (!CommitWhole(file, &reason))
        return Fail(QStringLiteral("Cannot write %1: %2").arg(wavPath, reason));
    m_frames = total;
    return true;
}

bool AudioRender::StartSynth(RenderingSynth& synth)
{
    const QFileInfo font(m_soundFont);
    if (!font.isFile() || !font.isReadable())
        return Fail(QStringLiteral("No General MIDI SoundFont: %1 was not found (install "
                                   "fluid-soundfont-gm or set FINGROVE_SOUNDFONT).")
                        .arg(m_soundFont));
    synth.Settings.reset(new_fluid_settings());
    fluid_settings_t* settings = synth.Settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
    // Only the instruments played are read from the SoundFont.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.reverb.active", 1);
    fluid_settings_setint(settings, "synth.chorus.active", 1);
    // As loud as the built-in synthesizer at the stored volume's default.
    fluid_settings_setnum(settings, "synth.gain", FluidSynthBackend::FullGain * 0.7);
    synth.Synth.reset(new_fluid_synth(settings));
    if (!synth.Synth)
        return Fail(QStringLiteral("The synthesizer could not start."));
    if (fluid_synth_sfload(synth.Synth.get(), QFile::encodeName(m_soundFont).constData(), 1) ==
        FLUID_FAILED)
        return Fail(QStringLiteral("The SoundFont %1 could not be loaded.").arg(m_soundFont));
    return true;
}

} // namespace fingrove
