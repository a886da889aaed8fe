#pragma once

#include "sound/MidiBackend.h"
#include "sound/MidiQueue.h"
#include "sound/QueuedMessage.h"
#include "sound/SongClock.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace fingrove {

// Plays a time-stamped queue onto a device that has no clock of its own (a MIDI
// port): a thread sleeps on the steady clock until the next message is due and
// sends it. Immediate messages go through the same lock, so the device is only
// ever driven by one thread at a time.
class PortScheduler {
public:
    // Delivers one message to the device; true when it went. Called with the
    // scheduler's lock held, on the scheduler's thread or the caller's.
    using Sink = std::function<bool(const MidiMessage&)>;

    explicit PortScheduler(Sink sink);
    ~PortScheduler();
    PortScheduler(const PortScheduler&) = delete;
    PortScheduler& operator=(const PortScheduler&) = delete;

    // Reports each queued message once it has gone (on the scheduler's thread).
    void SetEvents(MidiBackendEvents events);

    bool SendNow(const MidiMessage& message);
    void Queue(const QueuedMessage& message);
    void Play();
    void Stop();
    void SetPaused(bool paused);
    void SetRate(double rate);
    std::size_t Pending();

    // Milliseconds on the steady clock since the scheduler was made.
    double Now() const;

    // A queue starts (and resumes) this many milliseconds after the call, so its
    // first message waits on the clock like every other rather than on the
    // thread being woken.
    static constexpr double StartMargin = 5.0;

private:
    void Run();

    Sink m_sink;
    MidiBackendEvents m_events;
    const std::chrono::steady_clock::time_point m_epoch = std::chrono::steady_clock::now();
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_quit = false;
    SongClock m_clock;
    MidiQueue m_queue;
    std::thread m_thread;
};

} // namespace fingrove
