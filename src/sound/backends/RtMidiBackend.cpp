#include "sound/backends/RtMidiBackend.h"

#include "sound/MidiOutput.h"
#include "sound/MidiStatus.h"
#include "sound/PortScheduler.h"

#include <QFileInfo>
#include <RtMidi.h>

#include <vector>

namespace fingrove {

namespace {

// RtMidi reports warnings through this instead of printing them; errors still throw.
void IgnoreWarning(RtMidiError::Type, const std::string&, void*) {}

// The system's MIDI client, or nothing when the system has no MIDI sequencer
// (no sound hardware: the sequencer device is missing and the client cannot be made).
std::unique_ptr<RtMidiOut> MakeClient(QString* error = nullptr)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/snd/seq"))) {
        if (error)
            *error = QStringLiteral("there is no MIDI sequencer");
        return nullptr;
    }
    try {
        auto client = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, "Fingrove");
        client->setErrorCallback(IgnoreWarning, nullptr);
        return client;
    } catch (const RtMidiError& e) {
        if (error)
            *error = QString::fromStdString(e.getMessage()).trimmed();
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what()).trimmed();
    }
    return nullptr;
}

} // namespace

RtMidiBackend::RtMidiBackend() = default;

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
    m_names.clear();
    auto client = MakeClient();
    if (!client)
        return 0;
    try {
        const unsigned count = client->getPortCount();
        for (unsigned i = 0; i < count; ++i)
            m_names << QString::fromStdString(client->getPortName(i));
    } catch (const RtMidiError&) {
        // A port list that cannot be read is an empty one.
        m_names.clear();
    }
    return static_cast<int>(m_names.size());
}

QString RtMidiBackend::DeviceName(int id)
{
    if (id < 0 || id >= m_names.size())
        return QString();
    return m_names.at(id);
}

MidiResult RtMidiBackend::Open(int id)
{
    Close();
    QString error;
    auto port = MakeClient(&error);
    if (!port)
        return MidiResult::Failure(
            QStringLiteral("The system has no MIDI output ports (%1).").arg(error));
    try {
        if (id < 0 || static_cast<unsigned>(id) >= port->getPortCount())
            return MidiResult::Failure(
                QStringLiteral("MIDI output port %1 is no longer there.").arg(id));
        port->openPort(static_cast<unsigned>(id), "Fingrove output");
    } catch (const RtMidiError& e) {
        return MidiResult::Failure(QString::fromStdString(e.getMessage()).trimmed());
    }
    m_port = std::move(port);
    m_failureReported = false;
    m_scheduler = std::make_unique<PortScheduler>(
        [this](const MidiMessage& message) { return Deliver(message); });
    m_scheduler->SetEvents(m_events);
    m_scheduler->SetRate(m_rate);
    return MidiResult::Success();
}

void RtMidiBackend::Close()
{
    // The scheduler's thread ends before the port it sends to.
    m_scheduler.reset();
    if (m_port) {
        try {
            m_port->closePort();
        } catch (const RtMidiError&) {
        }
        m_port.reset();
    }
}

bool RtMidiBackend::Deliver(const MidiMessage& message)
{
    if (!m_port)
        return false;
    const unsigned char bytes[3] = {message.Status,
                                    static_cast<unsigned char>(message.Data1 & 0x7F),
                                    static_cast<unsigned char>(message.Data2 & 0x7F)};
    try {
        m_port->sendMessage(bytes, static_cast<size_t>(message.Length()));
        return true;
    } catch (const RtMidiError& e) {
        if (!m_failureReported && m_events.Failed) {
            m_failureReported = true;
            m_events.Failed(MidiOutput::ErrorSendFailed,
                            QString::fromStdString(e.getMessage()).trimmed());
        }
        return false;
    }
}

MidiResult RtMidiBackend::SetVolume(int, int)
{
    return MidiResult::Failure(QStringLiteral("A MIDI port has no volume control."));
}

MidiResult RtMidiBackend::SendNow(const MidiMessage& message)
{
    if (!m_scheduler)
        return MidiResult::Failure(QStringLiteral("The MIDI output port is not open."));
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
    m_rate = rate;
    if (m_scheduler)
        m_scheduler->SetRate(rate);
}

} // namespace fingrove
