/*
 * Routes each device call to one of two backends: id -1 goes to the synthesizer, ids from 0 up go
 * to the ports, and ids below -1 are refused. Open remembers the chosen backend in m_open only on
 * success. Volume, send and playback calls go to that backend alone, and do nothing or report the
 * device as not open while m_open is empty. Events and rate go to both backends.
 */
#include "sound/backends/SystemMidiBackend.h"

#include "sound/backends/FluidSynthBackend.h"
#include "sound/backends/RtMidiBackend.h"

namespace fingrove {

namespace {

MidiResult NotOpen()
{
    return MidiResult::Failure(QStringLiteral("The MIDI output device is not open."));
}

} // namespace

SystemMidiBackend::SystemMidiBackend()
    : SystemMidiBackend(std::make_unique<FluidSynthBackend>(), std::make_unique<RtMidiBackend>())
{
}

SystemMidiBackend::SystemMidiBackend(std::unique_ptr<MidiBackend> synthesizer,
                                     std::unique_ptr<MidiBackend> ports)
    : m_synthesizer(std::move(synthesizer)), m_ports(std::move(ports))
{
}

SystemMidiBackend::~SystemMidiBackend() = default;

void SystemMidiBackend::SetEvents(MidiBackendEvents events)
{
    // The synthesizer gets a copy first because the next call moves the original away.
    m_synthesizer->SetEvents(events);
    m_ports->SetEvents(std::move(events));
}

int SystemMidiBackend::DeviceCount()
{
    // Only the ports are counted, so the synthesizer at -1 stays outside 0 .. n-1.
    return m_ports->DeviceCount();
}

QString SystemMidiBackend::DeviceName(int id)
{
    if (id < -1)
        return QString();
    return Family(id).DeviceName(id);
}

MidiResult SystemMidiBackend::Open(int id)
{
    if (id < -1)
        return MidiResult::Failure(QStringLiteral("There is no MIDI output device %1.").arg(id));
    // Closing first keeps at most one backend open; a failed open leaves nothing open, not the
    // previous device.
    Close();
    MidiResult result = Family(id).Open(id);
    if (result.Ok)
        m_open = &Family(id);
    return result;
}

void SystemMidiBackend::Close()
{
    if (m_open)
        m_open->Close();
    m_open = nullptr;
}

bool SystemMidiBackend::CanSetVolume() const
{
    return m_open && m_open->CanSetVolume();
}

bool SystemMidiBackend::CanSetStereoVolume() const
{
    return m_open && m_open->CanSetStereoVolume();
}

MidiResult SystemMidiBackend::SetVolume(int left, int right)
{
    return m_open ? m_open->SetVolume(left, right) : NotOpen();
}

MidiResult SystemMidiBackend::SendNow(const MidiMessage& message)
{
    return m_open ? m_open->SendNow(message) : NotOpen();
}

void SystemMidiBackend::Reset()
{
    if (m_open)
        m_open->Reset();
}

void SystemMidiBackend::Queue(const QueuedMessage& message)
{
    if (m_open)
        m_open->Queue(message);
}

void SystemMidiBackend::Play()
{
    if (m_open)
        m_open->Play();
}

void SystemMidiBackend::Stop()
{
    if (m_open)
        m_open->Stop();
}

void SystemMidiBackend::SetPaused(bool paused)
{
    if (m_open)
        m_open->SetPaused(paused);
}

void SystemMidiBackend::SetRate(double rate)
{
    // Rate goes to both backends whether or not either is open.
    m_synthesizer->SetRate(rate);
    m_ports->SetRate(rate);
}

} // namespace fingrove
