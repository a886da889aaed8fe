/*
 * The built-in synthesizer backend: opening creates a FluidSynth synthesizer and a sequencer that
 * runs on its sample clock, optionally starts a desktop sound driver, then loads the SoundFont on
 * a loader thread or inline. Until loading has finished, SendNow and SetVolume park non-note
 * messages and the gain under m_pendingMutex, and LoadSoundFont applies them before it sets
 * m_loadFinished. Queued messages become timer events in the sequencer, and OnSequencerEvent, on
 * whichever thread renders the sound, applies each one once and reports it sent. Play, pause and
 * rate changes remove every event, move the song clock, then reschedule the entries not yet sent.
 */
#include "sound/backends/FluidSynthBackend.h"

#include "midifile/MidiStatus.h"
#include "sound/MidiOutput.h"
#include "sound/backends/ApplyToSynth.h"

#include <QFileInfo>
#include <QStringList>
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

namespace fingrove {

namespace {

// The synthesizer's own complaints become the words of our error messages
// instead of lines on the terminal.
std::mutex g_logMutex;
// Holds only the latest kept log line: each new one overwrites it, and TakeLogError empties it.
QString g_lastLogError;

// FluidSynth ranks levels from panic (lowest) to debug, so only panic and error lines are kept;
// warnings are routed here only to be silenced.
void KeepLogError(int level, const char* message, void*)
{
    if (level > FLUID_ERR || !message)
        return;
    // The loader thread and the audio thread may log while another thread takes the text.
    std::lock_guard lock(g_logMutex);
    g_lastLogError = QString::fromLocal8Bit(message).trimmed();
}

void CaptureLog()
{
    // Log functions are process-wide, so they are installed once however many backends exist; info
    // and debug get no function, so they print nothing.
    static std::once_flag once;
    std::call_once(once, [] {
        fluid_set_log_function(FLUID_ERR, KeepLogError, nullptr);
        fluid_set_log_function(FLUID_WARN, KeepLogError, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    });
}

// Reading clears the text, so an error left by an earlier call is not appended to a later failure.
QString TakeLogError()
{
    std::lock_guard lock(g_logMutex);
    QString text = g_lastLogError;
    g_lastLogError.clear();
    return text;
}

// Called once per audio driver the library was built with; `data` is StartAudio's list, and the
// setting name is not needed.
void CollectOption(void* data, const char*, const char* option)
{
    static_cast<QStringList*>(data)->append(QString::fromUtf8(option));
}

} // namespace

FluidSynthBackend::FluidSynthBackend() : FluidSynthBackend(Options{}) {}

FluidSynthBackend::FluidSynthBackend(Options options) : m_options(std::move(options))
{
    // The path is settled once, here, so a later change to FINGROVE_SOUNDFONT does not affect this
    // backend.
    m_soundFontPath = m_options.SoundFont.isEmpty() ? DefaultSoundFont() : m_options.SoundFont;
}

// The loader thread uses m_synth, so it must finish before anything is deleted.
FluidSynthBackend::~FluidSynthBackend()
{
    if (m_loader.joinable())
        m_loader.join();
    // Sound output first (it runs the sequencer), then the sequencer (it hangs on
    // the synthesizer's clock), then the synthesizer.
    if (m_driver)
        delete_fluid_audio_driver(m_driver);
    if (m_sequencer)
        delete_fluid_sequencer(m_sequencer);
    if (m_event)
        delete_fluid_event(m_event);
    if (m_synth)
        delete_fluid_synth(m_synth);
    // Settings last: the synthesizer and driver were made from them.
    if (m_settings)
        delete_fluid_settings(m_settings);
}

QString FluidSynthBackend::DefaultSoundFont()
{
    const QString chosen = qEnvironmentVariable("FINGROVE_SOUNDFONT");
    if (!chosen.isEmpty())
        return chosen;
    // Debian's choice of General MIDI SoundFont first, then where other systems keep one.
    const QString debian = QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2");
    for (const QString& path : {debian, QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
                                QStringLiteral("/usr/share/soundfonts/default.sf2"),
                                QStringLiteral("/usr/share/soundfonts/FluidR3_GM.sf2")})
        if (QFileInfo::exists(path))
            return path;
    // With no SoundFont found, the Debian path is still returned, so CreateSynth's error names a
    // real place to put one.
    return debian;
}

void FluidSynthBackend::SetEvents(MidiBackendEvents events)
{
    m_events = std::move(events);
}

MidiResult FluidSynthBackend::CreateSynth()
{
    CaptureLog();
    const QFileInfo soundFont(m_soundFontPath);
    // Checked before anything is created, so this failure leaves nothing to free.
    if (!soundFont.isFile() || !soundFont.isReadable())
        return MidiResult::Failure(
            QStringLiteral("The built-in synthesizer has no SoundFont: %1 was not found.")
                .arg(m_soundFontPath));

    m_settings = new_fluid_settings();
    fluid_settings_setnum(m_settings, "synth.sample-rate", m_options.SampleRate);
    fluid_settings_setint(m_settings, "synth.dynamic-sample-loading",
                          m_options.DynamicSampleLoading ? 1 : 0);
    fluid_settings_setint(m_settings, "synth.lock-memory", 0);
    fluid_settings_setint(m_settings, "synth.reverb.active", m_options.Effects ? 1 : 0);
    fluid_settings_setint(m_settings, "synth.chorus.active", m_options.Effects ? 1 : 0);
    // 0.8 × 0.7 = 0.56, the gain SetVolume would give for a left volume of about 45875 out of
    // 65535.
    fluid_settings_setnum(m_settings, "synth.gain", FullGain * 0.7);
    m_synth = new_fluid_synth(m_settings);
    // The settings are freed and cleared, so a later Open starts again from nothing; the log line
    // says why the synthesizer failed.
    if (!m_synth) {
        delete_fluid_settings(m_settings);
        m_settings = nullptr;
        return MidiResult::Failure(
            QStringLiteral("The built-in synthesizer could not start. %1").arg(TakeLogError()));
    }
    // Driven by the synthesizer's sample clock: whoever renders the sound runs the queue.
    m_sequencer = new_fluid_sequencer2(0);
    fluid_sequencer_register_fluidsynth(m_sequencer, m_synth);
    // Passing `this` is how the static callback finds this backend again.
    m_client =
        fluid_sequencer_register_client(m_sequencer, "Fingrove queue", OnSequencerEvent, this);
    // One event is refilled for every scheduled entry; source -1 is no client, and every event
    // goes to this backend's client.
    m_event = new_fluid_event();
    fluid_event_set_source(m_event, -1);
    fluid_event_set_dest(m_event, m_client);
    return MidiResult::Success();
}

MidiResult FluidSynthBackend::StartAudio()
{
    // A sound server that is not running is not started for us (JACK would try,
    // and take seconds to give up).
    if (!qEnvironmentVariableIsSet("JACK_NO_START_SERVER"))
        qputenv("JACK_NO_START_SERVER", "1");
    // Only drivers named here can be tried; a preferred name the library lacks is skipped.
    QStringList available;
    fluid_settings_foreach_option(m_settings, "audio.driver", &available, CollectOption);
    const QStringList usual = {QStringLiteral("pipewire"), QStringLiteral("pulseaudio"),
                               QStringLiteral("alsa"),     QStringLiteral("jack"),
                               QStringLiteral("sdl2"),     QStringLiteral("oss")};
    const QStringList& preferred =
        m_options.AudioDrivers.isEmpty() ? usual : m_options.AudioDrivers;
    // The file name and type matter only to the "file" driver; "raw" means samples with no header.
    if (!m_options.AudioFile.isEmpty()) {
        fluid_settings_setstr(m_settings, "audio.file.name",
                              QFile::encodeName(m_options.AudioFile).constData());
        fluid_settings_setstr(m_settings, "audio.file.type", "raw");
    }
    QStringList tried;
    QString reason;
    for (const QString& name : preferred) {
        if (!available.contains(name))
            continue;
        tried << name;
        fluid_settings_setstr(m_settings, "audio.driver", name.toUtf8().constData());
        m_driver = new_fluid_audio_driver(m_settings, m_synth);
        if (m_driver) {
            m_driverName = name;
            // Log text left by drivers that failed before this one is thrown away.
            TakeLogError();
            return MidiResult::Success();
        }
        // Only the last failing driver's reason reaches the error.
        reason = TakeLogError();
    }
    return MidiResult::Failure(
        QStringLiteral("The built-in synthesizer found no sound output (tried %1). %2")
            .arg(tried.join(QStringLiteral(", ")), reason)
            .trimmed());
}

bool FluidSynthBackend::LoadSoundFont()
{
    if (m_options.BeforeLoading)
        m_options.BeforeLoading();
    const QByteArray path = QFile::encodeName(m_soundFontPath);
    // The final 1 resets the presets so the new SoundFont's instruments are chosen.
    const bool loaded = fluid_synth_sfload(m_synth, path.constData(), 1) != FLUID_FAILED;
    {
        // What was asked for while loading, in order, before anything new gets through.
        std::lock_guard lock(m_pendingMutex);
        if (loaded) {
            for (const MidiMessage& message : m_replay)
                ApplyToSynth(m_synth, message);
            if (m_pendingGain)
                fluid_synth_set_gain(m_synth, static_cast<float>(*m_pendingGain));
            m_loaded = true;
        }
        // Cleared on failure too: with no SoundFont, kept messages can never be applied.
        m_replay.clear();
        m_pendingGain.reset();
        m_loadFinished = true;
    }
    // Only a background load reports through the event; an inline load's failure is returned by
    // Open instead.
    if (!loaded && m_options.LoadInBackground && m_events.Failed)
        m_events.Failed(MidiOutput::ErrorSoundFont,
                        QStringLiteral("The SoundFont %1 could not be loaded. %2")
                            .arg(m_soundFontPath, TakeLogError())
                            .trimmed());
    return loaded;
}

// After the join the outcome is final; with no loader thread (inline load, or never opened) the
// current state is returned.
bool FluidSynthBackend::WaitForSoundFont()
{
    if (m_loader.joinable())
        m_loader.join();
    return m_loaded.load();
}

MidiResult FluidSynthBackend::Open(int id)
{
    // Only device -1 exists.
    if (id != -1)
        return MidiResult::Failure(
            QStringLiteral("The built-in synthesizer is device -1, not %1.").arg(id));
    // Reopening after Close reuses the synthesizer, driver and SoundFont made before.
    if (!m_synth) {
        MidiResult created = CreateSynth();
        if (!created.Ok)
            return created;
    }
    // Sound output first: without it there is nothing to load the SoundFont for.
    if (m_options.AudioOutput && !m_driver) {
        MidiResult audio = StartAudio();
        if (!audio.Ok)
            return audio;
    }
    // Loading is tried once per backend; a failed load is not retried, and the check below fails
    // every later Open.
    if (!m_loadStarted) {
        m_loadStarted = true;
        if (m_options.LoadInBackground) {
            m_loader = std::thread([this] { LoadSoundFont(); });
        } else if (!LoadSoundFont()) {
            return MidiResult::Failure(QStringLiteral("The SoundFont %1 could not be loaded. %2")
                                           .arg(m_soundFontPath, TakeLogError())
                                           .trimmed());
        }
    }
    {
        std::lock_guard lock(m_pendingMutex);
        // While a background load is still running, Open succeeds and messages are kept until it
        // ends.
        if (m_loadFinished && !m_loaded)
            return MidiResult::Failure(
                QStringLiteral("The SoundFont %1 could not be loaded.").arg(m_soundFontPath));
    }
    m_open = true;
    return MidiResult::Success();
}

// The synthesizer and sound output keep running; only the queue stops.
void FluidSynthBackend::Close()
{
    Stop();
    m_open = false;
}

MidiResult FluidSynthBackend::SetVolume(int left, int)
{
    if (!m_open)
        return MidiResult::Failure(QStringLiteral("The built-in synthesizer is not open."));
    // Only `left` counts, as there is no stereo volume; 32768 gives 0.8 × 32768 / 65535 ≈ 0.4, and
    // values outside 0..65535 are clamped.
    const double gain = FullGain * std::clamp(left, 0, 65535) / 65535.0;
    {
        std::lock_guard lock(m_pendingMutex);
        if (!m_loadFinished) {
            // Only the latest gain asked for before loading ends is applied.
            m_pendingGain = gain;
            return MidiResult::Success();
        }
    }
    fluid_synth_set_gain(m_synth, static_cast<float>(gain));
    return MidiResult::Success();
}

MidiResult FluidSynthBackend::SendNow(const MidiMessage& message)
{
    if (!m_open)
        return MidiResult::Failure(QStringLiteral("The built-in synthesizer is not open."));
    {
        std::lock_guard lock(m_pendingMutex);
        if (!m_loadFinished) {
            // A note now would be heard late or not at all; the rest is kept.
            if (message.Kind() != MidiStatus::NoteOff && message.Kind() != MidiStatus::NoteOn)
                m_replay.push_back(message);
            return MidiResult::Success();
        }
    }
    // Loading has finished here, so false means it failed.
    if (!m_loaded)
        return MidiResult::Failure(QStringLiteral("The built-in synthesizer has no SoundFont."));
    ApplyToSynth(m_synth, message);
    return MidiResult::Success();
}

void FluidSynthBackend::Reset()
{
    // -1 is every channel; without a SoundFont nothing is sounding.
    if (m_loaded)
        fluid_synth_all_notes_off(m_synth, -1);
}

void FluidSynthBackend::OnSequencerEvent(unsigned int, fluid_event_t* event, fluid_sequencer_t*,
                                         void* data)
{
    // The audio thread (or Render's caller): send, mark, hand the report on.
    if (fluid_event_get_type(event) != FLUID_SEQ_TIMER)
        return;
    auto* self = static_cast<FluidSynthBackend*>(data);
    auto* entry = static_cast<Entry*>(fluid_event_get_data(event));
    // The exchange marks the entry sent and returns the earlier value, so an entry whose timer
    // fires twice is applied and reported once.
    if (entry->Sent.exchange(true))
        return;
    // With no SoundFont the message is dropped but still reported sent.
    if (self->m_loaded.load())
        ApplyToSynth(self->m_synth, entry->Message.Message);
    if (self->m_events.Sent)
        self->m_events.Sent(entry->Message.Batch, entry->Message.Tag);
}

double FluidSynthBackend::Now() const
{
    // Sequencer ticks, in milliseconds; 0 before the synthesizer exists.
    return m_sequencer ? static_cast<double>(fluid_sequencer_get_tick(m_sequencer)) : 0.0;
}

void FluidSynthBackend::Schedule(Entry& entry)
{
    const double now = Now();
    // Song time becomes synthesizer time through the clock and is rounded to a whole tick; a time
    // already past is moved to now, so 1234.6 becomes 1235, but with now at 1300 it becomes 1300.
    const double at =
        std::max(now, std::round(m_clock.DeviceTime(static_cast<double>(entry.Message.TimeVal))));
    fluid_event_timer(m_event, &entry);
    // The entry's address rides with the event, which holds because the deque never moves entries;
    // 1 makes the time absolute.
    fluid_sequencer_send_at(m_sequencer, m_event, static_cast<unsigned int>(at), 1);
}

void FluidSynthBackend::ScheduleUnsent()
{
    // Sent entries stay in the queue until Stop and are skipped here.
    for (Entry& entry : m_entries)
        if (!entry.Sent.load())
            Schedule(entry);
}

void FluidSynthBackend::Unschedule()
{
    // Returns only once no report is being made: the sequencer holds its lock
    // while it calls us.
    if (m_sequencer)
        fluid_sequencer_remove_events(m_sequencer, -1, m_client, -1);
}

void FluidSynthBackend::Queue(const QueuedMessage& message)
{
    if (!m_open)
        return;
    // Kept even while the clock is stopped or paused, to be scheduled by Play or on resuming; when
    // closed the message is dropped.
    Entry& entry = m_entries.emplace_back(message);
    if (m_clock.Advancing())
        Schedule(entry);
}

// At 44100 Hz: 2 × 64 × 1000 / 44100 ≈ 2.9, rounded up to 3 ms; at 48000 Hz also 3.
double FluidSynthBackend::StartMargin() const
{
    // The sequencer's clock reads the start of the last block made, in whole
    // milliseconds; the next block may begin up to a block and a millisecond
    // later. Starting that far ahead keeps a message stamped 0 in its place
    // before the ones after it.
    return std::ceil(2.0 * 64 * 1000 / m_options.SampleRate);
}

void FluidSynthBackend::Play()
{
    if (!m_open)
        return;
    // Events timed from the old clock start are removed before the clock moves.
    Unschedule();
    m_clock.Start(Now() + StartMargin());
    ScheduleUnsent();
}

void FluidSynthBackend::Stop()
{
    // Events point at entries, so they are removed before the entries are freed.
    Unschedule();
    m_entries.clear();
    m_clock.Stop();
}

void FluidSynthBackend::SetPaused(bool paused)
{
    if (paused) {
        Unschedule();
        m_clock.Pause(Now());
    } else if (m_clock.Paused()) {
        m_clock.Resume(Now() + StartMargin());
        ScheduleUnsent();
    }
}

void FluidSynthBackend::SetRate(double rate)
{
    // Not advancing: the rate is only recorded; Play or resuming schedules with it.
    if (!m_clock.Advancing()) {
        m_clock.SetRate(Now(), rate);
        return;
    }
    Unschedule();
    m_clock.SetRate(Now(), rate);
    ScheduleUnsent();
}

void FluidSynthBackend::Render(float* left, float* right, int frames)
{
    // With sound output the driver plays the synthesizer, so this gives silence.
    if (!m_synth || m_options.AudioOutput) {
        std::fill(left, left + frames, 0.0f);
        std::fill(right, right + frames, 0.0f);
        return;
    }
    // Block by block, so the queue is looked at as often as the audio thread would.
    constexpr int Block = 64;
    for (int done = 0; done < frames; done += Block) {
        const int length = std::min(Block, frames - done);
        // Each write lets the sequencer handle the events due by that block; 100 frames are
        // written as 64 then 36, each at offset `done` in both buffers.
        fluid_synth_write_float(m_synth, length, left, done, 1, right, done, 1);
    }
}

} // namespace fingrove
