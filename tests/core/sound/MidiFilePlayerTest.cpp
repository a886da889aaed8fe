#include "sound/MidiFilePlayer.h"
#include "SoundFixture.h"
#include "midifile/MidiFileDivision.h"
#include "midifile/MidiFileWriter.h"

#include <gtest/gtest.h>

#include <vector>

using namespace fingrove;
using namespace fingrove::test;

namespace {

// A built file as the export writes it: the tempo on the first track, then
// on channel 13 the guitar's program and centre pan, and two notes of a bar
// each, E3 at 3 and A3 at 2003 ticks; the closing note-off stands at 3900
// and the file lasts 4000 ticks.
QList<MidiFileEvent> TwoBars()
{
    MidiFileWriter writer;
    EXPECT_TRUE(writer.AppendTempo(1, 500000));
    EXPECT_TRUE(writer.AppendChannelEvent(3, 0xCC, 25));
    EXPECT_TRUE(writer.AppendChannelEvent(3, 0xBC, 10, 64));
    EXPECT_TRUE(writer.AppendChannelEvent(3, 0x9C, 52, 100, 3));
    EXPECT_TRUE(writer.AppendChannelEvent(3, 0x8C, 52, 0, 1897));
    EXPECT_TRUE(writer.AppendChannelEvent(3, 0x9C, 57, 100, 103));
    EXPECT_TRUE(writer.AppendChannelEvent(3, 0x8C, 57, 0, 1897));
    return writer.Events();
}
constexpr long TwoBarsLength = 4000;

// A message as the device played it: status, key or program, when (virtual
// milliseconds) and the place in the file its tag gives.
struct Heard {
    int Status;
    int Data1;
    double At;
    long Place;
    friend bool operator==(const Heard&, const Heard&) = default;
};

class FilePlayer : public SoundFixture {
protected:
    // The engine plays at 120 beats a minute when the player is made.
    FilePlayer() { engine().SetPracticeTempo(1.0); }

    std::vector<Heard> HeardSince(std::size_t from) const
    {
        std::vector<Heard> heard;
        for (std::size_t i = from; i < world.Backend->Log.size(); ++i) {
            const RecordingBackend::Sent& sent = world.Backend->Log[i];
            if (sent.Queued)
                heard.push_back({sent.Message.Status, sent.Message.Data1, sent.At, -sent.Tag});
        }
        return heard;
    }
};

} // namespace

// Notes before the start position are left out, the program and pan never
// are; each message carries its place in the file for the position.
TEST_F(FilePlayer, PlaysFromTheStartPositionKeepingTheInstrumentsSetUp)
{
    const struct {
        const char* name;
        long start;
        std::vector<Heard> heard;
    } cases[] = {
        {"from the beginning",
         0,
         {{0xCC, 25, 0, 0},
          {0xBC, 10, 0, 0},
          {0x9C, 52, 3, 3},
          {0x8C, 52, 1900, 1900},
          {0x9C, 57, 2003, 2003},
          {0x8C, 57, 3900, 3900}}},
        // The first note kept follows the set-up after its own delta.
        {"from the second bar",
         2000,
         {{0xCC, 25, 0, 0}, {0xBC, 10, 0, 0}, {0x9C, 57, 103, 2003}, {0x8C, 57, 2000, 3900}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MidiFilePlayer file(engine());
        file.Take(TwoBars(), TwoBarsLength);
        file.SetStart(c.start);
        const double started = device().Now;
        const std::size_t before = device().Log.size();
        ASSERT_TRUE(file.Play());
        EXPECT_TRUE(file.Playing());
        world.Run(5000);
        std::vector<Heard> heard = HeardSince(before);
        for (Heard& h : heard)
            h.At -= started;
        EXPECT_EQ(heard, c.heard);
        file.Stop();
    }
}

// The position follows the messages as they sound; once the last one has,
// the file is through, and the queue running empty starts nothing else.
TEST_F(FilePlayer, ThePositionFollowsTheFileToItsEnd)
{
    MidiFilePlayer file(engine());
    file.Take(TwoBars(), TwoBarsLength);
    file.SetStart(1000);
    ASSERT_TRUE(file.Play());
    EXPECT_EQ(file.Position(), 1000);
    // The first bar's note-off, kept as it falls after the start, has sounded.
    world.Run(1950);
    EXPECT_EQ(file.Position(), 1900);
    EXPECT_FALSE(file.Finished());
    world.Run(5000);
    EXPECT_EQ(file.Position(), 3900);
    EXPECT_TRUE(file.Finished());
    EXPECT_TRUE(player.Plays.empty());

    file.Stop();
    EXPECT_FALSE(file.Playing());
    EXPECT_FALSE(device().IsOpen());
}

// Paused, nothing sounds until playing resumes; a file that is not playing
// is not paused.
TEST_F(FilePlayer, PauseHoldsTheFile)
{
    MidiFilePlayer file(engine());
    file.Pause(true);
    EXPECT_FALSE(engine().Output().Paused());
    file.Take(TwoBars(), TwoBarsLength);
    ASSERT_TRUE(file.Play());
    world.Run(100);
    file.Pause(true);
    EXPECT_TRUE(engine().Output().Paused());
    const std::size_t before = device().Log.size();
    world.Run(5000);
    EXPECT_EQ(device().Log.size(), before);
    file.Pause(false);
    world.Run(5000);
    EXPECT_EQ(file.Position(), 3900);
}

// One tick of the file is a millisecond at the engine's tempo when the player
// was made; the file's ticks and tempo, or its frames, play it faster or slower.
TEST_F(FilePlayer, TheFilesTimingSetsItsSpeed)
{
    const struct {
        const char* name;
        double slider; // the tempo slider when the player is made
        MidiFileDivision division;
        long tempo;
        int beatsPerMinute;
    } cases[] = {
        {"the default timing", 320.0 / 2.6042, MidiFileDivision::Metrical(500), 500000, 120},
        {"twice the ticks", 320.0 / 2.6042, MidiFileDivision::Metrical(1000), 500000, 240},
        {"half the tempo", 320.0 / 2.6042, MidiFileDivision::Metrical(500), 1000000, 60},
        {"25 frames of 40 ticks", 320.0 / 2.6042, MidiFileDivision::SmpteFrames(25, 40), 0, 120},
        {"30 frames of 40 ticks", 320.0 / 2.6042, MidiFileDivision::SmpteFrames(30, 40), 0, 144},
        // 123 on the slider is 120 beats a minute: the default tempo at it
        // plays the file as the window's default timing built it.
        {"the default timing at 123", 123, MidiFileDivision::Metrical(500), 500000, 120},
        {"25 frames at 123", 123, MidiFileDivision::SmpteFrames(25, 40), 0, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.Slider = c.slider;
        engine().SetPracticeTempo(1.0);
        MidiFilePlayer file(engine());
        file.SetTiming(c.division, c.tempo);
        EXPECT_EQ(engine().BeatsPerMinute(), c.beatsPerMinute);
    }
}

// While the player lives the engine is in its MIDI-file mode and plays on the
// player's channel; closed, it plays on channel 13 at its own tempo again.
TEST_F(FilePlayer, ClosedItLeavesTheEngineAsTheProgramPlaysIt)
{
    {
        MidiFilePlayer file(engine());
        EXPECT_TRUE(engine().Mode.MidiFile);
        EXPECT_EQ(file.BeatsPerMinute(), 120);
        file.SetChannel(15);
        EXPECT_EQ(engine().Channel, 15);
        EXPECT_EQ(file.Channel(), 15);
        file.SetTiming(MidiFileDivision::Metrical(1000), 500000);
        ASSERT_EQ(engine().BeatsPerMinute(), 240);
        engine().MIDIToggle = true;
        file.Take(TwoBars(), TwoBarsLength);
        ASSERT_TRUE(file.Play());
    }
    EXPECT_FALSE(engine().Mode.MidiFile);
    EXPECT_EQ(engine().Channel, MidiFilePlayer::ProgramChannel);
    EXPECT_EQ(engine().BeatsPerMinute(), 120);
    EXPECT_FALSE(engine().MIDIToggle);
    EXPECT_FALSE(device().IsOpen());
}

// Without a device nothing plays, and nothing would ever end it.
TEST_F(FilePlayer, WithoutADeviceNothingPlays)
{
    device().OpenFailure = QStringLiteral("no sound card");
    MidiFilePlayer file(engine());
    file.Take(TwoBars(), TwoBarsLength);
    EXPECT_FALSE(file.Play());
    EXPECT_FALSE(file.Playing());
    EXPECT_TRUE(device().QueuedLog().empty());
}
