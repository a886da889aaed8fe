/*
 * Tests PortScheduler, which holds time-stamped messages and sends them through a callback in time
 * order. It reports each tag through MidiBackendEvents from a thread the test has to wait on. Also
 * tests the two backends: RtMidiBackend on whatever ports the machine has, and SystemMidiBackend,
 * which sends id -1 to a synthesizer backend and ids from 0 to a ports backend.
 */
#include "RecordingBackend.h"
#include "sound/PortScheduler.h"
#include "sound/backends/RtMidiBackend.h"
#include "sound/backends/SystemMidiBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

using namespace fingrove;
using namespace fingrove::test;

TEST(PortScheduler, SendsTheQueueInTimeOrderAndReportsEachTag)
{
    std::mutex mutex;
    std::condition_variable done;
    std::vector<int> keys;
    std::vector<int32_t> tags;
    // The callback returns true to mark a successful send. keys is read only after all seven
    // reports have arrived.
    PortScheduler scheduler([&](const MidiMessage& m) {
        keys.push_back(m.Data1); // under the scheduler's lock
        return true;
    });
    MidiBackendEvents events;
    // Reports arrive off the test thread, so tags is guarded by the mutex and the waiter is woken
    // after each report.
    events.Sent = [&](uint64_t, int32_t tag) {
        std::lock_guard lock(mutex);
        tags.push_back(tag);
        done.notify_all();
    };
    scheduler.SetEvents(events);

    const long times[] = {12, 3, 0, 7, 7, 20, 1};
    for (int i = 0; i < 7; ++i)
        scheduler.Queue({{0x9C, static_cast<uint8_t>(60 + i), 100}, times[i], i, 1});
    EXPECT_EQ(scheduler.Pending(), 7u);
    // Rate 4 brings the latest stamp, 20, to 5 units of clock, which keeps the wait short.
    scheduler.SetRate(4.0);
    scheduler.Play();
    {
        std::unique_lock lock(mutex);
        const bool all =
            done.wait_for(lock, std::chrono::seconds(10), [&] { return tags.size() == 7; });
        ASSERT_TRUE(all);
    }
    // Sorted by stamp the order is 0, 1, 3, 7, 7, 12, 20, and the two 7s (tags 3 and 4) keep their
    // queue order.
    EXPECT_EQ(tags, (std::vector<int32_t>{2, 6, 1, 3, 4, 0, 5}));
    // SendNow bypasses the queue, so its key lands after the queued ones.
    scheduler.SendNow({0xB0, 123, 0});
    EXPECT_EQ(keys, (std::vector<int>{62, 66, 61, 63, 64, 60, 65, 123}));
}

TEST(PortScheduler, APausedQueueHoldsItsMessagesAndStopEmptiesIt)
{
    std::vector<int> keys;
    PortScheduler scheduler([&](const MidiMessage& m) {
        keys.push_back(m.Data1);
        return true;
    });
    scheduler.Queue({{0x9C, 60, 100}, 60000, 0, 1});
    scheduler.Queue({{0x9C, 61, 100}, 90000, 0, 1});
    scheduler.Play();
    // Paused right after Play, with stamps far off, neither message can be due.
    scheduler.SetPaused(true);
    scheduler.SetRate(1000.0); // a paused clock does not move at any speed
    EXPECT_EQ(scheduler.Pending(), 2u);
    scheduler.Stop();
    // Stop empties the queue even while it is paused.
    EXPECT_EQ(scheduler.Pending(), 0u);
    scheduler.SetPaused(false);
    // SendNow still works once the queue is stopped and unpaused.
    EXPECT_EQ(scheduler.SendNow({0xB0, 123, 0}), true);
    EXPECT_EQ(keys, std::vector<int>{123});
}

TEST(PortOutput, ASystemWithoutMidiPortsListsNoneAndRefusesToOpenOne)
{
    RtMidiBackend ports;
    const int count = ports.DeviceCount();
    ASSERT_GE(count, 0);
    for (int id = 0; id < count; ++id)
        EXPECT_FALSE(ports.DeviceName(id).isEmpty());
    // The count depends on the machine and may be 0. The id equal to the count is out of range
    // either way, so its name is empty and opening it fails.
    EXPECT_TRUE(ports.DeviceName(count).isEmpty());
    const MidiResult result = ports.Open(count);
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.Description.isEmpty());
    EXPECT_FALSE(ports.SendNow({0x90, 60, 100}).Ok);
    EXPECT_FALSE(ports.CanSetVolume());
    ports.Reset(); // nothing open: nothing happens
}

TEST(SystemDevices, TheDefaultIsTheSynthesizerAndTheRestAreThePorts)
{
    auto synth = std::make_unique<RecordingBackend>();
    auto ports = std::make_unique<RecordingBackend>();
    RecordingBackend& s = *synth;
    RecordingBackend& p = *ports;
    s.DefaultName = QStringLiteral("Built-in synthesizer");
    p.Ports = {QStringLiteral("USB MIDI")};
    p.Volume = false;
    // SystemMidiBackend takes ownership of both backends. The references s and p stay usable for
    // reading the recordings while devices lives.
    SystemMidiBackend devices(std::move(synth), std::move(ports));

    // Only the ports backend's ports are counted, because the synthesizer is id -1.
    EXPECT_EQ(devices.DeviceCount(), 1);
    EXPECT_EQ(devices.DeviceName(-1), QStringLiteral("Built-in synthesizer"));
    EXPECT_EQ(devices.DeviceName(0), QStringLiteral("USB MIDI"));
    EXPECT_TRUE(devices.DeviceName(-2).isEmpty());
    EXPECT_FALSE(devices.SendNow({0x90, 60, 1}).Ok); // nothing open

    ASSERT_TRUE(devices.Open(-1).Ok);
    EXPECT_TRUE(devices.CanSetVolume());
    devices.SendNow({0x90, 60, 1});
    // Switching to a port closes the synthesizer first. Volume support then follows the ports
    // backend, which has none.
    ASSERT_TRUE(devices.Open(0).Ok); // the synthesizer closes first
    EXPECT_EQ(s.Closes, 1);
    EXPECT_FALSE(devices.CanSetVolume());
    devices.SendNow({0x90, 61, 1});
    // SetRate reaches both backends' clocks, whether or not they are open.
    devices.SetRate(2.0);
    EXPECT_EQ(s.Log.size(), 1u);
    ASSERT_EQ(p.Log.size(), 1u);
    EXPECT_EQ(p.Log[0].Message.Data1, 61);
    EXPECT_DOUBLE_EQ(s.Clock().Rate(), 2.0);
    EXPECT_DOUBLE_EQ(p.Clock().Rate(), 2.0);
    devices.Close();
    EXPECT_EQ(p.Closes, 1);
    // Id 5 lies beyond the single port, so opening it fails.
    EXPECT_FALSE(devices.Open(5).Ok);
}
