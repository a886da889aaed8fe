#pragma once

#include "sound/MidiBackend.h"
#include "sound/backends/MidiPortClient.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace fingrove {

class PortScheduler;

// The system's MIDI output ports (the ALSA sequencer on Linux), numbered 0 .. n-1
// in the order the system lists them. A system without a MIDI sequencer simply
// has no ports. Ports have no volume of their own. No virtual port is ever made.
class RtMidiBackend : public MidiBackend {
public:
    // The system's own MIDI client.
    RtMidiBackend();
    // Another client (a test's ports).
    explicit RtMidiBackend(std::unique_ptr<MidiPortClient> client);
    ~RtMidiBackend() override;

    void SetEvents(MidiBackendEvents events) override;
    // Lists the ports afresh.
    int DeviceCount() override;
    // From the last listing.
    QString DeviceName(int id) override;
    MidiResult Open(int id) override;
    void Close() override;
    bool CanSetVolume() const override { return false; }
    bool CanSetStereoVolume() const override { return false; }
    MidiResult SetVolume(int left, int right) override;
    MidiResult SendNow(const MidiMessage& message) override;
    void Reset() override;
    void Queue(const QueuedMessage& message) override;
    void Play() override;
    void Stop() override;
    void SetPaused(bool paused) override;
    void SetRate(double rate) override;

private:
    bool Deliver(const MidiMessage& message);

    MidiBackendEvents m_events;
    QStringList m_names;
    std::unique_ptr<MidiPortClient> m_client;
    bool m_portOpen = false;
    std::unique_ptr<PortScheduler> m_scheduler;
    // One report per opening of a port that stops taking messages.
    bool m_failureReported = false;
    double m_rate = 1.0;
};

} // namespace fingrove
