/*
 * Tests MCIClass against SoundFixture's recording device: what PlayNote and opening send, how a
 * failed open leaves the program silent with MIDIError set, and how volumes are written. It also
 * covers how the tempo factor becomes beats a minute, a tempo percent, a clock rate and a
 * calibration, and how delays scale with tempo. The rest checks tags on queued messages, what an
 * empty queue does in each task mode, and how reported tags reach the view and the player. Most
 * cases compare the device's logs: Opened, Closes, Volumes, Log and the immediate messages.
 */
#include "SoundFixture.h"
#include "text/UiTextId.h"
#include "util/Rounding.h"

#include <gtest/gtest.h>

using namespace fingrove;
using namespace fingrove::test;

namespace {

using Engine = SoundFixture;

// The tempo factor the slider would write for a whole number of beats a minute.
double TempoFor(int beatsPerMinute)
{
    // At 120 beats a minute this gives about 0.384, which is also the slider's start value of
    // 122.878/320.
    return beatsPerMinute / (120.0 * 2.6042);
}

MidiMessage Msg(int status, int data1, int data2)
{
    // Each value is narrowed to a byte, so 254 + 32 = 286 is sent as 30.
    return {static_cast<uint8_t>(status), static_cast<uint8_t>(data1), static_cast<uint8_t>(data2)};
}

} // namespace

TEST_F(Engine, PlayNoteSendsNotesOneTo254OnTheVoiceAsked)
{
    const struct {
        int note;
        int16_t choice;
        int16_t jazz;
        float guitarVol;
        bool sent;
        MidiMessage expected;
    } cases[] = {
        {0, -1, 0, 1.0f, false, {}},
        {255, -1, 0, 1.0f, false, {}},
        {1, -1, 0, 1.0f, true, Msg(156, 33, 127)},
        {254, -1, 0, 1.0f, true, Msg(156, 254 + 32, 127)}, // a byte, as the device takes it
        {20, -1, 0, 0.5f, true, Msg(156, 52, 64)},         // round(63.5), halves to even
        {20, 0, 0, 1.0f, true, Msg(140, 52, 0)},
        {20, -1, -1, 1.0f, true, Msg(155, 52, 90)},
        {20, 0, 1, 1.0f, true, Msg(139, 52, 0)},
    };
    // Jazz notes are expected with velocity 90. The cases show note n sent as key n + 32. Guitar
    // notes go out as 0x9C with velocity 127 times GuitarVol, jazz notes on channel index 11, and
    // choice 0 as a note-off with velocity 0.
    engine().Sound.JazzVol = 90;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        engine().Sound.GuitarVol = c.guitarVol;
        // Only what this call sends is compared, counted from the log's size before it.
        const std::size_t before = device().Log.size();
        engine().PlayNote(c.note, c.choice, c.jazz);
        const auto sent = Immediate(before);
        if (!c.sent) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back(), c.expected);
    }
    // The first note opened the device, which selected the guitar first.
    EXPECT_EQ(device().Opened, std::vector<int>{-1});
    // 204 is 0xCC: program 25 on channel index 12.
    EXPECT_EQ(device().Log.front().Message, Msg(204, 25, 0));
}

TEST_F(Engine, WhileSoundIsOffNothingIsSentAndNoDeviceOpened)
{
    // EnableSound(0) switches sound off; the menu then offers to switch MIDI on.
    engine().EnableSound(0);
    EXPECT_EQ(engine().MIDIError, QStringLiteral("Closed"));
    EXPECT_EQ(view.MenuCaption, context.UiText(TextId::MenuMidiOn));
    engine().PlayNote(20, -1);
    engine().InitialiseSound();
    engine().InitialiseJazz();
    EXPECT_TRUE(device().Log.empty());
    EXPECT_TRUE(device().Opened.empty());
    EXPECT_EQ(engine().Output().DeviceState(), 0);
}

TEST_F(Engine, OpeningSendsTheVolumeThenTheGuitarInstrumentOnce)
{
    engine().Sound.MidiVolumeL = 30000;
    engine().Sound.InstrumentType = 27;
    engine().Sound.DeviceID = -1;
    engine().OpenOutputDevice();
    // The second open finds the device open, so the volume and the program change are sent only
    // once.
    engine().OpenOutputDevice(); // already open: nothing more
    EXPECT_EQ(engine().MidiVolumeR, 30000);
    EXPECT_EQ(device().Volumes, (std::vector<std::pair<int, int>>{{30000, 30000}}));
    EXPECT_EQ(Immediate(), std::vector<MidiMessage>{Msg(204, 27, 0)});
    EXPECT_EQ(device().Opened, std::vector<int>{-1});
    engine().InitialiseJazz();
    // 203 is 0xCB: program 50 on channel index 11.
    EXPECT_EQ(Immediate().back(), Msg(203, 50, 0));
}

TEST_F(Engine, ADeviceThatWillNotOpenLeavesTheProgramSilentWithTheReason)
{
    device().OpenFailure = QStringLiteral("No sound output could be opened.");
    engine().OpenOutputDevice();
    EXPECT_EQ(engine().MIDIError, QStringLiteral("No sound output could be opened."));
    EXPECT_TRUE(device().Volumes.empty());
    EXPECT_TRUE(device().Log.empty());
    EXPECT_EQ(engine().Output().DeviceState(), 0);
    engine().PlayNote(20, -1);
    EXPECT_TRUE(device().Log.empty());
    // The reason goes only into MIDIError; no dialog is shown.
    EXPECT_TRUE(dialogs.Messages.isEmpty());

    // Switching sound on again tries again, and still says why it cannot.
    engine().EnableSound(-1);
    EXPECT_EQ(engine().MIDIError, QStringLiteral("No sound output could be opened."));
    device().OpenFailure.clear();
    // With the failure cleared, switching sound on opens the device and selects the guitar
    // program.
    engine().EnableSound(-1);
    EXPECT_TRUE(engine().MIDIError.isEmpty());
    EXPECT_EQ(view.MenuCaption, context.UiText(TextId::MenuMidiOff));
    EXPECT_EQ(engine().Output().DeviceState(), 1);
    EXPECT_EQ(Immediate(), std::vector<MidiMessage>{Msg(204, 25, 0)});
}

TEST_F(Engine, SoundSwitchedOffAndOnAgainSelectsTheInstrument)
{
    engine().OpenOutputDevice();
    engine().EnableSound(0);
    EXPECT_EQ(engine().Output().DeviceState(), 0);
    EXPECT_EQ(device().Closes, 1);
    engine().EnableSound(-1);
    EXPECT_TRUE(engine().MIDIError.isEmpty());
    // One guitar selection from each opening.
    EXPECT_EQ(Immediate(), (std::vector<MidiMessage>{Msg(204, 25, 0), Msg(204, 25, 0)}));
    EXPECT_EQ(device().Volumes.size(), 2u);
}

TEST_F(Engine, SetVolumeWritesWhatTheDeviceHas)
{
    const struct {
        bool volume;
        bool stereo;
        std::vector<std::pair<int, int>> written;
    } cases[] = {
        {false, false, {}},
        {true, false, {{12000, 12000}}},
        {true, true, {{12000, 12000}, {12000, 12000}}}, // left, then right copied from left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stereo);
        engine().CloseOutputDevice();
        device().Volume = c.volume;
        device().StereoVolume = c.stereo;
        engine().OpenOutputDevice();
        device().Volumes.clear();
        engine().Sound.MidiVolumeL = 12000;
        // Set to 1 so the test can see SetVolume copy the left volume into the right.
        engine().MidiVolumeR = 1;
        engine().SetVolume();
        EXPECT_EQ(engine().MidiVolumeR, 12000);
        // No volume support writes nothing; stereo writes twice.
        EXPECT_EQ(device().Volumes, c.written);
    }
    engine().CloseOutputDevice();
    device().Volumes.clear();
    engine().SetVolume(); // closed: nothing
    EXPECT_TRUE(device().Volumes.empty());
}

TEST_F(Engine, TempoGivesBeatsPerMinuteAndTheComponentsTempoPercent)
{
    const struct {
        int bpm;
        int sign; // of TempoPercent
        double percent;
    } cases[] = {
        {120, 0, 0.0},
        {121, 1, 121.0 / 120 * 100 - 100},
        {119, -1, 100 - 120.0 / 119 * 100},
        {60, -1, -100.0},
        {240, 1, 100.0},
    };
    // Above 120 the percent is bpm/120*100 - 100, below it is 100 - 120/bpm*100, so 60 gives -100
    // and 240 gives 100. The calibration is round(120000/bpm), for example 992 at 121.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bpm);
        engine().SetTempo(TempoFor(c.bpm));
        EXPECT_EQ(engine().BeatsPerMinute(), c.bpm);
        const float percent = engine().Output().TempoPercent();
        EXPECT_EQ((percent > 0) - (percent < 0), c.sign);
        EXPECT_NEAR(percent, c.percent, 1e-4);
        EXPECT_NEAR(device().Clock().Rate(), c.bpm / 120.0, 1e-6);
        EXPECT_EQ(engine().UsedCalibration, Round(1000.0 * 120 / c.bpm));
    }
    // The tempo slider's start value is 120 beats a minute.
    engine().SetTempo(122.8784271561324 / 320);
    EXPECT_EQ(engine().BeatsPerMinute(), 120);
    EXPECT_FLOAT_EQ(engine().Output().TempoPercent(), 0.0f);

    // A tempo of 0 skips the steps it cannot do.
    engine().SetTempo(TempoFor(60));
    // The values from 60 beats a minute stay: percent -100 and calibration 2000.
    engine().SetTempo(0);
    EXPECT_EQ(engine().BeatsPerMinute(), 0);
    EXPECT_FLOAT_EQ(engine().Output().TempoPercent(), -100.0f);
    EXPECT_EQ(engine().UsedCalibration, 2000);
}

TEST_F(Engine, PracticeTempoScalesTheSlidersTempo)
{
    // The slider holds 320 times the tempo factor.
    view.Slider = 320 * TempoFor(100);
    engine().SetPracticeTempo(0.5);
    EXPECT_EQ(engine().BeatsPerMinute(), 50);
    EXPECT_NEAR(engine().Tempo(), TempoFor(100) / 2, 1e-12);
    // Practice at 0.5 still applies to the slider's new 80, giving 40.
    engine().SetTempo(TempoFor(80)); // the slider moved during practice
    EXPECT_EQ(engine().BeatsPerMinute(), 40);
    engine().SetPracticeTempo(1);
    EXPECT_EQ(engine().BeatsPerMinute(), 100);
}

TEST_F(Engine, DelayLastsItsTimeAtTheTempoAndLetsEventsRun)
{
    engine().SetTempo(TempoFor(60));
    engine().OpenOutputDevice();
    engine().SendMIDIOut(0x9C, 60, 100, 150, MidiOutput::ActionQueue, 0b100101);
    engine().Play();
    // At 60 beats a minute a delay takes twice its time, and the message queued at 150 becomes due
    // at 300 ms.
    engine().Delay(100); // 200 ms at half speed; the message (at 300 ms) has not come
    EXPECT_DOUBLE_EQ(world.Waited, 200);
    EXPECT_TRUE(view.Strings.empty());
    engine().Delay(50);
    EXPECT_EQ(view.Strings, std::vector<int>{0b100101});
    engine().TimerDelay(100); // not scaled
    // 300 ms from the two delays plus the 100 ms timer delay.
    EXPECT_DOUBLE_EQ(world.Waited, 400);
}

TEST_F(Engine, SendMIDIOutQueuesWithTheTagAndLeavesTheTagAtZero)
{
    engine().OpenOutputDevice();
    engine().SendMIDIOut(0x9C, 60, 100, 40, MidiOutput::ActionQueue, 77);
    EXPECT_EQ(engine().Output().MessageTag(), 0);
    // Action 1005 is not one the output knows, so only the first message is queued.
    engine().SendMIDIOut(0x8C, 60, 0, 0, 5 + 1000, 1); // an unknown action is passed over
    engine().Play();
    world.Run(100);
    const auto queued = device().QueuedLog();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].Tag, 77);
    EXPECT_DOUBLE_EQ(queued[0].At, 40);
}

TEST_F(Engine, QueueEmptyRepeatsOrEndsPlaying)
{
    const struct {
        const char* what;
        int16_t taskMode;
        bool strumSetup;
        bool midiFile;
        int16_t demoFlag;
        bool demonstration;
        std::size_t plays; // in 35 ms, each pass 10 ms long
        int reopenings;    // device closed and opened again by the repeats
        int startStops;
    } cases[] = {
        {"strum repeats", 1, false, false, 0, false, 4, 0, 0},
        {"sequencer repeats through Trigger", 5, false, false, 0, false, 4, 3, 0},
        {"sequencer with the strum panel open", 5, true, false, 0, false, 4, 0, 0},
        {"played once", 1, false, false, -2, false, 1, 0, 0},
        {"a demonstration's count runs out", 1, false, false, -2, true, 1, 0, 1},
        {"a MIDI file plays its own", 1, false, true, 0, false, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SoundRun f;
        f.context.Run.TaskMode = static_cast<Task>(c.taskMode);
        MCIClass& e = f.engine();
        e.Mode.StrumSetup = c.strumSetup;
        e.Mode.MidiFile = c.midiFile;
        e.Mode.Demonstration = c.demonstration;
        // Each pass queues one note due at 10 ms and plays it. In the repeating cases passes start
        // at 0, 10, 20 and 30 ms, giving four plays in 35 ms.
        f.player.OnPlay = [&e] {
            e.SendMIDIOut(0x9C, 60, 100, 10, MidiOutput::ActionQueue, 1);
            e.Play();
        };
        // -2 makes the cases play once; only the demonstration case also starts and stops the
        // player once.
        e.DemoFlag = c.demoFlag;
        e.Trigger(0);
        EXPECT_TRUE(e.MIDIToggle);
        const int opened = static_cast<int>(f.device().Opened.size());
        f.world.Run(35);
        EXPECT_EQ(f.player.Plays.size(), c.plays);
        EXPECT_EQ(static_cast<int>(f.device().Opened.size()) - opened, c.reopenings);
        EXPECT_EQ(f.player.StartStops, c.startStops);
    }
}

TEST_F(Engine, TriggerReopensTheDeviceAndPlaysFromTheStart)
{
    engine().OpenOutputDevice();
    engine().Output().SetMessageTag(55);
    // Trigger(1) closes and reopens the device, which selects the guitar again, clears the message
    // tag and asks the player to play from 1.
    engine().Trigger(1);
    EXPECT_TRUE(engine().MIDIToggle);
    EXPECT_EQ(device().Closes, 1);
    EXPECT_EQ(device().Opened, (std::vector<int>{-1, -1}));
    EXPECT_EQ(Immediate(), (std::vector<MidiMessage>{Msg(204, 25, 0), Msg(204, 25, 0)}));
    EXPECT_EQ(engine().Output().MessageTag(), 0);
    EXPECT_EQ(player.Plays, std::vector<int16_t>{1});
}

TEST_F(Engine, SentMessagesDriveTheStringsPlayMarksAndFilePosition)
{
    // A negative tag sets Stage and reaches neither the strings nor the marks.
    engine().OnMessageSent(-1234);
    EXPECT_EQ(engine().Stage, -1234);
    EXPECT_TRUE(view.Strings.empty());
    engine().OnMessageSent(0);
    // The strings receive the tag's low six bits, here 0b000111. Only nonzero tags are passed to
    // the player as marks, whole.
    engine().OnMessageSent(3 * 256 + 64 + 0b000111);
    engine().OnMessageSent(1048576 + 9 * 256 + 128 + 0b100000);
    EXPECT_EQ(view.Strings, (std::vector<int>{0, 0b000111, 0b100000}));
    EXPECT_EQ(player.Marks,
              (std::vector<int32_t>{3 * 256 + 64 + 0b000111, 1048576 + 9 * 256 + 128 + 0b100000}));
    // Stage is unchanged by nonnegative tags.
    EXPECT_EQ(engine().Stage, -1234);
}

TEST_F(Engine, DeviceErrorsSetTheSoundStateAndAreShownUnlessHidden)
{
    const struct {
        int16_t code;
        bool hide;
        bool shown;
        bool error;
    } cases[] = {
        {MidiOutput::ErrorSendFailed, false, true, true},
        {MidiOutput::ErrorSoundFont, true, false, true},
        {0, false, false, false},
        {8, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        dialogs.Messages.clear();
        engine().MIDIError = QStringLiteral("before");
        engine().HideMidiError = c.hide;
        device().Events().Failed(c.code, QStringLiteral("The port went away."));
        world.RunPosted();
        // Codes 0 and 8 clear MIDIError; the two failure codes set it to the device's text.
        EXPECT_EQ(engine().MIDIError, c.error ? QStringLiteral("The port went away.") : QString());
        // A failure shows the sound switched off, hidden or not.
        EXPECT_EQ(view.SoundShownOn, !c.error);
        ASSERT_EQ(dialogs.Messages.size(), c.shown ? 1 : 0);
        if (c.shown) {
            EXPECT_EQ(dialogs.Messages[0].Text, QStringLiteral("The port went away."));
        }
        // HideMidiError is cleared after every report.
        EXPECT_FALSE(engine().HideMidiError);
    }
}

TEST_F(Engine, PauseTogglesAPlayingQueue)
{
    engine().OpenOutputDevice();
    EXPECT_FALSE(engine().Playing());
    engine().Play();
    EXPECT_TRUE(engine().Playing());
    // Pausing keeps Playing() true; the second pause resumes.
    engine().Pause();
    EXPECT_TRUE(engine().Output().Paused());
    EXPECT_TRUE(engine().Playing());
    engine().Pause();
    EXPECT_FALSE(engine().Output().Paused());
    engine().CloseOutputDevice();
    // Closing the device ends playing.
    EXPECT_FALSE(engine().Playing());
}
