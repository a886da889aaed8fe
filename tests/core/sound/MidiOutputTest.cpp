/*
 * Drives MidiOutput through its action codes against a VirtualWorld, whose recording backend logs
 * each message with the virtual time it went out. The Output fixture hooks the QueueEmpty,
 * MessageSent and Error callbacks into a counter and two lists. Its helpers open a device and
 * queue tagged messages. Messages are queued with time stamps and played by ActionPlay. Their
 * reports reach the callbacks only when the world runs its posted events, which stand for the user
 * interface thread. The tests cover time order, tempo scaling, pause, stop, refused actions,
 * volume, device listing and reports that outlive the output.
 */
#include "sound/MidiOutput.h"
#include "RecordingBackend.h"
#include "VirtualWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace fingrove;
using namespace fingrove::test;

namespace {

struct Output : ::testing::Test {
    // The world makes the output, so it shares the world's backend and posted-event queue.
    Output() : out(world.MakeOutput())
    {
        // These callbacks run from posted events, so the counts change only when the world runs
        // those events.
        out->QueueEmpty = [this] { ++queueEmpty; };
        out->MessageSent = [this](int32_t tag) { sentTags.push_back(tag); };
        out->Error = [this](int16_t code, const QString& message) {
            errors.push_back({code, message});
        };
    }

    void Open(long device = -1)
    {
        // ActionOpen opens whichever id is current, so the id must be set first. The default -1 is
        // the default device.
        out->SetDeviceID(device);
        ASSERT_TRUE(out->SetAction(MidiOutput::ActionOpen).Ok);
    }

    void Queue(long time, int32_t tag, uint8_t key = 60)
    {
        // ActionQueue takes whatever property values are current at that moment. The tag is reset
        // to 0 afterwards so that later messages queued without a tag do not carry this one.
        out->SetMessageTag(tag);
        out->SetMessage(0x9C);
        out->SetData1(key);
        out->SetData2(100);
        out->SetTimeVal(time);
        ASSERT_TRUE(out->SetAction(MidiOutput::ActionQueue).Ok);
        out->SetMessageTag(0);
    }

    std::vector<double> SentTimes() const
    {
        std::vector<double> times;
        // Only queued sends count here; messages sent at once are left out.
        for (const auto& s : world.Backend->QueuedLog())
            times.push_back(s.At);
        return times;
    }

    VirtualWorld world;
    std::unique_ptr<MidiOutput> out;
    int queueEmpty = 0;
    std::vector<int32_t> sentTags;
    std::vector<std::pair<int16_t, QString>> errors;
};

} // namespace

TEST_F(Output, PlaysTheQueueAtItsTimeStampsScaledByTheTempoPercent)
{
    const struct {
        float percent;
        double rate;
    } cases[] = {{0, 1.0}, {100, 2.0}, {-100, 0.5}, {50, 1.5}, {-25, 0.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        // Each case gets its own world, so its clock, log and empty count start fresh.
        VirtualWorld fresh;
        auto output = fresh.MakeOutput();
        int empties = 0;
        output->QueueEmpty = [&] { ++empties; };
        ASSERT_TRUE(output->SetTempoPercent(c.percent).Ok);
        output->SetAction(MidiOutput::ActionOpen);
        // Stamps are queued out of order and two of them are equal, so the send order can only
        // come from sorting by time.
        for (long t : {300L, 0L, 120L, 120L}) {
            output->SetTimeVal(t);
            output->SetMessage(0x9C);
            output->SetData1(static_cast<uint8_t>(40 + t % 100));
            output->SetAction(MidiOutput::ActionQueue);
        }
        // Delays are measured from the device clock at play time, so at rate 2.0 stamp 120 goes
        // out at 1000 + 60 = 1060.
        fresh.Backend->Now = 1000; // the device's clock does not start at 0
        output->SetAction(MidiOutput::ActionPlay);
        // State 2 is playing, as against 1 for open and 0 for closed.
        EXPECT_EQ(output->DeviceState(), 2);
        fresh.Run(10000);
        const auto log = fresh.Backend->QueuedLog();
        ASSERT_EQ(log.size(), 4u);
        const double expected[] = {0, 120, 120, 300};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(log[i].At - 1000, expected[i] / c.rate, 1e-9) << i;
        // QueueEmpty fires once, after the last message, not once per message.
        EXPECT_EQ(empties, 1);
    }
}

TEST_F(Output, SameTimeStampsKeepTheirQueueOrderAndEveryTagIsReported)
{
    Open();
    // Tags 3, 0 and 7 share stamp 50. They keep their queue order and follow tag 1, stamped 10.
    Queue(50, 3, 61);
    Queue(10, 1, 62);
    Queue(50, 0, 63); // tag 0 is reported too
    Queue(50, 7, 64);
    out->SetAction(MidiOutput::ActionPlay);
    world.Run(100);
    const auto log = world.Backend->QueuedLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].Message.Data1, 62);
    EXPECT_EQ(log[1].Message.Data1, 61);
    EXPECT_EQ(log[2].Message.Data1, 63);
    EXPECT_EQ(log[3].Message.Data1, 64);
    // Reports follow the send order, and tag 0 is treated like any other tag.
    EXPECT_EQ(sentTags, (std::vector<int32_t>{1, 3, 0, 7}));
    EXPECT_EQ(queueEmpty, 1);
}

TEST_F(Output, PauseHoldsThePositionAndResumeGoesOnFromIt)
{
    Open();
    for (long t : {0L, 100L, 200L})
        Queue(t, static_cast<int32_t>(t));
    out->SetAction(MidiOutput::ActionPlay);
    // At 150 the stamps 0 and 100 have gone out, while 200 still waits.
    world.Run(150);
    EXPECT_EQ(sentTags.size(), 2u);

    out->SetAction(MidiOutput::ActionPause);
    EXPECT_TRUE(out->Paused());
    EXPECT_EQ(out->DeviceState(), 2);
    world.Run(5000);
    EXPECT_EQ(sentTags.size(), 2u);

    // Pause is a toggle. The clock held at position 150 through 5000, so stamp 200 sounds at 150 +
    // 5000 + 50 = 5200.
    out->SetAction(MidiOutput::ActionPause); // the same action resumes
    EXPECT_FALSE(out->Paused());
    world.Run(1000);
    EXPECT_EQ(SentTimes(), (std::vector<double>{0, 100, 5200}));
    EXPECT_EQ(queueEmpty, 1);
}

TEST_F(Output, ATempoChangeWhilePlayingTakesEffectFromThePositionReached)
{
    Open();
    Queue(100, 1);
    Queue(300, 2);
    out->SetAction(MidiOutput::ActionPlay);
    world.Run(200); // position 200
    // The rate change keeps the position already reached. Stamp 300 is 100 away, which takes 50 at
    // rate 2, so it sounds at 250.
    out->SetTempoPercent(100);
    world.Run(1000);
    // The rest of the way (100 units) at double speed.
    EXPECT_EQ(SentTimes(), (std::vector<double>{100, 250}));
}

TEST_F(Output, StopEmptiesTheQueueAndReportsNothingMoreOfIt)
{
    Open();
    Queue(0, 1);
    Queue(10, 2);
    Queue(500, 3);
    out->SetAction(MidiOutput::ActionPlay);
    // The first two have gone, but their reports still wait for the user interface.
    world.Backend->Step(20);
    world.Backend->Step(20);
    EXPECT_EQ(world.PostedCount(), 2u);
    // Stop drops the pending stamp 500 and the two posted reports, so neither tags nor QueueEmpty
    // reach the fixture. The device stays open (state 1).
    out->SetAction(MidiOutput::ActionStop);
    EXPECT_EQ(out->DeviceState(), 1);
    world.Run(1000);
    EXPECT_TRUE(sentTags.empty());
    EXPECT_EQ(queueEmpty, 0);
    EXPECT_EQ(world.Backend->QueuedLog().size(), 2u);

    // A new filling plays from a fresh clock.
    Queue(40, 9);
    // Play after Stop times stamp 40 from this new start, not from the earlier one.
    out->SetAction(MidiOutput::ActionPlay);
    world.Run(100);
    EXPECT_EQ(sentTags, (std::vector<int32_t>{9}));
    EXPECT_EQ(queueEmpty, 1);
}

TEST_F(Output, QueueEmptyWaitsForMessagesQueuedWhileTheLastReportWasOnItsWay)
{
    Open();
    out->SetAction(MidiOutput::ActionPlay); // playing starts before the queue is filled
    Queue(3, 1);
    world.Backend->Step(10); // sent; its report is posted
    // The report for message 1 runs after message 2 was queued, so it finds the queue not empty
    // and QueueEmpty waits for message 2.
    Queue(30, 2);            // the program was still filling the queue
    world.RunPosted();
    EXPECT_EQ(sentTags, (std::vector<int32_t>{1}));
    EXPECT_EQ(queueEmpty, 0);
    world.Run(100);
    EXPECT_EQ(sentTags, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(queueEmpty, 1);
}

TEST_F(Output, AMessageStampedInThePastGoesOutAtOnce)
{
    Open();
    out->SetAction(MidiOutput::ActionPlay);
    // The clock already reads 400 when stamp 100 arrives, so the message goes out at 400 instead
    // of being skipped.
    world.Run(400);
    Queue(100, 5);
    world.Run(1);
    ASSERT_EQ(SentTimes().size(), 1u);
    EXPECT_DOUBLE_EQ(SentTimes()[0], 400);
}

TEST_F(Output, ActionsTheDeviceIsNotReadyForAreRefused)
{
    // On a closed device, each action that needs an open one fails with a non-empty description
    // and leaves the backend untouched.
    for (int code : {MidiOutput::ActionClose, MidiOutput::ActionQueue, MidiOutput::ActionSendNow,
                     MidiOutput::ActionPlay, MidiOutput::ActionStop, MidiOutput::ActionReset}) {
        const MidiResult result = out->SetAction(code);
        EXPECT_FALSE(result.Ok) << code;
        EXPECT_FALSE(result.Description.isEmpty()) << code;
    }
    EXPECT_EQ(out->DeviceState(), 0);
    EXPECT_TRUE(world.Backend->Log.empty());

    Open();
    // Opening twice fails, and 8 is not an accepted action code.
    EXPECT_FALSE(out->SetAction(MidiOutput::ActionOpen).Ok);
    EXPECT_FALSE(out->SetAction(8).Ok);
    // With nothing playing, Pause succeeds but Paused stays false.
    EXPECT_TRUE(out->SetAction(MidiOutput::ActionPause).Ok); // nothing playing: nothing to pause
    EXPECT_FALSE(out->Paused());
    EXPECT_TRUE(out->SetAction(MidiOutput::ActionClose).Ok);
    EXPECT_EQ(out->DeviceState(), 0);
    EXPECT_EQ(world.Backend->Closes, 1);
}

TEST_F(Output, AFailedOpenLeavesTheDeviceClosedWithTheReason)
{
    // The backend's failure text becomes the Description. The state stays 0, so volume is reported
    // as unavailable.
    world.Backend->OpenFailure = QStringLiteral("no sound card");
    const MidiResult result = out->SetAction(MidiOutput::ActionOpen);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Description, QStringLiteral("no sound card"));
    EXPECT_EQ(out->DeviceState(), 0);
    EXPECT_FALSE(out->CanSetVolume());
}

TEST_F(Output, VolumeGoesOnlyToADeviceThatHasIt)
{
    EXPECT_FALSE(out->SetVolumeLeft(1000).Ok); // closed
    Open();
    ASSERT_TRUE(out->CanSetVolume());
    ASSERT_FALSE(out->CanSetStereoVolume());
    // A mono volume sets both sides, which gives the pair 40000, 40000.
    EXPECT_TRUE(out->SetVolumeLeft(40000).Ok);
    // The right side needs stereo support. Without it the call fails and nothing is recorded.
    EXPECT_FALSE(out->SetVolumeRight(1000).Ok);
    world.Backend->StereoVolume = true;
    // With stereo, left keeps its last value, which gives 40000, 20000.
    EXPECT_TRUE(out->SetVolumeRight(20000).Ok);
    world.Backend->Volume = world.Backend->StereoVolume = false;
    // Once the backend stops offering volume, calls fail even on an open device.
    EXPECT_FALSE(out->SetVolumeLeft(1).Ok);
    EXPECT_EQ(world.Backend->Volumes,
              (std::vector<std::pair<int, int>>{{40000, 40000}, {40000, 20000}}));
}

TEST_F(Output, ListsTheDefaultDeviceAndThePorts)
{
    world.Backend->Ports = {QStringLiteral("Port A"), QStringLiteral("Port B")};
    // DeviceCount counts the ports only, so ids run from -1 for the default device up to count -
    // 1.
    EXPECT_EQ(out->DeviceCount(), 2);
    QStringList names;
    for (long id = -1; id < out->DeviceCount(); ++id) {
        out->SetDeviceID(id);
        names << out->DeviceName();
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("Test synthesizer"), QStringLiteral("Port A"),
                                  QStringLiteral("Port B")}));
    // Id 2 is one past the last port. Its name is empty and opening it fails.
    out->SetDeviceID(2);
    EXPECT_TRUE(out->DeviceName().isEmpty());
    EXPECT_FALSE(out->SetAction(MidiOutput::ActionOpen).Ok);
    out->SetDeviceID(1);
    EXPECT_TRUE(out->SetAction(MidiOutput::ActionOpen).Ok);
    // Only the successful open reached the backend.
    EXPECT_EQ(world.Backend->Opened, std::vector<int>{1});
}

TEST_F(Output, DeviceFailuresArriveAsErrorEventsOnTheUserInterfaceThread)
{
    Open();
    // Failed is called here as the backend would call it. The error is posted rather than
    // delivered straight away.
    world.Backend->Events().Failed(MidiOutput::ErrorSendFailed, QStringLiteral("port gone"));
    EXPECT_TRUE(errors.empty()); // not until the user interface handles its events
    world.RunPosted();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].first, MidiOutput::ErrorSendFailed);
    EXPECT_EQ(errors[0].second, QStringLiteral("port gone"));
}

TEST_F(Output, ReportsPostedForAnOutputThatIsGoneAreHarmless)
{
    Open();
    Queue(0, 1);
    out->SetAction(MidiOutput::ActionPlay);
    world.Backend->Step(10);
    EXPECT_EQ(world.PostedCount(), 1u);
    // The output is destroyed while a report is still posted. Running that report afterwards
    // reaches no callback.
    out.reset();
    world.RunPosted();
    EXPECT_TRUE(sentTags.empty());
}

TEST(TempoPercent, StandsForASpeedFactor)
{
    EXPECT_DOUBLE_EQ(MidiOutput::RateOfTempoPercent(0), 1.0);
    EXPECT_DOUBLE_EQ(MidiOutput::RateOfTempoPercent(100), 2.0);
    EXPECT_DOUBLE_EQ(MidiOutput::RateOfTempoPercent(-100), 0.5);
    // 90 beats a minute: 120 / 90 times slower.
    EXPECT_NEAR(MidiOutput::RateOfTempoPercent(100 - 120.0 / 90 * 100), 0.75, 1e-12);
}
