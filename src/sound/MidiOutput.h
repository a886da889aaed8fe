#pragma once

#include "sound/MidiBackend.h"
#include "sound/MidiMessage.h"
#include "sound/MidiResult.h"
#include "sound/PostFunction.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace fingrove {

// The MIDI output component: opens one device, sends a message at once or queues
// it with a time stamp, plays the queue at a tempo and reports back. The program
// sets its properties and performs actions by code; every event is raised on the
// user-interface thread, whatever thread the device plays on.
class MidiOutput {
public:
    enum Action : int {
        ActionOpen = 1,
        ActionClose = 2,
        ActionReset = 3,
        ActionPlay = 4,
        ActionStop = 5,
        ActionQueue = 6,
        ActionSendNow = 7,
        ActionPause = 9,
    };

    // Error codes of the Error event.
    static constexpr int16_t ErrorDeviceFailed = 1;
    static constexpr int16_t ErrorSoundFont = 2;
    static constexpr int16_t ErrorSendFailed = 3;

    MidiOutput(std::unique_ptr<MidiBackend> backend, PostFunction post);
    ~MidiOutput();
    MidiOutput(const MidiOutput&) = delete;
    MidiOutput& operator=(const MidiOutput&) = delete;

    // Performs an action (codes above). Fails, changing nothing, when the device
    // is not in a state for it (a queue or send on a closed device, an open on an
    // open one) or the device refuses.
    MidiResult SetAction(int code);

    void SetDeviceID(long id) { m_deviceId = id; }
    long DeviceID() const { return m_deviceId; }
    // Name of the device DeviceID selects; empty when it selects none.
    QString DeviceName() const;
    int16_t DeviceCount() const;
    // 0 closed, 1 open, 2 playing its queue (paused or not).
    int16_t DeviceState() const { return m_state; }
    bool Paused() const { return m_paused; }

    // Of the open device; false while closed.
    bool CanSetVolume() const;
    bool CanSetStereoVolume() const;
    // 0 .. 65535. Fails when the open device has no such volume.
    MidiResult SetVolumeLeft(long volume);
    MidiResult SetVolumeRight(long volume);

    // The message being built.
    void SetMessage(uint8_t status) { m_message.Status = status; }
    void SetData1(uint8_t data) { m_message.Data1 = data; }
    void SetData2(uint8_t data) { m_message.Data2 = data; }
    void SetTimeVal(long milliseconds) { m_timeVal = milliseconds; }
    void SetMessageTag(long tag) { m_tag = static_cast<int32_t>(tag); }
    long MessageTag() const { return m_tag; }

    // +p plays time stamps (1 + p/100) times faster, -p (1 + p/100) times slower.
    MidiResult SetTempoPercent(float percent);
    float TempoPercent() const { return m_tempoPercent; }
    // The speed factor that percentage stands for.
    static double RateOfTempoPercent(double percent);

    // Events. QueueEmpty follows the report of the last queued message.
    std::function<void()> QueueEmpty;
    std::function<void(int32_t tag)> MessageSent;
    std::function<void(int16_t code, const QString& message)> Error;

private:
    struct Token {};
    void OnSent(uint64_t batch, int32_t tag);
    void OnFailed(int16_t code, const QString& message);
    void EndBatch();

    std::unique_ptr<MidiBackend> m_backend;
    PostFunction m_post;
    std::shared_ptr<Token> m_alive = std::make_shared<Token>();

    long m_deviceId = -1;
    int16_t m_state = 0;
    bool m_paused = false;
    MidiMessage m_message;
    long m_timeVal = 0;
    int32_t m_tag = 0;
    float m_tempoPercent = 0.0f;
    long m_volumeLeft = 65535;
    long m_volumeRight = 65535;
    // Queued messages of the current batch not yet reported sent.
    uint64_t m_batch = 1;
    long m_outstanding = 0;
};

} // namespace fingrove
