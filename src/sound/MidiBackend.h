#pragma once

#include "sound/MidiMessage.h"
#include "sound/MidiResult.h"
#include "sound/QueuedMessage.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fingrove {

// What a backend reports while it plays. Both are called on the backend's own
// thread (the synthesizer's audio thread, a port's scheduler thread); the output
// component only posts them on to the user-interface thread.
struct MidiBackendEvents {
    // A queued message has just been sent.
    std::function<void(uint64_t batch, int32_t tag)> Sent;
    // The device failed while playing (a port went away, the SoundFont would not load).
    std::function<void(int16_t code, const QString& message)> Failed;
};

// The devices behind the MIDI output component. Device -1 is the default device;
// 0 .. DeviceCount() - 1 are the others. One device is open at a time. Every call
// but the two events comes from the user-interface thread.
class MidiBackend {
public:
    virtual ~MidiBackend() = default;

    // Called once, before anything else.
    virtual void SetEvents(MidiBackendEvents events) = 0;

    virtual int DeviceCount() = 0;
    // Empty for an id that names no device.
    virtual QString DeviceName(int id) = 0;

    virtual MidiResult Open(int id) = 0;
    // Stops the queue (emptying it) and closes the device.
    virtual void Close() = 0;

    virtual bool CanSetVolume() const = 0;
    virtual bool CanSetStereoVolume() const = 0;
    // 0 .. 65535 each; a device without a right volume takes the left one.
    virtual MidiResult SetVolume(int left, int right) = 0;

    virtual MidiResult SendNow(const MidiMessage& message) = 0;
    // Every sounding note stops.
    virtual void Reset() = 0;

    // The timed queue: messages wait until play starts, then go out at their time
    // stamps divided by the rate, pauses not counted.
    virtual void Queue(const QueuedMessage& message) = 0;
    // Starts the queue's clock at 0 and unpauses it.
    virtual void Play() = 0;
    // Stops the clock and empties the queue; no report of its messages follows.
    virtual void Stop() = 0;
    virtual void SetPaused(bool paused) = 0;
    // Playing speed: 2 plays time stamps twice as fast. Takes effect at once,
    // from the position reached.
    virtual void SetRate(double rate) = 0;
};

} // namespace fingrove
