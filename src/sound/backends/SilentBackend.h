#pragma once

#include "sound/EventPump.h"
#include "sound/MidiBackend.h"

namespace fingrove {

// A device that takes every message and plays none, for runs that need the
// sound engine's settings and timing but never a sound card or a synthesizer
// (writing files, measuring).
class SilentBackend : public MidiBackend {
public:
    void SetEvents(MidiBackendEvents) override {}
    int DeviceCount() override { return 0; }
    QString DeviceName(int) override { return QStringLiteral("Silent"); }
    MidiResult Open(int) override { return MidiResult::Success(); }
    void Close() override {}
    bool CanSetVolume() const override { return false; }
    bool CanSetStereoVolume() const override { return false; }
    MidiResult SetVolume(int, int) override { return MidiResult::Success(); }
    MidiResult SendNow(const MidiMessage&) override { return MidiResult::Success(); }
    void Reset() override {}
    void Queue(const QueuedMessage&) override {}
    void Play() override {}
    void Stop() override {}
    void SetPaused(bool) override {}
    void SetRate(double) override {}
};

// Waits that end at once, beside the silent device.
class NoWaits : public EventPump {
public:
    void LetEventsRun() override {}
    void Wait(double) override {}
};

} // namespace fingrove
