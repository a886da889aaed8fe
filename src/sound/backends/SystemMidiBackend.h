#pragma once

#include "sound/MidiBackend.h"

#include <memory>

namespace fingrove {

// The devices of a desktop: the built-in synthesizer as device -1 (the default)
// and the system's MIDI output ports as devices 0 .. n-1.
class SystemMidiBackend : public MidiBackend {
public:
    // The built-in synthesizer and the system's ports.
    SystemMidiBackend();
    SystemMidiBackend(std::unique_ptr<MidiBackend> synthesizer, std::unique_ptr<MidiBackend> ports);
    ~SystemMidiBackend() override;

    void SetEvents(MidiBackendEvents events) override;
    int DeviceCount() override;
    QString DeviceName(int id) override;
    MidiResult Open(int id) override;
    void Close() override;
    bool CanSetVolume() const override;
    bool CanSetStereoVolume() const override;
    MidiResult SetVolume(int left, int right) override;
    MidiResult SendNow(const MidiMessage& message) override;
    void Reset() override;
    void Queue(const QueuedMessage& message) override;
    void Play() override;
    void Stop() override;
    void SetPaused(bool paused) override;
    void SetRate(double rate) override;

private:
    MidiBackend& Family(int id) { return id == -1 ? *m_synthesizer : *m_ports; }

    std::unique_ptr<MidiBackend> m_synthesizer;
    std::unique_ptr<MidiBackend> m_ports;
    MidiBackend* m_open = nullptr;
};

} // namespace fingrove
