#include "SoundFixture.h"
#include "midifile/MidiStatus.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sound/ScalePlayerClass.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <tuple>

using namespace fingrove;

namespace {

// Note-on on channel index 11, the accompaniment's.
constexpr int JazzNoteOn = MidiStatus::OnChannel(MidiStatus::NoteOn, 11);
// Chord types of the catalogue as the tests set them: bit k = k semitones up.
constexpr int Major = 0;  // root, major third, fifth
constexpr int Minor7 = 1; // root, minor third, fifth, minor seventh
constexpr int MajorSet = 1 | 1 << 4 | 1 << 7;
constexpr int Minor7Set = 1 | 1 << 3 | 1 << 7 | 1 << 10;
// Note numbers of the program (1 = A) and key indices of the chord selector (0 = A).
constexpr int NoteC = 4;
constexpr int NoteD = 6;
constexpr int NoteF = 9;
constexpr int KeyC = 3;
// MIDI pitch classes (0 = C).
constexpr int PcC = 0;
constexpr int PcD = 2;
constexpr int PcF = 5;

int PitchClass(int key)
{
    return key % 12;
}

// The pitch classes of a set of semitones above a note.
std::set<int> PitchClasses(int set, int basePc)
{
    std::set<int> classes;
    for (int k = 0; k < 12; ++k) {
        if (set & (1 << k))
            classes.insert((basePc + k) % 12);
    }
    return classes;
}

// r values spread evenly over [0, 1), none on a rounding boundary of the tests.
std::vector<double> Sweep(int count)
{
    std::vector<double> values;
    for (int j = 0; j < count; ++j)
        values.push_back((j + 0.5) / count);
    return values;
}

// Random numbers that land on k = 0, 1, ... 11 in turn when a note is drawn.
double KthDraw(int k)
{
    return (k + 0.5) / 12.0;
}

// The accompaniment's notes on a recording device at 120 beats a minute, where
// one MIDI time unit is one millisecond and a 4/4 bar lasts 2000.
class ScalePlayerRun : public test::SoundFixture {
protected:
    void SetUp() override
    {
        engine().SetTempo(120 / (120.0 * 2.6042));
        engine().OpenOutputDevice();
        engine().SetRandomSource([this] { return NextDraw(); });
        context.Filer.Type(Major).TypeInteger = MajorSet;
        context.Filer.Type(Minor7).TypeInteger = Minor7Set;
        context.Sequence().ResetPlayRange();
        context.Chord().SetSelection(0);
        SetWorkingChord(NoteC, Major);
        engine().Jazz.ChdSelectRoot = KeyC;
        SetStrum(768);
    }

    // The draws to come: these first, then `then` (or, without it, a failure).
    void Draws(std::vector<double> scripted, std::function<double()> then = {})
    {
        m_draws.assign(scripted.begin(), scripted.end());
        m_then = std::move(then);
    }
    // The draws after the scripted ones: a note draw lands on k = first, first + 1, ...
    static std::function<double()> NoteCycle(int first)
    {
        return [k = first]() mutable { return KthDraw(k++ % 12); };
    }
    double NextDraw()
    {
        ++DrawsTaken;
        if (!m_draws.empty()) {
            const double r = m_draws.front();
            m_draws.pop_front();
            return r;
        }
        if (m_then)
            return m_then();
        ADD_FAILURE() << "more random numbers drawn than scripted";
        return 0.0;
    }

    void SetWorkingChord(int root, int type)
    {
        context.Chord().SetRoot(root);
        context.Chord().Subscript = static_cast<int16_t>(type);
    }
    // Every entry of the play range gets a strum lasting `delayUnits`: one
    // pick, then the interval to the end.
    void SetStrum(int delayUnits)
    {
        PickSequenceClass& table = context.Picks();
        table.SetSequence(0, 1);
        table.SetStrings(0, 1);
        table.SetDelay(0, 0);
        table.SetStrings(1, 1);
        table.SetDelay(1, -delayUnits);
    }
    void AllMasks(int32_t mask) { engine().Jazz.NoteMask = {mask, mask, mask, mask}; }

    struct Note {
        long at; // from the start of playing
        int key;
        int velocity;
    };
    // Queues the accompaniment of cells `first`..`last` in one pass and plays it.
    std::vector<Note> Accompany(int first = 0, int last = 0)
    {
        ScalePlayerClass& accompaniment = context.ScalePlayer();
        accompaniment.InitPlay();
        for (int cell = first; cell <= last; ++cell) {
            context.Sequence().SetPointer(cell);
            accompaniment.PlayScale();
        }
        const std::size_t from = device().QueuedLog().size();
        const double start = device().Now;
        engine().Play();
        world.Run(100000);
        std::vector<Note> notes;
        const auto log = device().QueuedLog();
        for (std::size_t i = from; i < log.size(); ++i) {
            const auto& sent = log[i];
            EXPECT_EQ(sent.Message.Status, JazzNoteOn);
            notes.push_back({std::lround(sent.At - start), sent.Message.Data1, sent.Message.Data2});
        }
        return notes;
    }
    static std::vector<Note> Struck(const std::vector<Note>& notes)
    {
        std::vector<Note> struck;
        std::copy_if(notes.begin(), notes.end(), std::back_inserter(struck),
                     [](const Note& n) { return n.velocity > 0; });
        return struck;
    }
    static std::vector<long> Times(const std::vector<Note>& notes)
    {
        std::vector<long> times;
        for (const Note& n : notes)
            times.push_back(n.at);
        return times;
    }

    int DrawsTaken = 0;

private:
    std::deque<double> m_draws;
    std::function<double()> m_then;
};

// --- The rhythm masks ---

TEST_F(ScalePlayerRun, WithEqualWeightsTheFirstAndLastMasksComeHalfAsOften)
{
    std::map<int32_t, int> drawn;
    const auto sweep = Sweep(600);
    Draws(sweep);
    for (std::size_t i = 0; i < sweep.size(); ++i)
        ++drawn[engine().RandomNoteMask()];
    EXPECT_EQ(drawn, (std::map<int32_t, int>{{17, 100}, {25, 200}, {85, 200}, {49, 100}}));
}

TEST_F(ScalePlayerRun, TheMaskTableFollowsTheWeightsWhenRebuilt)
{
    struct Case {
        std::array<int32_t, 4> weights;
        std::map<int32_t, int> drawnOf600;
    };
    const Case cases[] = {
        // Table 1, 1, 3: the end places (1 and 3) half as likely as the middle one.
        {{0, 2, 0, 1}, {{25, 450}, {49, 150}}},
        {{3, 0, 0, 0}, {{17, 600}}},
        // Table 0, 3, 3, 3.
        {{1, 0, 0, 3}, {{17, 100}, {49, 500}}},
        // A weight below 0 counts as 0.
        {{-4, 1, 1, 0}, {{25, 300}, {85, 300}}},
        // Nothing to draw from: no slot sounds.
        {{0, 0, 0, 0}, {{0, 600}}},
    };
    for (const Case& c : cases) {
        engine().Jazz.NoteMaskProb = c.weights;
        engine().SetMonteCarlo();
        std::map<int32_t, int> drawn;
        Draws(Sweep(600));
        for (int i = 0; i < 600; ++i)
            ++drawn[engine().RandomNoteMask()];
        EXPECT_EQ(drawn, c.drawnOf600)
            << c.weights[0] << c.weights[1] << c.weights[2] << c.weights[3];
    }
}

TEST_F(ScalePlayerRun, InitJazzRestoresTheDefaultsButKeepsOctaveAndInstrument)
{
    MCIClass& e = engine();
    e.Jazz.NoteMask = {1, 2, 3, 4};
    e.Jazz.NoteMaskProb = {0, 0, 0, 5};
    e.SetMonteCarlo();
    e.Jazz.NumberNotes = 6;
    e.Jazz.ScaleChance = 0.5f;
    e.Sound.JazzVol = 20;
    e.Sound.GuitarVol = 0.25f;
    e.Jazz.JazzSequence = true;
    e.Jazz.JazzOnly = true;
    e.Jazz.PlayJazz = -1;
    e.Jazz.JazzOctave = -12;
    e.Sound.JazzInstrType = 33;
    e.InitJazz();
    EXPECT_EQ(e.Jazz.NoteMask, (std::array<int32_t, 4>{17, 25, 85, 49}));
    EXPECT_EQ(e.Jazz.NoteMaskProb, (std::array<int32_t, 4>{1, 1, 1, 1}));
    EXPECT_EQ(e.Jazz.NumberNotes, 8);
    EXPECT_EQ(e.Jazz.ScaleChance, 0.0f);
    EXPECT_EQ(e.Sound.JazzVol, 127);
    EXPECT_EQ(e.Sound.GuitarVol, 1.0f);
    EXPECT_FALSE(e.Jazz.JazzSequence);
    EXPECT_FALSE(e.Jazz.JazzOnly);
    EXPECT_EQ(e.Jazz.PlayJazz, 0);
    EXPECT_EQ(e.Jazz.JazzOctave, -12);
    EXPECT_EQ(e.Sound.JazzInstrType, 33);
    // The table is 0, 1, 2, 3 again.
    std::map<int32_t, int> drawn;
    Draws(Sweep(6));
    for (int i = 0; i < 6; ++i)
        ++drawn[e.RandomNoteMask()];
    EXPECT_EQ(drawn, (std::map<int32_t, int>{{17, 1}, {25, 2}, {85, 2}, {49, 1}}));
}

// --- Slots and time ---

TEST_F(ScalePlayerRun, AnEntryShorterThan1010GetsHalfTheSlotsAndOnlyTheirMaskBits)
{
    struct Case {
        int numberNotes;
        int delayUnits; // the entry lasts round(delayUnits × 2.6042)
        int32_t mask;
        std::vector<long> struck;
        long end;
    };
    const Case cases[] = {
        {8, 768, 255, {0, 250, 500, 750, 1000, 1250, 1500, 1750}, 2000},
        // 1010 still gets every slot.
        {8, 388, 255, {0, 126, 252, 378, 504, 630, 756, 882}, 1008},
        // 1008 gets 4.
        {8, 387, 255, {0, 252, 504, 756}, 1008},
        // Slots 4 and 6 of the mask do not exist in a short entry.
        {8, 387, 85, {0, 504}, 1008},
        {8, 387, 0xF0, {}, 1008},
        {6, 768, 63, {0, 333, 666, 999, 1332, 1665}, 1998},
        {6, 387, 63, {0, 336, 672}, 1008},
        {6, 387, 29, {0, 672}, 1008},
    };
    for (const Case& c : cases) {
        engine().Jazz.NumberNotes = static_cast<int16_t>(c.numberNotes);
        AllMasks(c.mask);
        SetStrum(c.delayUnits);
        Draws({}, [] { return 0.64; });
        const auto notes = Accompany();
        const std::string name = std::to_string(c.numberNotes) + " slots, " +
                                 std::to_string(c.delayUnits) + ", mask " + std::to_string(c.mask);
        EXPECT_EQ(Times(Struck(notes)), c.struck) << name;
        ASSERT_FALSE(notes.empty()) << name;
        EXPECT_EQ(notes.back().velocity, 0) << name;
        EXPECT_EQ(notes.back().at, c.end) << name;
    }
}

TEST_F(ScalePlayerRun, EveryNoteEndsAsTheNextBeginsAndTheLastAtTheEntrysEnd)
{
    context.Chord().SetRoot(NoteD);
    context.Sequence().SetStart(1);
    context.Sequence().SetFinish(2);
    SetStrum(768);
    AllMasks(25); // slots 0, 3 and 4
    // Entry 1 does not start on the root (r = 0), entry 2 does (its r comes
    // from the cycle).
    Draws({0.5, 0.0}, NoteCycle(4));
    const auto notes = Accompany(1, 2);
    EXPECT_EQ(Times(Struck(notes)), (std::vector<long>{0, 750, 1000, 2000, 2750, 3000}));
    // One note at a time, each ended at the moment the next starts.
    std::set<int> sounding;
    long lastOn = -1;
    std::vector<long> ended;
    for (const Note& n : notes) {
        if (n.velocity > 0) {
            EXPECT_TRUE(sounding.empty()) << n.at;
            sounding.insert(n.key);
            lastOn = n.at;
        } else if (sounding.erase(n.key) > 0) {
            EXPECT_GT(n.at, lastOn);
            ended.push_back(n.at);
        }
    }
    EXPECT_TRUE(sounding.empty());
    EXPECT_EQ(ended, (std::vector<long>{750, 1000, 2000, 2750, 3000, 4000}));
    // The last note of each entry stops at the entry's end.
    const auto endOfFirst = std::find_if(
        notes.begin(), notes.end(), [](const Note& n) { return n.velocity == 0 && n.at == 2000; });
    ASSERT_NE(endOfFirst, notes.end());
    EXPECT_EQ(endOfFirst->key, Struck(notes)[2].key);
    EXPECT_EQ(notes.back().at, 4000);
    EXPECT_EQ(notes.back().key, Struck(notes).back().key);
}

TEST_F(ScalePlayerRun, SlotRoundingDoesNotDriftFromEntryToEntry)
{
    context.Sequence().SetStart(1);
    context.Sequence().SetFinish(3);
    SetStrum(769); // 2003: slots of 250.375
    AllMasks(255);
    Draws({}, [] { return 0.64; });
    const auto notes = Accompany(1, 3);
    std::vector<long> expected;
    for (long entry = 0; entry < 3; ++entry) {
        for (long slot = 0; slot < 8; ++slot)
            expected.push_back(entry * 2003 + slot * 250);
    }
    EXPECT_EQ(Times(Struck(notes)), expected);
    // Each entry's last note stops at the end of its slots.
    for (long entry = 0; entry < 3; ++entry) {
        EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [&](const Note& n) {
            return n.velocity == 0 && n.at == entry * 2003 + 2000;
        })) << entry;
    }
}

// --- The notes ---

TEST_F(ScalePlayerRun, ChordNotesOnlyWithScaleChanceZeroAndTheEntryStartsOnTheRoot)
{
    // D major in the key of C: D5 is 74.
    SetWorkingChord(NoteD, Major);
    AllMasks(255);
    const std::set<int> chord = PitchClasses(MajorSet, PcD);
    for (const double r : {0.0, 0.001, 0.3, 0.999}) {
        // Mask, r, then notes drawn from k = 1 on: the first chord note found
        // is the third (k = 4), F sharp 5.
        Draws({0.5, r}, NoteCycle(1));
        DrawsTaken = 0;
        const auto struck = Struck(Accompany());
        ASSERT_EQ(struck.size(), 8u) << r;
        for (const Note& n : struck) {
            EXPECT_TRUE(chord.count(PitchClass(n.key))) << r << " " << n.key;
            EXPECT_GE(n.key, 72) << r;
            EXPECT_LE(n.key, 83) << r;
        }
        EXPECT_EQ(struck[0].key, r > 0 ? 74 : 78) << r;
        // Each slot drew until it hit a chord note (k = 4, 7, 0, 4, ...): the
        // eighth hit is the 31st note drawn.
        EXPECT_EQ(DrawsTaken, 2 + 31) << r;
    }
}

TEST_F(ScalePlayerRun, ScaleNotesWithScaleChanceOneAndTheRootFirstAboveAThird)
{
    // F major in the key of C, over the C major pentatonic (as the chord
    // selector holds it, doubled): F is not in the scale.
    SetWorkingChord(NoteF, Major);
    const int pentatonic = 1 | 1 << 2 | 1 << 4 | 1 << 7 | 1 << 9;
    engine().Jazz.ScaleMask = pentatonic | pentatonic << 12;
    engine().Jazz.ScaleChance = 1.0f;
    AllMasks(255);
    const std::set<int> scale = PitchClasses(pentatonic, PcC);
    struct Case {
        double r;
        bool rootFirst;
    };
    for (const Case c : {Case{0.0, false}, Case{0.3, false}, Case{0.34, true}, Case{0.9, true}}) {
        Draws({0.5, c.r}, NoteCycle(0));
        const auto struck = Struck(Accompany());
        ASSERT_EQ(struck.size(), 8u) << c.r;
        for (std::size_t i = c.rootFirst ? 1 : 0; i < struck.size(); ++i)
            EXPECT_TRUE(scale.count(PitchClass(struck[i].key))) << c.r << " " << i;
        EXPECT_EQ(PitchClass(struck[0].key) == PcF, c.rootFirst) << c.r;
    }
}

TEST_F(ScalePlayerRun, WithNothingToDrawFromTheAccompanimentFallsBackWithoutHanging)
{
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<double()> draws;
        std::set<int> pitchClasses; // of the notes struck; empty: nothing struck
    };
    const std::set<int> dMajor = PitchClasses(MajorSet, PcD);
    const Case cases[] = {
        {"no scale chosen: the chord's notes",
         [this] {
             engine().Jazz.ScaleMask = 0;
             engine().Jazz.ScaleChance = 1.0f;
         },
         NoteCycle(0), dMajor},
        {"a chord named by the user: its root",
         [this] { context.Chord().Subscript = ChordObject::UserNamedType; },
         NoteCycle(0),
         {PcD}},
        {"a source that never lands on the chord", [] {}, [] { return 0.99; }, {PcD}},
        {"no weights: no mask",
         [this] {
             engine().Jazz.NoteMaskProb = {0, 0, 0, 0};
             engine().SetMonteCarlo();
         },
         NoteCycle(0),
         {}},
    };
    for (const Case& c : cases) {
        engine().InitJazz();
        AllMasks(255);
        SetWorkingChord(NoteD, Major);
        c.set();
        Draws({}, c.draws);
        const auto notes = Accompany();
        std::set<int> classes;
        for (const Note& n : Struck(notes))
            classes.insert(PitchClass(n.key));
        EXPECT_EQ(classes, c.pitchClasses) << c.name;
        ASSERT_FALSE(notes.empty()) << c.name;
        EXPECT_EQ(notes.back().at, 2000) << c.name;
    }
}

TEST_F(ScalePlayerRun, TheKeyNoteLiesBetweenDSharp4AndD5AndTheOctaveMovesIt)
{
    AllMasks(1);
    std::map<int, int> keyNotes; // key index -> MIDI key of its key note
    for (const int octave : {0, -24, -12, 12, 24}) {
        engine().Jazz.JazzOctave = static_cast<int16_t>(octave);
        for (int k = 0; k < 12; ++k) {
            engine().Jazz.ChdSelectRoot = static_cast<int16_t>(k);
            // A major chord on the key note starts on it.
            SetWorkingChord(k + 1, Major);
            Draws({0.5, 0.5}, NoteCycle(0));
            const auto struck = Struck(Accompany());
            ASSERT_EQ(struck.size(), 1u);
            if (octave == 0) {
                keyNotes[k] = struck[0].key;
                // Key index 0 is A.
                EXPECT_EQ(PitchClass(struck[0].key), (9 + k) % 12) << k;
            } else {
                EXPECT_EQ(struck[0].key, keyNotes[k] + octave) << k << " " << octave;
            }
        }
    }
    std::set<int> range;
    for (const auto& [k, key] : keyNotes)
        range.insert(key);
    ASSERT_EQ(range.size(), 12u);
    EXPECT_EQ(*range.begin(), 63);
    EXPECT_EQ(*range.rbegin(), 74);
}

TEST_F(ScalePlayerRun, StoredChordsOfASequenceEachGiveTheirOwnRootAndNotes)
{
    // Cells 1 and 2 hold stored chords 1 (D major) and 2 (F minor seventh).
    ChordObject& chord = context.Chord();
    for (const auto& [slot, root, type] : {std::tuple{1, NoteD, Major}, {2, NoteF, Minor7}}) {
        chord.SetSelection(slot);
        chord.SetRoot(root);
        chord.SetChordType(type);
    }
    chord.SetSelection(0);
    SetWorkingChord(NoteC, Major);
    SequenceClass& sequence = context.Sequence();
    for (const int cell : {1, 2}) {
        sequence.SetPointer(cell);
        sequence.SetChordNumber(cell);
    }
    sequence.SetStart(1);
    sequence.SetFinish(2);
    SetStrum(768);
    AllMasks(255);
    // Every draw is above 0, so both entries start on their roots.
    Draws({}, NoteCycle(1));
    const auto struck = Struck(Accompany(1, 2));
    ASSERT_EQ(struck.size(), 16u);
    const std::set<int> dMajor = PitchClasses(MajorSet, PcD);
    const std::set<int> fMinor7 = PitchClasses(Minor7Set, PcF);
    EXPECT_EQ(PitchClass(struck[0].key), PcD);
    EXPECT_EQ(PitchClass(struck[8].key), PcF);
    std::set<int> second;
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_TRUE(dMajor.count(PitchClass(struck[i].key))) << i;
        EXPECT_TRUE(fMinor7.count(PitchClass(struck[8 + i].key))) << i;
        second.insert(PitchClass(struck[8 + i].key));
    }
    // Its own type, not the working chord's major: a minor third or seventh.
    EXPECT_TRUE(second.count((PcF + 3) % 12) || second.count((PcF + 10) % 12));
}

} // namespace
