/*
 * Sends MIDI to an external port: a MidiPortClient (by default the ALSA sequencer through RtMidi)
 * lists and opens ports, and each Open builds a PortScheduler whose thread times queued messages
 * and hands them to Deliver, which packs and sends their bytes. Queue, play, pause, stop and rate
 * calls pass through to the scheduler and do nothing while no port is open; the rate is kept so a
 * newly made scheduler starts with it. A send failure is reported through the Failed event once
 * per opened port.
 */
#include "sound/backends/RtMidiBackend.h"

#include "midifile/MidiStatus.h"
#include "sound/MidiOutput.h"
#include "sound/PortScheduler.h"

#include <QFileInfo>
#include <RtMidi.h>

#include <vector>

namespace fingrove {

namespace {

// The system's MIDI client, or nothing when the system has no MIDI sequencer
// (no sound hardware: the sequencer device is missing and the client cannot be made).
std::unique_ptr<RtMidiOut> MakeClient(QString* error = nullptr)
{
    // Without the sequencer device no client is attempted, and the error says so plainly.
    if (!QFileInfo::exists(QStringLiteral("/dev/snd/seq"))) {
        if (error)
            *error = QStringLiteral("there is no MIDI sequencer");
        return nullptr;
    }
    // Construction may throw; both kinds of exception give no client, with their text as the
    // error.
    try {
        return std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, "Fingrove");
    } catch (const RtMidiError& e) {
        if (error)
            *error = QString::fromStdString(e.getMessage()).trimmed();
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what()).trimmed();
    }
    return nullptr;
}

// The ALSA sequencer through RtMidi. Once a client has an error callback,
// RtMidi reports every problem through it and throws nothing, a port that no
// longer takes messages included: what it reports during a call is that
// call's failure.
class SystemPortClient : public MidiPortClient {
public:
    ~SystemPortClient() override { ClosePort(); }

    QStringList PortNames() override
    {
        QStringList names;
        // A throwaway client per listing, so the names are those of the moment.
        auto client = MakeClient();
        if (!client)
            return names;
        // This client has no error callback, so RtMidi may throw here.
        try {
            const unsigned count = client->getPortCount();
            for (unsigned i = 0; i < count; ++i)
                names << QString::fromStdString(client->getPortName(i));
        } catch (const RtMidiError&) {
            // A port list that cannot be read is an empty one.
            names.clear();
        }
        return names;
    }

    MidiResult OpenPort(int index) override
    {
        ClosePort();
        QString error;
        auto port = MakeClient(&error);
        if (!port)
            return MidiResult::Failure(
                QStringLiteral("The system has no MIDI output ports (%1).").arg(error));
        // Set before anything else is asked of the port, so its errors land in m_error instead of
        // being thrown.
        port->setErrorCallback(KeepError, this);
        m_error.clear();
        // Checked against this fresh client's own count, since ports may have come or gone since
        // the listing.
        if (index < 0 || static_cast<unsigned>(index) >= port->getPortCount())
            return MidiResult::Failure(
                QStringLiteral("MIDI output port %1 is no longer there.").arg(index));
        port->openPort(static_cast<unsigned>(index), "Fingrove output");
        // On failure the new client is dropped, and no port stays open.
        if (!m_error.isEmpty())
            return MidiResult::Failure(m_error);
        m_port = std::move(port);
        return MidiResult::Success();
    }

    void ClosePort() override
    {
        if (!m_port)
            return;
        m_port->closePort();
        m_port.reset();
    }

    MidiResult Send(const unsigned char* bytes, std::size_t length) override
    {
        if (!m_port)
            return MidiResult::Failure(QStringLiteral("The MIDI output port is not open."));
        // Cleared first, so only an error reported during this send counts.
        m_error.clear();
        m_port->sendMessage(bytes, length);
        if (!m_error.isEmpty())
            return MidiResult::Failure(m_error);
        return MidiResult::Success();
    }

private:
    static void KeepError(RtMidiError::Type type, const std::string& text, void* data)
    {
        // Debug warnings are not failures; any other report overwrites the last.
        if (type == RtMidiError::DEBUG_WARNING)
            return;
        static_cast<SystemPortClient*>(data)->m_error = QString::fromStdString(text).trimmed();
    }

    std::unique_ptr<RtMidiOut> m_port;
    QString m_error;
};

} // namespace

RtMidiBackend::RtMidiBackend() : RtMidiBackend(std::make_unique<SystemPortClient>()) {}

RtMidiBackend::RtMidiBackend(std::unique_ptr<MidiPortClient> client) : m_client(std::move(client))
{
}

RtMidiBackend::~RtMidiBackend()
{
    Close();
}

void RtMidiBackend::SetEvents(MidiBackendEvents events)
{
    m_events = std::move(events);
}

int RtMidiBackend::DeviceCount()
{
    // DeviceName reads this cached listing, so ids mean places in the last DeviceCount's listing.
    m_names = m_client->PortNames();
    return static_cast<int>(m_names.size());
}

QString RtMidiBackend::DeviceName(int id)
{
    // Out of range of the cached listing, or before any listing: no name.
    if (id < 0 || id >= m_names.size())
        return QString();
    return m_names.at(id);
}

MidiResult RtMidiBackend::Open(int id)
{
    // Closing first ends any earlier scheduler and port.
    Close();
    MidiResult opened = m_client->OpenPort(id);
    if (!opened.Ok)
        return opened;
    m_portOpen = true;
    // Each new port may report one failure of its own.
    m_failureReported = false;
    m_scheduler = std::make_unique<PortScheduler>(
        [this](const MidiMessage& message) { return Deliver(message); });
    m_scheduler->SetEvents(m_events);
    // A rate set while closed applies from the start.
    m_scheduler->SetRate(m_rate);
    return MidiResult::Success();
}

void RtMidiBackend::Close()
{
    // The scheduler's thread ends before the port it sends to.
    m_scheduler.reset();
    // ClosePort only when a port was opened.
    if (m_portOpen)
        m_client->ClosePort();
    m_portOpen = false;
}

bool RtMidiBackend::Deliver(const MidiMessage& message)
{
    if (!m_portOpen)
        return false;
    // Data bytes are masked to 7 bits (0x90 becomes 0x10); Length decides how many of the three
    // bytes are sent.
    const unsigned char bytes[3] = {message.Status,
                                    static_cast<unsigned char>(message.Data1 & 0x7F),
                                    static_cast<unsigned char>(message.Data2 & 0x7F)};
    const MidiResult sent = m_client->Send(bytes, static_cast<std::size_t>(message.Length()));
    // Only the first failure after Open is reported, so repeated sends to a port that has gone
    // away do not flood the listener.
    if (!sent.Ok && !m_failureReported && m_events.Failed) {
        m_failureReported = true;
        m_events.Failed(MidiOutput::ErrorSendFailed, sent.Description);
    }
    return sent.Ok;
}

MidiResult RtMidiBackend::SetVolume(int, int)
{
    // Always fails, as CanSetVolume says.
    return MidiResult::Failure(QStringLiteral("A MIDI port has no volume control."));
}

MidiResult RtMidiBackend::SendNow(const MidiMessage& message)
{
    if (!m_scheduler)
        return MidiResult::Failure(QStringLiteral("The MIDI output port is not open."));
    // Fails when no port is open; otherwise the scheduler's answer decides.
    if (!m_scheduler->SendNow(message))
        return MidiResult::Failure(
            QStringLiteral("The MIDI output port did not take the message."));
    return MidiResult::Success();
}

void RtMidiBackend::Reset()
{
    if (!m_scheduler)
        return;
    // All notes off on every channel.
    for (uint8_t channel = 0; channel < 16; ++channel)
        m_scheduler->SendNow({MidiStatus::OnChannel(MidiStatus::ControlChange, channel),
                              MidiStatus::AllNotesOffController, 0});
}

void RtMidiBackend::Queue(const QueuedMessage& message)
{
    if (m_scheduler)
        m_scheduler->Queue(message);
}

void RtMidiBackend::Play()
{
    if (m_scheduler)
        m_scheduler->Play();
}

void RtMidiBackend::Stop()
{
    if (m_scheduler)
        m_scheduler->Stop();
}

void RtMidiBackend::SetPaused(bool paused)
{
    if (m_scheduler)
        m_scheduler->SetPaused(paused);
}

void RtMidiBackend::SetRate(double rate)
{
    // Kept even with no port open, for the next Open's scheduler.
    m_rate = rate;
    if (m_scheduler)
        m_scheduler->SetRate(rate);
}

} // namespace fingrove
