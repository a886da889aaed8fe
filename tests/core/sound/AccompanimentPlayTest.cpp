#include "SoundFixture.h"
#include "midifile/MidiStatus.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sound/StrumPlayer.h"

#include <algorithm>

using namespace fingrove;

namespace {

// Note-on and program change on channel index 11, the accompaniment's.
constexpr int JazzNoteOn = MidiStatus::OnChannel(MidiStatus::NoteOn, 11);
constexpr int JazzInstrument = MidiStatus::OnChannel(MidiStatus::ProgramChange, 11);
constexpr int Major = 0;
constexpr int MajorSet = 1 | 1 << 4 | 1 << 7;
// Note numbers of the program (1 = A).
constexpr int NoteC = 4;
constexpr int NoteF = 9;
// In the key of C the accompaniment's C is 72, its F 77 and its G 79.
constexpr int JazzC = 72;
constexpr int JazzF = 77;
constexpr int JazzG = 79;

// The guitar and the accompaniment on a recording device at 120 beats a
// minute, where one MIDI time unit is one millisecond and a bar lasts 2000.
class AccompanimentRun : public test::SoundFixture {
protected:
    void SetUp() override
    {
        engine().SetPlayer(&strummer);
        engine().SetTempo(120 / (120.0 * 2.6042));
        // Every draw 0.64: mask 85 (slots 0, 2, 4, 6), r above 0 (chord notes,
        // the first on the root) and the fifth for every other note.
        engine().SetRandomSource([] { return 0.64; });
        engine().Jazz.ChdSelectRoot = 3; // the key of C
        engine().Sound.GuitarVol = 0.5f;
        context.Filer.Type(Major).TypeInteger = MajorSet;
        context.Chord().Subscript = Major;
        context.Sequence().ResetPlayRange();
        context.Chord().SetSelection(0);
        SetChord(0, NoteC);
    }

    // Bank slot `slot` holds a major chord of `root` (1 = A) whose six strings
    // all sound.
    void SetChord(int slot, int root)
    {
        ChordObject& chord = context.Chord();
        const int selection = chord.Selection();
        chord.SetSelection(slot);
        chord.SetRoot(root);
        chord.SetChordType(Major);
        for (int s = 1; s <= 6; ++s) {
            chord.SetMute(s, StringState::Sounds);
            chord.SetNote(s, 8 + 5 * s + root);
        }
        chord.SetSelection(selection);
    }
    // Cells 1, 2, ... of the sequence hold stored chords of these roots.
    void SetSequence(const std::vector<int>& roots)
    {
        SequenceClass& sequence = context.Sequence();
        for (int cell = 1; cell <= static_cast<int>(roots.size()); ++cell) {
            SetChord(cell, roots[static_cast<size_t>(cell - 1)]);
            sequence.SetPointer(cell);
            sequence.SetChordNumber(cell);
        }
        sequence.Last = static_cast<int16_t>(roots.size());
        sequence.SetStart(1);
        sequence.SetFinish(static_cast<int>(roots.size()));
    }
    // Strings 1 and 2 at the start of every bar (125 apart), at volume 100.
    void SetStrum()
    {
        PickSequenceClass& table = context.Picks();
        const int picks[3][2] = {{1, 0}, {2, 48}, {1, -720}};
        table.SetSequence(0, 2);
        for (int i = 0; i < 3; ++i) {
            table.SetStrings(i, picks[i][0]);
            table.SetDelay(i, picks[i][1]);
            table.SetVolume(i, 100);
        }
    }
    void Strum() { engine().StartStopStrum(); }

    struct Note {
        long at;
        int status;
        int key;
        int velocity;
    };
    // What was sent during the first `msec` of playing.
    std::vector<Note> Sent(double msec)
    {
        world.Run(msec);
        std::vector<Note> notes;
        for (const auto& s : device().QueuedLog())
            notes.push_back(
                {std::lround(s.At), s.Message.Status, s.Message.Data1, s.Message.Data2});
        return notes;
    }
    static std::vector<Note> Jazz(const std::vector<Note>& notes)
    {
        std::vector<Note> found;
        std::copy_if(notes.begin(), notes.end(), std::back_inserter(found),
                     [](const Note& n) { return n.status == JazzNoteOn && n.velocity > 0; });
        return found;
    }
    static std::vector<Note> Guitar(const std::vector<Note>& notes, bool struck)
    {
        std::vector<Note> found;
        std::copy_if(notes.begin(), notes.end(), std::back_inserter(found), [&](const Note& n) {
            return n.status != JazzNoteOn && (n.velocity > 0) == struck;
        });
        return found;
    }
    static std::vector<long> Times(const std::vector<Note>& notes)
    {
        std::vector<long> times;
        for (const Note& n : notes)
            times.push_back(n.at);
        return times;
    }
    bool InstrumentSelected()
    {
        const auto sent = Immediate();
        const uint8_t instrument = engine().Sound.JazzInstrType;
        return std::any_of(sent.begin(), sent.end(), [instrument](const MidiMessage& m) {
            return m.Status == JazzInstrument && m.Data1 == instrument;
        });
    }

    StrumPlayer strummer{context, context.Run, engine(), context.ScalePlayer()};
};

struct Choice {
    const char* name;
    int16_t playJazz;
    bool jazzSequence;
    int16_t sequencer;
    bool strumSetup;
    bool midiFile;
    bool plays;
};

void PrintTo(const Choice& c, std::ostream* os)
{
    *os << c.name;
}

class AccompanimentChoice : public AccompanimentRun,
                            public ::testing::WithParamInterface<Choice> {};

TEST_P(AccompanimentChoice, DecidesWhetherTheAccompanimentPlaysAndHowLoudTheGuitarIs)
{
    const Choice& c = GetParam();
    engine().Jazz.PlayJazz = c.playJazz;
    engine().Jazz.JazzSequence = c.jazzSequence;
    context.Sequence().Active = c.sequencer;
    engine().Mode.StrumSetup = c.strumSetup;
    engine().Mode.MidiFile = c.midiFile;
    SetStrum();
    Strum();
    const auto notes = Sent(1900);
    EXPECT_EQ(!Jazz(notes).empty(), c.plays);
    EXPECT_EQ(InstrumentSelected(), c.plays);
    // Under the accompaniment the guitar plays at GuitarVol.
    const auto guitar = Guitar(notes, true);
    ASSERT_EQ(guitar.size(), 2u);
    EXPECT_EQ(guitar[0].velocity, c.plays ? 50 : 100);
    EXPECT_EQ(guitar[0].at, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, AccompanimentChoice,
    ::testing::Values(Choice{"NothingAsksForIt", 0, false, 0, false, false, false},
                      Choice{"AScaleIsChosen", -1, false, 0, false, false, true},
                      Choice{"ForTheSequencerOutsideIt", 0, true, 0, false, false, false},
                      Choice{"ForTheSequencerInIt", 0, true, -1, false, false, true},
                      Choice{"BesideTheStrumSetupPanel", -1, true, -1, true, false, false},
                      Choice{"WhileAMidiFilePlays", -1, true, -1, false, true, false}),
    [](const ::testing::TestParamInfo<Choice>& param) { return param.param.name; });

TEST_F(AccompanimentRun, GuitarAndAccompanimentAreQueuedTogetherAndRepeatTogether)
{
    engine().Jazz.PlayJazz = -1;
    SetStrum();
    Strum();
    EXPECT_TRUE(engine().Playing());
    const auto notes = Sent(3900);
    // The guitar's pass ends with its strings at 2003; the next one starts there
    // and the accompaniment with it.
    EXPECT_EQ(Times(Guitar(notes, true)), (std::vector<long>{3, 128, 2006, 2131}));
    for (const Note& n : Guitar(notes, true))
        EXPECT_EQ(n.velocity, 50);
    const auto jazz = Jazz(notes);
    EXPECT_EQ(Times(jazz), (std::vector<long>{0, 500, 1000, 1500, 2003, 2503, 3003, 3503}));
    for (const std::size_t pass : {0u, 4u}) {
        EXPECT_EQ(jazz[pass].key, JazzC);
        EXPECT_EQ(jazz[pass + 1].key, JazzG);
    }
    for (const Note& n : jazz)
        EXPECT_EQ(n.velocity, 127);
}

TEST_F(AccompanimentRun, AccompanimentOnlyQueuesEveryCellWithoutTheGuitar)
{
    engine().Jazz.PlayJazz = -1;
    engine().Jazz.JazzOnly = true;
    SetSequence({NoteC, NoteF});
    SetStrum();
    Strum();
    EXPECT_TRUE(engine().Playing());
    EXPECT_TRUE(InstrumentSelected());
    EXPECT_EQ(context.Sequence().Pointer(), 1);
    const auto notes = Sent(4900);
    EXPECT_TRUE(Guitar(notes, true).empty());
    EXPECT_TRUE(Guitar(notes, false).empty());
    const auto jazz = Jazz(notes);
    EXPECT_EQ(Times(jazz),
              (std::vector<long>{0, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500}));
    // Each cell starts on its own chord's root; the pass repeats after both.
    EXPECT_EQ(jazz[0].key, JazzC);
    EXPECT_EQ(jazz[4].key, JazzF);
    EXPECT_EQ(jazz[5].key, JazzC); // the fifth of F
    EXPECT_EQ(jazz[8].key, JazzC);
}

struct RingOn {
    const char* name;
    int16_t playJazz;
    bool jazzSequence;
    long guitarEnd;
};

void PrintTo(const RingOn& c, std::ostream* os)
{
    *os << c.name;
}

class SequencerAccompaniment : public AccompanimentRun,
                               public ::testing::WithParamInterface<RingOn> {};

TEST_P(SequencerAccompaniment, TheGuitarRingsABarLongerOnlyWhenAccompanyingTheSequencer)
{
    const RingOn& c = GetParam();
    SetSequence({NoteC, NoteF});
    context.Sequence().Active = -1;
    engine().Jazz.PlayJazz = c.playJazz;
    engine().Jazz.JazzSequence = c.jazzSequence;
    SetStrum();
    Strum();
    const auto notes = Sent(static_cast<double>(c.guitarEnd) + 400);
    // After the chord change at 2003 the strings stop at the end of the pass.
    std::vector<long> stops;
    for (const Note& n : Guitar(notes, false)) {
        if (n.at > 2003)
            stops.push_back(n.at);
    }
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.front(), c.guitarEnd);
    // Each cell's accompaniment starts on its chord's root; the next pass
    // starts when the guitar has stopped.
    const auto jazz = Jazz(notes);
    ASSERT_EQ(jazz.size(), 9u);
    EXPECT_EQ(jazz[0].key, JazzC);
    EXPECT_EQ(jazz[4].key, JazzF);
    EXPECT_EQ(jazz[4].at, 2000);
    EXPECT_EQ(jazz[8].at, c.guitarEnd);
}

INSTANTIATE_TEST_SUITE_P(Settings, SequencerAccompaniment,
                         ::testing::Values(RingOn{"WithAScale", -1, false, 4003},
                                           RingOn{"WithTheSequencer", 0, true, 6003}),
                         [](const ::testing::TestParamInfo<RingOn>& param) {
                             return param.param.name;
                         });

} // namespace
