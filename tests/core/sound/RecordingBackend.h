/*
 * Stands in for a MIDI device in tests: configuration fields decide which ports exist, whether
 * opening fails and which volume controls are offered, and every request is recorded in public
 * fields. Queued messages wait in a MidiQueue and leave only when the test calls Step, which turns
 * their song times into device times through the SongClock and stamps them with the virtual Now.
 * Play, pause, resume and rate changes act on that clock at the current Now.
 */
#pragma once

#include "sound/MidiBackend.h"
#include "sound/MidiQueue.h"
#include "sound/SongClock.h"

#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace fingrove::test {

// A MIDI device on a virtual clock: records everything it is asked to do and
// sends queued messages only when the test moves its clock on.
class RecordingBackend : public MidiBackend {
public:
    struct Sent {
        double At; // virtual milliseconds
        MidiMessage Message;
        int32_t Tag;
        bool Queued;
    };

    // Configuration.
    QString DefaultName = QStringLiteral("Test synthesizer");
    QStringList Ports;
    QString OpenFailure; // when set, opening fails with it
    bool Volume = true;
    bool StereoVolume = false;

    // What happened.
    std::vector<Sent> Log;
    std::vector<std::pair<int, int>> Volumes;
    std::vector<int> Opened; // device ids, in order
    int Closes = 0;
    int Resets = 0;
    double Now = 0;

    bool IsOpen() const { return m_open; }
    const SongClock& Clock() const { return m_clock; }
    std::size_t Waiting() const { return m_queue.Size(); }
    const MidiBackendEvents& Events() const { return m_events; }

    // Sends the messages due next, if they fall before `end`; otherwise moves the
    // clock to `end`. True when something was sent.
    bool Step(double end)
    {
        const auto next = m_queue.NextTime();
        // When the clock is not advancing, queued messages stay put and Step only moves Now.
        if (m_clock.Advancing() && next) {
            // A message whose device time has already passed is sent at the current moment. For
            // example, with Now at 500 and a device time of 480, due is 500, so Now never runs
            // backwards.
            const double due = std::max(Now, m_clock.DeviceTime(static_cast<double>(*next)));
            if (due <= end) {
                Now = due;
                // Every message due at the earliest song time leaves in this one step, all stamped
                // with the same Now.
                for (const QueuedMessage& message : m_queue.TakeDue(static_cast<double>(*next))) {
                    Log.push_back({Now, message.Message, message.Tag, true});
                    if (m_events.Sent)
                        m_events.Sent(message.Batch, message.Tag);
                }
                return true;
            }
        }
        // An end before Now leaves Now unchanged.
        Now = std::max(Now, end);
        return false;
    }

    std::vector<Sent> QueuedLog() const
    {
        std::vector<Sent> queued;
        for (const Sent& s : Log)
            if (s.Queued)
                queued.push_back(s);
        return queued;
    }

    // MidiBackend
    void SetEvents(MidiBackendEvents events) override { m_events = std::move(events); }
    int DeviceCount() override { return static_cast<int>(Ports.size()); }
    QString DeviceName(int id) override
    {
        // Id -1 names the default device. Any other id outside the port list gets an empty name.
        if (id == -1)
            return DefaultName;
        return id >= 0 && id < Ports.size() ? Ports.at(id) : QString();
    }
    MidiResult Open(int id) override
    {
        // The configured failure is checked first, so it wins even for a valid id. Ids from -1 to
        // Ports.size() - 1 succeed and are recorded.
        if (!OpenFailure.isEmpty())
            return MidiResult::Failure(OpenFailure);
        if (id < -1 || id >= Ports.size())
            return MidiResult::Failure(QStringLiteral("no device %1").arg(id));
        Opened.push_back(id);
        m_open = true;
        return MidiResult::Success();
    }
    void Close() override
    {
        // Stopping first halts the clock and drops unsent queued messages before the device counts
        // as closed.
        Stop();
        ++Closes;
        m_open = false;
    }
    bool CanSetVolume() const override { return Volume; }
    bool CanSetStereoVolume() const override { return StereoVolume; }
    MidiResult SetVolume(int left, int right) override
    {
        Volumes.emplace_back(left, right);
        return MidiResult::Success();
    }
    MidiResult SendNow(const MidiMessage& message) override
    {
        // Immediate sends are logged at once with tag 0 and Queued false, which QueuedLog leaves
        // out.
        Log.push_back({Now, message, 0, false});
        return MidiResult::Success();
    }
    void Reset() override { ++Resets; }
    void Queue(const QueuedMessage& message) override { m_queue.Add(message); }
    // Queued song times count from the virtual moment Play is called.
    void Play() override { m_clock.Start(Now); }
    void Stop() override
    {
        m_clock.Stop();
        m_queue.Clear();
    }
    void SetPaused(bool paused) override
    {
        if (paused)
            m_clock.Pause(Now);
        else
            m_clock.Resume(Now);
    }
    void SetRate(double rate) override { m_clock.SetRate(Now, rate); }

private:
    MidiBackendEvents m_events;
    bool m_open = false;
    SongClock m_clock;
    MidiQueue m_queue;
};

} // namespace fingrove::test
