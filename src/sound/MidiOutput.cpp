/*
 * Turns a MidiBackend into a component driven by properties and action codes. Setters build a
 * message, time stamp and tag. SetAction opens, plays, queues or closes, keeping the state at 0, 1
 * or 2. Backend reports arrive on the device's thread and are posted to the user-interface thread
 * before they reach the public events. Batch numbers drop reports of a queue that was stopped or
 * closed. The outstanding count lets QueueEmpty follow the last queued message's report.
 */
#include "sound/MidiOutput.h"

#include <algorithm>
#include <cmath>

namespace fingrove {

namespace {

MidiResult NotOpen()
{
    return MidiResult::Failure(QStringLiteral("The MIDI output device is not open."));
}

} // namespace

MidiOutput::MidiOutput(std::unique_ptr<MidiBackend> backend, PostFunction post)
    : m_backend(std::move(backend)), m_post(std::move(post))
{
    // These run on the device's thread: they only hand the news over.
    const std::weak_ptr<Token> alive = m_alive;
    MidiBackendEvents events;
    events.Sent = [this, alive, post = m_post](uint64_t batch, int32_t tag) {
        post([this, alive, batch, tag] {
            if (alive.lock())
                OnSent(batch, tag);
        });
    };
    events.Failed = [this, alive, post = m_post](int16_t code, const QString& message) {
        post([this, alive, code, message] {
            if (alive.lock())
                OnFailed(code, message);
        });
    };
    m_backend->SetEvents(std::move(events));
}

MidiOutput::~MidiOutput()
{
    // The backend's threads end here, before the events they posted can find us gone.
    m_backend.reset();
    // Releasing the token makes any report still waiting in the user-interface queue skip its
    // handler.
    m_alive.reset();
}

double MidiOutput::RateOfTempoPercent(double percent)
{
    // For 50 the rate is 1.5. For -50 it is 1 / 1.5 ≈ 0.667. For 0 it is 1.
    return percent >= 0 ? 1.0 + percent / 100.0 : 1.0 / (1.0 - percent / 100.0);
}

MidiResult MidiOutput::SetTempoPercent(float percent)
{
    // NaN or infinity is refused before it is stored, so the stored percentage can always be
    // applied again on open.
    if (!std::isfinite(percent))
        return MidiResult::Failure(QStringLiteral("The tempo is not a number."));
    m_tempoPercent = percent;
    m_backend->SetRate(RateOfTempoPercent(percent));
    return MidiResult::Success();
}

QString MidiOutput::DeviceName() const
{
    // Outside -1 .. 32767 the backend is not asked, and the name is empty.
    if (m_deviceId < -1 || m_deviceId > 32767)
        return QString();
    return m_backend->DeviceName(static_cast<int>(m_deviceId));
}

int16_t MidiOutput::DeviceCount() const
{
    return static_cast<int16_t>(m_backend->DeviceCount());
}

bool MidiOutput::CanSetVolume() const
{
    // A closed device reports no volume control, whatever the backend could do.
    return m_state > 0 && m_backend->CanSetVolume();
}

bool MidiOutput::CanSetStereoVolume() const
{
    return m_state > 0 && m_backend->CanSetStereoVolume();
}

MidiResult MidiOutput::SetVolumeLeft(long volume)
{
    if (!CanSetVolume())
        return MidiResult::Failure(QStringLiteral("The MIDI output device has no volume control."));
    // For example, 70000 is stored as 65535 and -5 as 0.
    m_volumeLeft = std::clamp(volume, 0L, 65535L);
    // On a device without stereo volume, the right side follows the left, so both are sent equal.
    if (!CanSetStereoVolume())
        m_volumeRight = m_volumeLeft;
    return m_backend->SetVolume(static_cast<int>(m_volumeLeft), static_cast<int>(m_volumeRight));
}

MidiResult MidiOutput::SetVolumeRight(long volume)
{
    // Only stereo devices take a separate right volume. The left volume is sent again unchanged.
    if (!CanSetStereoVolume())
        return MidiResult::Failure(
            QStringLiteral("The MIDI output device has no separate right volume."));
    m_volumeRight = std::clamp(volume, 0L, 65535L);
    return m_backend->SetVolume(static_cast<int>(m_volumeLeft), static_cast<int>(m_volumeRight));
}

void MidiOutput::EndBatch()
{
    // A new batch number makes reports of messages queued before it stale. It also clears the
    // count and the pause.
    ++m_batch;
    m_outstanding = 0;
    m_paused = false;
}

MidiResult MidiOutput::SetAction(int code)
{
    if (code == ActionOpen) {
        if (m_state != 0)
            return MidiResult::Failure(QStringLiteral("The MIDI output device is already open."));
        // The same range check as DeviceName, made before the backend is asked to open.
        if (m_deviceId < -1 || m_deviceId > 32767)
            return MidiResult::Failure(
                QStringLiteral("There is no MIDI output device number %1.").arg(m_deviceId));
        MidiResult result = m_backend->Open(static_cast<int>(m_deviceId));
        if (!result.Ok)
            return result;
        // Open starts a fresh batch and reapplies the stored tempo, which may have been set while
        // the device was closed.
        EndBatch();
        m_state = 1;
        m_backend->SetRate(RateOfTempoPercent(m_tempoPercent));
        return result;
    }
    // Every action other than open needs an open device.
    if (m_state == 0)
        return NotOpen();

    switch (code) {
    case ActionClose:
        m_backend->Close();
        EndBatch();
        m_state = 0;
        return MidiResult::Success();
    // Reset leaves the state, batch and queue count as they were.
    case ActionReset: m_backend->Reset(); return MidiResult::Success();
    case ActionPlay:
        m_backend->Play();
        m_paused = false;
        m_state = 2;
        return MidiResult::Success();
    case ActionStop:
        m_backend->Stop();
        // Stop drops back to open (not closed) and starts a new batch, so reports still in flight
        // are ignored.
        EndBatch();
        m_state = 1;
        return MidiResult::Success();
    case ActionQueue:
        // Each queued message carries the current batch, and the count of unreported messages
        // grows by one.
        m_backend->Queue({m_message, m_timeVal, m_tag, m_batch});
        ++m_outstanding;
        return MidiResult::Success();
    // An immediate message is not counted, so it never holds back QueueEmpty.
    case ActionSendNow: return m_backend->SendNow(m_message);
    case ActionPause:
        // Only a playing queue pauses; a stopped one has nothing to hold.
        if (m_state == 2) {
            m_paused = !m_paused;
            m_backend->SetPaused(m_paused);
        }
        return MidiResult::Success();
    default: return MidiResult::Failure(QStringLiteral("Unknown MIDI output action %1.").arg(code));
    }
}

void MidiOutput::OnSent(uint64_t batch, int32_t tag)
{
    // Reports of an earlier batch are dropped, and so are reports arriving when nothing is
    // outstanding.
    if (batch != m_batch || m_outstanding <= 0)
        return;
    // Decided before the handler runs: it may stop, queue more or let events run.
    const bool last = --m_outstanding == 0;
    if (MessageSent)
        MessageSent(tag);
    // After the handler, the batch and count are checked again: a stop in the handler starts a new
    // batch, and queuing more raises the count. QueueEmpty is raised only while still playing.
    if (last && batch == m_batch && m_outstanding == 0 && m_state == 2 && QueueEmpty)
        QueueEmpty();
}

void MidiOutput::OnFailed(int16_t code, const QString& message)
{
    // With no handler set, the failure is dropped.
    if (Error)
        Error(code, message);
}

} // namespace fingrove
