#pragma once

#include "sound/MidiBackend.h"
#include "sound/SongClock.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_sequencer_t fluid_sequencer_t;
typedef struct _fluid_audio_driver_t fluid_audio_driver_t;
typedef struct _fluid_event_t fluid_event_t;

namespace fingrove {

// The built-in synthesizer, device -1: a software synthesizer playing a General
// MIDI SoundFont through the desktop's sound output.
//
// Timing: queued messages are scheduled inside the synthesizer, on its own sample
// clock, so each sounds at the start of the synthesis block (64 frames) in which
// its time falls, however late a thread wakes. The sent-report comes from the
// audio thread and is only handed on.
//
// Start-up: the SoundFont loads on a thread of its own, so opening returns at
// once. Until it has loaded, instrument and controller messages are kept and
// applied when it has; notes asked for meanwhile are not heard. Samples load as
// instruments are first used, so only those take memory.
class FluidSynthBackend : public MidiBackend {
public:
    struct Options {
        // Empty: DefaultSoundFont().
        QString SoundFont;
        // Without output nothing plays the synthesizer: its owner calls Render
        // (tests, measurements).
        bool AudioOutput = true;
        // The sound systems to try, in order, by the synthesizer's names for
        // them; empty: the desktop's usual ones, PipeWire first.
        QStringList AudioDrivers;
        // Where the "file" sound system writes raw 16-bit stereo samples.
        QString AudioFile;
        bool LoadInBackground = true;
        // Reverb and chorus.
        bool Effects = true;
        // Samples load as instruments are first used (the whole SoundFont otherwise).
        bool DynamicSampleLoading = true;
        double SampleRate = 44100.0;
        // Runs on the loading thread before the SoundFont is read (tests hold it there).
        std::function<void()> BeforeLoading;
    };

    FluidSynthBackend();
    explicit FluidSynthBackend(Options options);
    ~FluidSynthBackend() override;
    FluidSynthBackend(const FluidSynthBackend&) = delete;
    FluidSynthBackend& operator=(const FluidSynthBackend&) = delete;

    // FINGROVE_SOUNDFONT when set, else the system's General MIDI SoundFont
    // (Debian's default-GM.sf2, or FluidR3 where other systems keep it).
    static QString DefaultSoundFont();
    static QString DeviceLabel() { return QStringLiteral("Built-in synthesizer"); }
    // The synthesizer's gain at full volume.
    static constexpr double FullGain = 0.8;

    void SetEvents(MidiBackendEvents events) override;
    int DeviceCount() override { return 0; }
    QString DeviceName(int id) override { return id == -1 ? DeviceLabel() : QString(); }
    MidiResult Open(int id) override;
    void Close() override;
    bool CanSetVolume() const override { return true; }
    bool CanSetStereoVolume() const override { return false; }
    MidiResult SetVolume(int left, int right) override;
    MidiResult SendNow(const MidiMessage& message) override;
    void Reset() override;
    void Queue(const QueuedMessage& message) override;
    void Play() override;
    void Stop() override;
    void SetPaused(bool paused) override;
    void SetRate(double rate) override;

    // Only without audio output: renders the next `frames` frames into the two
    // channels, running the queue as the audio thread would.
    void Render(float* left, float* right, int frames);
    // Blocks until the SoundFont has loaded or failed to; true when it loaded.
    bool WaitForSoundFont();
    bool SoundFontLoaded() const { return m_loaded.load(); }
    double SampleRate() const { return m_options.SampleRate; }
    // How far ahead of the synthesizer's clock a queue starts (or resumes), in ms.
    double StartMargin() const;
    // The desktop sound system playing the synthesizer; empty when none.
    const QString& AudioDriver() const { return m_driverName; }

private:
    struct Entry {
        explicit Entry(const QueuedMessage& message) : Message(message) {}
        QueuedMessage Message;
        std::atomic<bool> Sent{false};
    };

    MidiResult CreateSynth();
    MidiResult StartAudio();
    bool LoadSoundFont();
    static void OnSequencerEvent(unsigned int time, fluid_event_t* event,
                                 fluid_sequencer_t* sequencer, void* data);
    double Now() const;
    void Schedule(Entry& entry);
    void ScheduleUnsent();
    void Unschedule();

    Options m_options;
    QString m_soundFontPath;
    MidiBackendEvents m_events;
    bool m_open = false;

    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    fluid_sequencer_t* m_sequencer = nullptr;
    fluid_event_t* m_event = nullptr;
    short m_client = -1;
    fluid_audio_driver_t* m_driver = nullptr;
    QString m_driverName;

    std::thread m_loader;
    bool m_loadStarted = false;
    std::atomic<bool> m_loaded{false};
    std::mutex m_pendingMutex;
    // Guarded by m_pendingMutex: what waits for the SoundFont.
    bool m_loadFinished = false;
    std::vector<MidiMessage> m_replay;
    std::optional<double> m_pendingGain;

    // The queue. Only this thread adds or removes entries; the audio thread marks
    // them sent. Entries stay put (a deque never moves them) while scheduled.
    std::deque<Entry> m_entries;
    SongClock m_clock;
};

} // namespace fingrove
