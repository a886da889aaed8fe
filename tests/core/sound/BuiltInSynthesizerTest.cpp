/*
 * Tests the built-in synthesizer with no sound card. OfflineSynth puts a FluidSynthBackend, with
 * audio output and effects off, inside a MidiOutput and pulls samples from it by hand in small
 * blocks. Between blocks it runs the posted reports, so tags and queue-empty calls arrive in the
 * same order as the sound. Timing is measured by comparison: a recording of the chord with one
 * note left out matches the full chord bit for bit until that note's onset. Other tests cover
 * tempo and pause on the synthesizer's clock, requests made while the SoundFont loads on a thread,
 * a missing SoundFont, and opening real sound output.
 */
#include "VirtualWorld.h"
#include "run/RunContext.h"
#include "sound/MCIClass.h"
#include "sound/MidiOutput.h"
#include "sound/backends/FluidSynthBackend.h"
#include "sound/backends/SystemMidiBackend.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <optional>
#include <vector>

using namespace fingrove;
using namespace fingrove::test;

namespace {

// The small General MIDI SoundFont keeps these tests quick.
const QString SmallSoundFont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
// Frames a second of every recording, so one millisecond is 44.1 frames.
constexpr double Rate = 44100.0;
// Frames rendered per call; onsets can only be placed to within a block, which is why the timing
// tolerances are counted in blocks.
constexpr int Block = 64;

// `time` is the message's time value in milliseconds for the queue; `key` is the MIDI key number.
struct Note {
    long time;
    uint8_t key;
};

// C major on the guitar voice (program 25, channel index 12), strummed upwards.
const std::vector<Note> Chord = {{0, 48}, {40, 52}, {80, 55}, {120, 60}, {160, 64}};

// The built-in synthesizer without sound output, played and rendered by hand.
struct OfflineSynth {
    // `background` loads the SoundFont on a thread, and `beforeLoading` runs before that load; one
    // test uses it to hold the loading thread back.
    explicit OfflineSynth(bool background = false, std::function<void()> beforeLoading = {})
    {
        FluidSynthBackend::Options options;
        options.BeforeLoading = std::move(beforeLoading);
        options.SoundFont = SmallSoundFont;
        options.AudioOutput = false;
        options.Effects = false;
        options.LoadInBackground = background;
        auto backend = std::make_unique<FluidSynthBackend>(options);
        // Only a raw pointer is kept, because ownership moves into `output` on the next line, so
        // `synth` is valid only while `output` lives.
        synth = backend.get();
        output = std::make_unique<MidiOutput>(std::move(backend), world.Post());
        // Every reported message is recorded, including those with tag 0; the chord test counts
        // these to check that the note-offs are reported too.
        output->MessageSent = [this](int32_t tag) { tags.push_back(tag); };
        output->QueueEmpty = [this] { ++empties; };
    }

    MidiResult Open() { return output->SetAction(MidiOutput::ActionOpen); }

    // The tag and the message fields are all set before SetAction, because the action works on
    // whatever fields are set at that moment.
    void Send(uint8_t status, uint8_t data1, uint8_t data2, long time, int action, int32_t tag = 0)
    {
        output->SetMessageTag(tag);
        output->SetMessage(status);
        output->SetData1(data1);
        output->SetData2(data2);
        output->SetTimeVal(time);
        output->SetAction(action);
    }

    // Renders `msec` more milliseconds onto the recording, handling the reports
    // as the user interface would.
    void Render(double msec)
    {
        // Milliseconds to frames, rounded; for example 20 ms gives 882 frames.
        const auto frames = static_cast<std::size_t>(std::lround(msec * Rate / 1000));
        const std::size_t start = left.size();
        left.resize(start + frames);
        right.resize(start + frames);
        for (std::size_t done = 0; done < frames; done += Block) {
            // The last call may be short: 882 frames are 13 full blocks (832 frames) and then 50.
            const int length = static_cast<int>(std::min<std::size_t>(Block, frames - done));
            synth->Render(left.data() + start + done, right.data() + start + done, length);
            // Reports posted while the block rendered are delivered before the next block, as a
            // user interface loop would deliver them.
            world.RunPosted();
        }
    }

    VirtualWorld world;
    FluidSynthBackend* synth = nullptr;
    std::unique_ptr<MidiOutput> output;
    std::vector<float> left;
    std::vector<float> right;
    std::vector<int32_t> tags;
    int empties = 0;
};

// Plays the chord, leaving out one note when asked, and records `msec` of it.
std::vector<float> PlayChord(std::optional<std::size_t> without, double msec,
                             std::vector<int32_t>* tags = nullptr, int* empties = nullptr)
{
    // Each recording uses a new synthesizer, so every run starts from the same state and
    // recordings can be compared sample by sample.
    OfflineSynth s;
    EXPECT_TRUE(s.Open().Ok);
    // Program change on channel index 12 (status 0xCC) to program 25, before any note is queued.
    s.Send(0xC0 + 12, 25, 0, 0, MidiOutput::ActionSendNow);
    for (std::size_t i = 0; i < Chord.size(); ++i) {
        if (without == i)
            continue;
        // A single bit per note, so the reports can show which note sounded: 1, 2, 4, 8 and 16.
        const auto tag = static_cast<int32_t>(1 << i);
        s.Send(0x90 + 12, Chord[i].key, 110, Chord[i].time, MidiOutput::ActionQueue, tag);
        // The note-offs all fall at 700 ms with tag 0, after every recording used for onsets has
        // ended.
        s.Send(0x80 + 12, Chord[i].key, 0, 700, MidiOutput::ActionQueue);
    }
    s.Render(20); // the device's clock is already running when play starts
    s.Send(0, 0, 0, 0, MidiOutput::ActionPlay);
    // The 20 ms before play count toward `msec`, so the recording is `msec` long in all.
    s.Render(msec - 20);
    if (tags)
        *tags = s.tags;
    if (empties)
        *empties = s.empties;
    return s.left;
}

// Returns the index of the first sample that differs, or the shorter length when one recording is
// a prefix of the other.
std::size_t FirstDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return i;
    return n;
}

// Returns the first sample from `from` on that is not exactly zero, or the size when all are
// silent.
std::size_t FirstSound(const std::vector<float>& samples, std::size_t from = 0)
{
    for (std::size_t i = from; i < samples.size(); ++i)
        if (samples[i] != 0.0f)
            return i;
    return samples.size();
}

// Root mean square of [from, to); `to` must be greater than `from`.
double Rms(const std::vector<float>& samples, std::size_t from, std::size_t to)
{
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(to - from));
}

} // namespace

TEST(BuiltInSynthesizer, AStrummedChordSoundsWhereItsTimeStampsSay)
{
    std::vector<int32_t> tags;
    int empties = 0;
    const std::vector<float> full = PlayChord(std::nullopt, 1000, &tags, &empties);

    // Silent until play starts (20 ms in, and the queue's start margin), then
    // clearly sounding.
    const double margin = OfflineSynth().synth->StartMargin();
    // Play starts after 20 ms of rendering, which is frame 882.
    const std::size_t playFrame = static_cast<std::size_t>(20 * Rate / 1000);
    const std::size_t first = FirstSound(full);
    EXPECT_GE(first, playFrame);
    // The first sound may come up to the start margin (converted to frames) plus two blocks after
    // play.
    EXPECT_LT(first, playFrame + margin * Rate / 1000 + 2 * Block);
    EXPECT_GT(Rms(full, first, first + static_cast<std::size_t>(0.5 * Rate)), 0.01);

    // Each note's onset: where the chord without that note stops matching the
    // whole chord (the synthesizer is deterministic, so everything before it is
    // the same to the last bit).
    std::vector<double> onsets;
    for (std::size_t i = 0; i < Chord.size(); ++i) {
        // Each shorter recording runs 30 ms past the left-out note's time; for the last note that
        // is 20 + 160 + 30 = 210 ms.
        const double msec = 20 + static_cast<double>(Chord[i].time) + 30;
        const std::vector<float> without = PlayChord(i, msec);
        const std::size_t onset = FirstDifference(full, without);
        // An onset equal to the size means the two recordings were identical throughout.
        ASSERT_LT(onset, without.size()) << "note " << i << " made no difference";
        onsets.push_back(double(onset));
    }
    for (std::size_t i = 0; i < Chord.size(); ++i) {
        // Expected distance from the first onset; the third note (80 ms) should come 3528 frames
        // after the first.
        const double expected = double(Chord[i].time - Chord[0].time) * Rate / 1000;
        const double error = onsets[i] - onsets[0] - expected;
        EXPECT_LE(std::fabs(error), Block) << "note " << i << " is " << error << " frames off";
    }

    // Every note-on reported with its tag, in order, then the queue ran out once.
    std::vector<int32_t> noteTags;
    for (int32_t tag : tags)
        if (tag != 0)
            noteTags.push_back(tag);
    EXPECT_EQ(noteTags, (std::vector<int32_t>{1, 2, 4, 8, 16}));
    // Ten reports: five note-ons with their tags and five note-offs with tag 0.
    EXPECT_EQ(tags.size(), 10u);
    EXPECT_EQ(empties, 1);
}

TEST(BuiltInSynthesizer, TempoAndPauseMoveTheOnsetOnTheSynthesizersClock)
{
    const struct {
        const char* what;
        float tempoPercent;
        double pauseAt;  // ms after play; negative: no pause
        double pauseFor; // ms
        double expected; // ms after play
    } cases[] = {
        {"normal speed", 0, -1, 0, 100},
        {"twice as fast", 100, -1, 0, 50},
        {"twice as slow", -100, -1, 0, 200},
        {"paused 150 ms", 0, 40, 150, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OfflineSynth s;
        ASSERT_TRUE(s.Open().Ok);
        // The cases show +100 halving the note's 100 ms wait, and -100 doubling it.
        s.output->SetTempoPercent(c.tempoPercent);
        s.Send(0xC0 + 12, 25, 0, 0, MidiOutput::ActionSendNow);
        s.Send(0x90 + 12, 60, 110, 100, MidiOutput::ActionQueue, 5);
        s.Send(0, 0, 0, 0, MidiOutput::ActionPlay);
        if (c.pauseAt >= 0) {
            s.Render(c.pauseAt);
            s.output->SetAction(MidiOutput::ActionPause);
            s.Render(c.pauseFor);
            EXPECT_TRUE(s.tags.empty());
            // A second pause action resumes the queue.
            s.output->SetAction(MidiOutput::ActionPause);
        }
        // Each case renders 400 ms in all after play; with the pause that leaves 400 - 190 = 210
        // ms.
        s.Render(400 - (c.pauseAt >= 0 ? c.pauseAt + c.pauseFor : 0));
        // Late by the start margin (twice with a resume) and the block it falls in.
        const double onset = double(FirstSound(s.left)) * 1000 / Rate;
        // Resuming adds the start margin a second time.
        const double margins = (c.pauseAt >= 0 ? 2 : 1) * s.synth->StartMargin();
        EXPECT_GE(onset, c.expected);
        EXPECT_LE(onset, c.expected + margins + 2 * Block * 1000 / Rate);
        EXPECT_EQ(s.tags, std::vector<int32_t>{5});
    }
}

// recordings[0] has every request made after loading, and recordings[1] has them made during
// loading.
TEST(BuiltInSynthesizer, WhatIsAskedForWhileTheSoundFontLoadsIsAppliedAfterwards)
{
    // Asked for during loading, and asked for once loaded: the same sound.
    std::vector<float> recordings[2];
    for (int early = 0; early < 2; ++early) {
        // The loading thread waits until the early requests are in.
        std::promise<void> requested;
        std::shared_future<void> go = requested.get_future().share();
        // The callback blocks the loading thread on the shared future until `requested` is set, so
        // the early requests really come before the SoundFont exists.
        OfflineSynth s(true, [go] { go.wait(); });
        ASSERT_TRUE(s.Open().Ok);
        if (early) {
            s.Send(0xC0 + 12, 25, 0, 0, MidiOutput::ActionSendNow);
            s.Send(0xB0 + 12, 7, 90, 0, MidiOutput::ActionSendNow);
            // The late run never sends this note, so the recordings can only match if a note sent
            // during loading does not sound afterwards.
            s.Send(0x90 + 12, 64, 110, 0, MidiOutput::ActionSendNow); // not heard
            s.output->SetVolumeLeft(30000);
            // Still false, because the loading thread is waiting on `go`.
            EXPECT_FALSE(s.synth->SoundFontLoaded());
        }
        requested.set_value();
        // Waits for the load to end; the test requires the load to have succeeded.
        ASSERT_TRUE(s.synth->WaitForSoundFont());
        if (!early) {
            s.Send(0xC0 + 12, 25, 0, 0, MidiOutput::ActionSendNow);
            s.Send(0xB0 + 12, 7, 90, 0, MidiOutput::ActionSendNow);
            s.output->SetVolumeLeft(30000);
        }
        s.Send(0x90 + 12, 60, 110, 0, MidiOutput::ActionSendNow);
        s.Render(300);
        recordings[early] = s.left;
    }
    // Checks that the recordings are not silent, so the equality below is not merely between two
    // silent recordings.
    EXPECT_GT(Rms(recordings[0], 0, recordings[0].size()), 0.001);
    EXPECT_EQ(recordings[0], recordings[1]);
}

TEST(BuiltInSynthesizer, AMissingSoundFontMakesTheProgramSilentWithTheReason)
{
    test::TestContext run;
    RunContext& context = run.context;
    test::TempDir& user = run.user;
    VirtualWorld& world = run.world;
    FluidSynthBackend::Options options;
    options.SoundFont = user.Path(QStringLiteral("missing.sf2"));
    options.AudioOutput = false;
    // The system backend is built around the built-in synthesizer and a RecordingBackend, and the
    // engine is installed with the virtual world's posting and pump.
    auto backend = std::make_unique<SystemMidiBackend>(std::make_unique<FluidSynthBackend>(options),
                                                       std::make_unique<RecordingBackend>());
    run.headless.InstallEngine(
        {std::move(backend), world.Post(), std::make_unique<VirtualPump>(world)});
    MCIClass& engine = context.MCI();
    engine.OpenOutputDevice();
    EXPECT_TRUE(engine.MIDIError.contains(QStringLiteral("missing.sf2")))
        << engine.MIDIError.toStdString();
    // The device stays closed, both after the failed open and after PlayNote.
    EXPECT_EQ(engine.Output().DeviceState(), 0);
    engine.PlayNote(20, -1);
    EXPECT_EQ(engine.Output().DeviceState(), 0);
}

TEST(BuiltInSynthesizer, WithSoundOutputItOpensOrSaysWhyNot)
{
    // No sound card on a build machine; a desktop's sound server on a workstation.
    FluidSynthBackend::Options options;
    options.SoundFont = SmallSoundFont;
    FluidSynthBackend synth(options);
    // Device -1 is the built-in synthesizer with sound output; it either opens with a named audio
    // driver or explains why it cannot.
    const MidiResult result = synth.Open(-1);
    if (result.Ok) {
        EXPECT_FALSE(synth.AudioDriver().isEmpty());
    } else {
        EXPECT_TRUE(result.Description.contains(QStringLiteral("sound output")))
            << result.Description.toStdString();
    }
    // No other device number opens.
    EXPECT_FALSE(synth.Open(0).Ok);
    EXPECT_EQ(synth.DeviceName(-1), QStringLiteral("Built-in synthesizer"));
}
