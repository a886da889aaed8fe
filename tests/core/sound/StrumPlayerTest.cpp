#include "sound/StrumPlayer.h"
#include "SoundFixture.h"
#include "midifile/MidiStatus.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"

#include <array>

using namespace fingrove;

namespace {

constexpr int X = -1; // a muted string

struct Pick {
    int string;
    int delay; // delay units; negative closes a riff
};

// Plays strums on a recording device at 120 beats a minute, where one MIDI time
// unit is one millisecond and a 4/4 bar (768 delay units) lasts 2000 ms.
class StrumRun : public test::SoundFixture {
protected:
    void SetUp() override
    {
        engine().SetPlayer(&strummer);
        engine().SetTempo(120 / (120.0 * 2.6042));
        context.Sequence().ResetPlayRange();
        context.Chord().SetSelection(0);
    }

    // The chord of bank slot `slot`: open-string notes plus these frets.
    void SetChord(int slot, const std::array<int, 6>& frets)
    {
        ChordObject& chord = context.Chord();
        const int selection = chord.Selection();
        chord.SetSelection(slot);
        const int open[] = {8, 13, 18, 23, 27, 32};
        for (int s = 1; s <= 6; ++s) {
            const int fret = frets[static_cast<size_t>(s - 1)];
            chord.SetMute(s, fret == X ? StringState::Muted : StringState::Sounds);
            chord.SetFret(s, fret == X ? 0 : fret);
            chord.SetNote(s, open[s - 1] + (fret == X ? 0 : fret));
        }
        chord.SetSelection(selection);
    }
    // Places a strum for the cells of the play range.
    void SetStrum(int type, const std::vector<Pick>& picks, int volume = 100)
    {
        PickSequenceClass& table = context.Picks();
        table.SetSequence(type, static_cast<int>(picks.size()) - 1);
        for (int i = 0; i < static_cast<int>(picks.size()); ++i) {
            table.SetStrings(i, picks[static_cast<size_t>(i)].string);
            table.SetDelay(i, picks[static_cast<size_t>(i)].delay);
            table.SetVolume(i, volume);
        }
    }
    void Strum() { engine().StartStopStrum(); }

    struct Note {
        double at;
        int status;
        int key;
        int velocity;
        bool operator==(const Note&) const = default;
    };
    // What was sent during the first `msec` of playing.
    std::vector<Note> Sent(double msec)
    {
        world.Run(msec);
        std::vector<Note> notes;
        for (const auto& s : device().QueuedLog())
            notes.push_back({s.At, s.Message.Status, s.Message.Data1, s.Message.Data2});
        return notes;
    }

    StrumPlayer strummer{context, context.Run, engine(), context.ScalePlayer()};
};

// Six picks 24 delay units (62.5 ms) apart, the bar closed by its interval.
const std::vector<Pick> DownStrum = {{1, 0},  {2, 24}, {3, 24},  {4, 24},
                                     {5, 24}, {6, 24}, {1, -648}};

} // namespace

TEST_F(StrumRun, AStrumQueuesEachSoundingStringAtItsTimeAndEndsOnTheBar)
{
    SetChord(0, {X, 3, 2, 0, 1, 0}); // C major
    SetStrum(0, DownStrum);
    Strum();
    EXPECT_TRUE(engine().MIDIToggle);
    EXPECT_TRUE(view.Strumming);
    const int on = MidiStatus::OnChannel(MidiStatus::NoteOn, engine().Channel);
    // String 1 is muted: its pick sounds nothing. The first pick that sounds
    // comes 3 units late; 24 delay units are 63 MIDI units.
    const std::vector<Note> expected = {
        {3 + 63, on, 13 + 3 + 32, 100}, {3 + 126, on, 18 + 2 + 32, 100},
        {3 + 189, on, 23 + 32, 100},    {3 + 252, on, 27 + 1 + 32, 100},
        {3 + 315, on, 32 + 32, 100},
    };
    const auto first = Sent(1999);
    ASSERT_EQ(first.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(first[i].status, expected[i].status) << i;
        EXPECT_EQ(first[i].key, expected[i].key) << i;
        EXPECT_NEAR(first[i].at, expected[i].at, 1.0) << i;
    }
    // The strings stop together at the end of the bar (the interval, 648 delay
    // units, is 1688 MIDI units), and the next pass begins there.
    const double end = 3 + 315 + 1688;
    const auto bar = Sent(2100);
    ASSERT_GE(bar.size(), 11u);
    for (size_t i = 5; i < 10; ++i) {
        EXPECT_EQ(bar[i].velocity, 0) << i;
        EXPECT_DOUBLE_EQ(bar[i].at, end) << i;
    }
    EXPECT_EQ(bar[10].key, 13 + 3 + 32);
    EXPECT_DOUBLE_EQ(bar[10].at, end + 3 + 63);

    Strum();
    EXPECT_FALSE(engine().MIDIToggle);
    EXPECT_FALSE(view.Strumming);
    const auto after = device().QueuedLog().size();
    world.Run(5000);
    EXPECT_EQ(device().QueuedLog().size(), after);
}

TEST_F(StrumRun, ARestruckStringStopsItsOldNoteAtTheSameMoment)
{
    SetChord(0, {0, 2, 2, 1, 0, 0});
    SetStrum(0, {{1, 0}, {1, 96}, {1, -576}});
    Strum();
    const auto notes = Sent(1000);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[1].velocity, 0);
    EXPECT_EQ(notes[1].key, notes[0].key);
    EXPECT_DOUBLE_EQ(notes[1].at, notes[2].at);
    EXPECT_GT(notes[2].velocity, 0);
}

TEST_F(StrumRun, AnAllMutedStrumStillEndsItsPassSoPlayingGoesOn)
{
    SetChord(0, {X, X, X, X, X, X});
    SetStrum(0, DownStrum);
    Strum();
    const auto notes = Sent(4100);
    // No note sounds; one silent marker a pass lets the queue run empty.
    ASSERT_GE(notes.size(), 2u);
    for (const Note& n : notes)
        EXPECT_EQ(n.velocity, 0);
    EXPECT_NEAR(notes[0].at, 2003, 2.0);
    EXPECT_NEAR(notes[1].at, 2003 + 2003, 4.0);
}

TEST_F(StrumRun, CellsWithTheSameChordRingOnAndAChordChangeStopsTheOldOne)
{
    SetChord(1, {0, 2, 2, 1, 0, 0}); // E major
    SetChord(2, {X, 0, 2, 2, 2, 0}); // A major
    SequenceClass& sequence = context.Sequence();
    for (const auto& [cell, chord] : {std::pair{1, 1}, {2, 1}, {3, 2}}) {
        sequence.SetPointer(cell);
        sequence.SetChordNumber(chord);
    }
    sequence.Last = 3;
    sequence.SetStart(1);
    sequence.SetFinish(3);
    // The three high strings together on the first beat of each bar.
    SetStrum(0, {{4, 0}, {5, 1}, {6, 1}, {1, -766}});
    Strum();
    const int on = MidiStatus::OnChannel(MidiStatus::NoteOn, engine().Channel);
    const int off = MidiStatus::OnChannel(MidiStatus::NoteOff, engine().Channel);
    const auto notes = Sent(5990);
    const auto at = [&notes](double from, double to) {
        std::vector<Note> found;
        for (const Note& n : notes)
            if (n.at >= from && n.at < to)
                found.push_back(n);
        return found;
    };
    // Into bar 2 (the same chord) nothing is stopped but by striking it again:
    // no note-off, each string's old note ends as its new one starts.
    const auto bar2 = at(1000, 3000);
    ASSERT_EQ(bar2.size(), 6u);
    for (const Note& n : bar2)
        EXPECT_EQ(n.status, on);
    // Into bar 3 (another chord) every string of the old chord stops first.
    const auto bar3 = at(3000, 5000);
    ASSERT_EQ(bar3.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar3[static_cast<size_t>(i)].status, off) << i;
        EXPECT_EQ(bar3[static_cast<size_t>(i)].velocity, 0) << i;
    }
    EXPECT_EQ(bar3[3].status, on);
    EXPECT_GT(bar3[3].velocity, 0);
}

TEST_F(StrumRun, ARiffOnMutedStringsKeepsItsTimeSoTheNextRiffStaysOnItsBeat)
{
    SetChord(0, {X, 3, 2, 0, 1, 0});
    // Four beats: the high E, the (muted) low E, then the high E twice.
    SetStrum(0, {{6, 0}, {1, -192}, {1, 0}, {1, -192}, {6, 0}, {1, -192}, {6, 0}, {1, -192}});
    Strum();
    std::vector<double> struck;
    for (const Note& n : Sent(1999)) {
        if (n.velocity > 0)
            struck.push_back(n.at);
    }
    ASSERT_EQ(struck.size(), 3u);
    EXPECT_DOUBLE_EQ(struck[0], 3);
    EXPECT_DOUBLE_EQ(struck[1], 3 + 1000);
    EXPECT_DOUBLE_EQ(struck[2], 3 + 1500);
    // And the bar still ends after four beats: the string stops there.
    std::vector<double> stopped;
    for (const Note& n : Sent(10)) {
        if (n.velocity == 0 && n.at > 1999)
            stopped.push_back(n.at);
    }
    EXPECT_EQ(stopped, std::vector<double>{2003});
}

TEST_F(StrumRun, WithoutSoundTheStringsStillLightAtTheStrumsPace)
{
    engine().EnableSound(0);
    SetChord(0, {X, 3, 2, 0, 1, 0});
    // Two picks less than 8 units apart are shown together.
    SetStrum(0, {{2, 0}, {3, 2}, {4, 96}, {1, -670}});
    // A demonstration's count: one pass, then playing stops by itself.
    engine().DemoFlag = -2;
    engine().Mode.Demonstration = true;
    world.Waited = 0;
    Strum();
    EXPECT_TRUE(device().QueuedLog().empty());
    std::vector<int> lit;
    for (int strings : view.Strings) {
        if (strings != 0)
            lit.push_back(strings);
    }
    ASSERT_GE(lit.size(), 3u);
    EXPECT_EQ(lit[0], 0b10);
    EXPECT_EQ(lit[1], 0b110);
    EXPECT_EQ(lit[2], 0b1000);
    // The pass lasts its bar of real time.
    EXPECT_NEAR(world.Waited, 2003.0, 5.0);
    EXPECT_FALSE(engine().MIDIToggle);
    // Each mark stays lit from its pick until the next pick that is not
    // joined to it, as the sounding strings would show it: strings 2 and 3
    // until string 4 sounds, string 4 to the end of the bar (the first pick
    // sounds 3 units in).
    const PickSequenceClass& table = context.Picks();
    const auto toFourth = static_cast<double>(table.MIDIDelay(1) + table.MIDIDelay(2));
    EXPECT_DOUBLE_EQ(view.LitTime(2, world.Waited), toFourth);
    EXPECT_DOUBLE_EQ(view.LitTime(3, world.Waited), static_cast<double>(table.MIDIDelay(2)));
    EXPECT_DOUBLE_EQ(view.LitTime(4, world.Waited), world.Waited - 3 - toFourth);
    EXPECT_DOUBLE_EQ(view.LitTime(1, world.Waited), 0);
}
