/*
 * Tests ChordObject: the bank of stored chord slots behind the working chord in slot 0, its pages,
 * how a chord is spelled from root and type, copying between the working chord and a stored slot,
 * and respelling black keys. The TheoryTest fixture supplies the chord, its filer, recording
 * window, pointer, selector and fretboard, and helpers to look up a type by short name and to
 * finger a shape. Each notification the chord sends shows up as a recorded call string, so tests
 * compare those lists exactly. The last test checks that RunContext can replace the chord object
 * while its windows keep hearing from it.
 */
#include "core/theory/TheoryFixture.h"
#include "run/RunContext.h"
#include "support/TestContext.h"

using namespace fingrove;

namespace {

using ChordObjectTest = test::TheoryTest;

// Gives slot `slot` a stored chord named `name`.
void Store(ChordObject& chord, int slot, const QString& name)
{
    // Selecting first makes the name and root go into that slot; using the slot as root gives each
    // slot a different root.
    chord.SetSelection(slot);
    chord.SetName(name);
    chord.SetRoot(slot);
}

} // namespace

TEST_F(ChordObjectTest, StartsWithAnEmptyBankOnPageOneAndTheFirstSpellings)
{
    EXPECT_EQ(chord.Selection(), 0);
    // Slot 0 is the working chord and slots 1 to 15 fill the first page.
    EXPECT_EQ(chord.Last(), 15);
    EXPECT_EQ(chord.Count(), 0);
    EXPECT_EQ(chord.BankNumber(), 1);
    EXPECT_EQ(chord.SelectedRoot, 1);
    EXPECT_EQ(chord.TransposedRoot, 1);
    EXPECT_EQ(chord.Transposition, 0);
    EXPECT_EQ(chord.Subscript, 0);
    EXPECT_EQ(chord.Record(0).Root, 1);
    EXPECT_EQ(chord.Record(1).Root, 1);
    EXPECT_EQ(chord.Record(2).Root, 0);
    for (int slot = 0; slot <= chord.Last(); ++slot)
        EXPECT_TRUE(chord.Record(slot).IsEmpty()) << slot;
    // Index i is note i + 1: naturals read Natural (-2), the five black keys start at 0.
    const int states[12] = {-2, 0, -2, -2, 0, -2, 0, -2, -2, 0, -2, 0};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(chord.SharpFlatState(i), states[i]) << i;
}

TEST_F(ChordObjectTest, RootFoldsIntoTheOctaveAndNamesAreEightCharacters)
{
    const struct {
        int given;
        int stored;
    } roots[] = {{0, 12}, {12, 12}, {24, 12}, {13, 1}, {1, 1}, {25, 1}, {35, 11}};
    for (const auto& r : roots) {
        chord.SetRoot(r.given);
        EXPECT_EQ(chord.Root(), r.stored) << r.given;
    }
    chord.SetName(QStringLiteral("m7"));
    // Names are padded with spaces or cut to exactly eight characters.
    EXPECT_EQ(chord.Name(), QStringLiteral("m7      "));
    chord.SetName(QStringLiteral("maj7#11long"));
    EXPECT_EQ(chord.Name(), QStringLiteral("maj7#11l"));
}

TEST_F(ChordObjectTest, SelectingPastTheEndGrowsTheBankKeepingItsChords)
{
    for (int slot = 1; slot <= 15; ++slot)
        Store(chord, slot, QStringLiteral("c%1").arg(slot));
    // One past the last slot grows the bank by a page of fifteen.
    chord.SetSelection(16);
    EXPECT_EQ(chord.Last(), 30);
    EXPECT_EQ(chord.Selection(), 16);
    for (int slot = 1; slot <= 15; ++slot) {
        EXPECT_EQ(chord.Record(slot).Name.trimmed(), QStringLiteral("c%1").arg(slot));
        EXPECT_EQ(chord.Record(slot).Root, ChordObject::RelativeNoteNumber(slot));
    }
    EXPECT_TRUE(chord.Record(16).IsEmpty());
    // A file read may jump further: the bank grows as far as needed.
    chord.SetSelection(ChordObject::GetLimit);
    // GetLimit lands on the seventh page, so the bank grows to 7 × 15 = 105 slots in one step.
    EXPECT_EQ(chord.Last(), 105);
    EXPECT_EQ(chord.Record(15).Name.trimmed(), QStringLiteral("c15"));
}

TEST_F(ChordObjectTest, CountEnablesTheFileCommandsAndThePointerSelectsTheChord)
{
    chord.SetCount(2);
    chord.SetCount(0);
    // Each SetCount tells the window whether any chords exist (true for 2, false for 0) and passes
    // the count to the pointer.
    EXPECT_EQ(window.Calls, (QStringList{"EnableFileChoice true", "EnableFileChoice false"}));
    EXPECT_EQ(pointer.Counts, (QList<int>{2, 0}));
    EXPECT_EQ(chord.Count(), 0);

    chord.SetPointer(5);
    // SetPointer both tells the pointer and selects that slot.
    EXPECT_EQ(pointer.ChordNumbers, QList<int>{5});
    EXPECT_EQ(chord.Selection(), 5);
}

TEST_F(ChordObjectTest, BankNumberShowsOnlyTheStoredChordsOfItsPage)
{
    Store(chord, 1, QStringLiteral("maj"));
    Store(chord, 15, QStringLiteral("m"));
    Store(chord, 16, QStringLiteral("7"));
    Store(chord, 18, QStringLiteral("m7"));
    ASSERT_EQ(chord.Last(), 30);

    const auto shown = [this] {
        QStringList pictures;
        for (const QString& call : window.Calls) {
            if (call.endsWith(QStringLiteral("shown")))
                pictures << call;
        }
        return pictures;
    };
    window.Calls.clear();
    chord.SetBankNumber(2);
    EXPECT_EQ(chord.BankNumber(), 2);
    EXPECT_EQ(window.Calls.first(), QStringLiteral("BankNumber 2"));
    // Paging first reports the page, then shows or hides each of the 30 pictures of both pages.
    EXPECT_EQ(window.Calls.size(), 1 + 30); // every picture of both pages
    // Pictures are numbered from zero, so slots 16 and 18 on page two are pictures 15 and 17.
    EXPECT_EQ(shown(), (QStringList{"Picture 15 shown", "Picture 17 shown"}));

    const struct {
        int asked;
        int page;
    } pages[] = {{0, 1}, {-1, 1}, {1, 1}, {2, 2}, {3, 2}, {9, 2}};
    for (const auto& p : pages) {
        window.Calls.clear();
        chord.SetBankNumber(p.asked);
        EXPECT_EQ(chord.BankNumber(), p.page) << p.asked;
        EXPECT_EQ(window.Calls.first(), QStringLiteral("BankNumber %1").arg(p.page));
    }
    window.Calls.clear();
    chord.SetBankNumber(1);
    EXPECT_EQ(shown(), (QStringList{"Picture 0 shown", "Picture 14 shown"}));
}

TEST_F(ChordObjectTest, SetNotesSpellsTheChordFromItsRootAndType)
{
    const struct {
        int root;
        const char* type;
        std::array<int, 7> notes;
        std::array<int, 7> intervals;
    } cases[] = {
        {4, "7", {4, 8, 11, 2, 0, 0, 0}, {1, 5, 8, 11, 0, 0, 0}},     // C E G Bb
        {1, "m", {1, 4, 8, 0, 0, 0, 0}, {1, 4, 8, 0, 0, 0, 0}},       // A C E
        {11, "13", {11, 1, 3, 8, 9, 0, 0}, {1, 3, 5, 10, 11, 0, 0}},  // G A B E F
        {12, "dim7", {12, 3, 6, 9, 0, 0, 0}, {1, 4, 7, 10, 0, 0, 0}}, // Ab B D F
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        chord.SetRoot(c.root);
        chord.Subscript = static_cast<int16_t>(Type(c.type));
        chord.SetNotes();
        for (int k = 1; k <= 7; ++k) {
            const auto i = static_cast<size_t>(k - 1);
            EXPECT_EQ(chord.RelativeNote(k), c.notes[i]) << k;
            EXPECT_EQ(chord.ChordIntervals(k), c.intervals[i]) << k;
            if (c.notes[i] != 0) {
                EXPECT_EQ(chord.NoteInterval(c.notes[i]), c.intervals[i]) << k;
            }
        }
    }
    // A note outside the chord has no interval; a user-named chord has only its root.
    EXPECT_EQ(chord.NoteInterval(1), 0);
    // The root 12 from the last case stays, which is why RelativeNote(1) is 12.
    chord.Subscript = ChordObject::UserNamedType;
    chord.SetNotes();
    EXPECT_EQ(chord.RelativeNote(1), 12);
    EXPECT_EQ(chord.RelativeNote(2), 0);
    EXPECT_EQ(chord.ChordIntervals(1), 0);
}

TEST_F(ChordObjectTest, StoringAndBringingBackAChord)
{
    Finger("x32010");
    chord.SetRoot(4);
    chord.SetName(QStringLiteral("maj"));
    for (int s = 1; s <= 6; ++s) {
        chord.SetInterval(s, s);
        chord.SetFinger(s, 7 - s);
    }
    chord.Subscript = static_cast<int16_t>(Type("maj"));
    chord.SetSelection(3);
    // Copies the working chord in slot 0 into the selected slot 3.
    chord.FillStoreFromBase();
    const ChordRecord& stored = chord.Record(3);
    EXPECT_EQ(stored.Note, chord.Record(0).Note);
    EXPECT_EQ(stored.Fret, chord.Record(0).Fret);
    EXPECT_EQ(stored.Mute, chord.Record(0).Mute);
    EXPECT_EQ(stored.Root, 4);
    EXPECT_EQ(stored.Name, QStringLiteral("maj     "));
    EXPECT_EQ(stored.ChordType, Type("maj"));
    // Intervals and fingers stay behind.
    EXPECT_EQ(stored.Interval, (std::array<int16_t, 6>{}));
    EXPECT_EQ(stored.Finger, (std::array<int16_t, 6>{}));

    // A stored chord whose root does not sound: D root over C, E, G and a
    // muted string. Its colours follow the sounding notes upward from the root.
    chord.SetSelection(4);
    Finger("x32010");
    chord.SetRoot(6);
    chord.SetName(QStringLiteral("mine"));
    chord.SetSelection(0);
    Finger("022100");
    chord.SetRoot(9);
    fretboard.Calls.clear();
    chord.SetSelection(4);
    chord.FillBaseFromStore();
    // Bringing a chord back makes the fretboard redraw the working chord's notes exactly once.
    EXPECT_EQ(fretboard.Calls, QStringList{"SeeChordNotes 0"});
    const ChordRecord& base = chord.Record(0);
    EXPECT_EQ(base.Note, chord.Record(4).Note);
    EXPECT_EQ(base.Fret, chord.Record(4).Fret);
    EXPECT_EQ(base.Mute, chord.Record(4).Mute);
    EXPECT_EQ(base.Name, QStringLiteral("mine    "));
    EXPECT_EQ(base.Root, 9);                        // the working chord's own root is left
    const int expected[7] = {6, 8, 11, 4, 0, 0, 0}; // D, then E G C upward from D
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(chord.RelativeNote(k), expected[k - 1]) << k;
    EXPECT_EQ(chord.HalfTones(0), 6);
    EXPECT_EQ(chord.HalfTones(10), 4);
}

TEST_F(ChordObjectTest, RespellingABlackKeyReachesEveryCaptionAndBack)
{
    // A natural note has one spelling: nothing happens.
    chord.KeySharpOrFlat(0);
    EXPECT_TRUE(window.Calls.isEmpty());
    EXPECT_TRUE(selector.Calls.isEmpty());
    EXPECT_EQ(chord.SharpFlatState(0), ChordObject::Natural);

    chord.KeySharpOrFlat(1);
    // A black key toggles between 0 and 2, and the filer's note name changes with it.
    EXPECT_EQ(chord.SharpFlatState(1), 2);
    EXPECT_EQ(filer.Notes(2), QStringLiteral("A#"));
    // Key k's root pictures are 10k + 1 to 10k + 4: state 2 shows 10k + 3 and 10k + 4, state 0
    // shows 10k + 1 and 10k + 2.
    EXPECT_EQ(window.Calls, (QStringList{"RootPictures 1 13 14", "NoteEntries 1 A#"}));
    EXPECT_EQ(selector.Calls, QStringList{"FirstNoteName 1 A#"});
    // A black key's tip names its other spelling.
    EXPECT_EQ(chord.PutRootMessage(1), QStringLiteral("This note could be Bb.  To select it, "
                                                      "click the other mouse button."));

    window.Calls.clear();
    chord.KeySharpOrFlat(1);
    EXPECT_EQ(chord.SharpFlatState(1), 0);
    EXPECT_EQ(filer.Notes(2), QStringLiteral("Bb"));
    EXPECT_EQ(window.Calls, (QStringList{"RootPictures 1 11 12", "NoteEntries 1 Bb"}));
    EXPECT_EQ(chord.PutRootMessage(1), QStringLiteral("This note could be A#.  To select it, "
                                                      "click the other mouse button."));

    // The last black key: pictures 111..114, names "Ab" and "G#".
    window.Calls.clear();
    chord.KeySharpOrFlat(11);
    EXPECT_EQ(window.Calls, (QStringList{"RootPictures 11 113 114", "NoteEntries 11 G#"}));

    // A natural note's tip names the note its button gives after transposition.
    EXPECT_EQ(chord.PutRootMessage(0),
              QStringLiteral("Click to change the root of the chord to A"));
    chord.Transposition = 3;
    // A natural key's tip adds the transposition: A, three semitones up, is C.
    EXPECT_EQ(chord.PutRootMessage(0),
              QStringLiteral("Click to change the root of the chord to C"));
    chord.Transposition = 12;
    // Twelve semitones is a full octave, so key 10, G, still names G.
    EXPECT_EQ(chord.PutRootMessage(10),
              QStringLiteral("Click to change the root of the chord to G"));
}

TEST(RunContextChord, ResetMakesAFreshChordObjectThatTheWindowsStillHear)
{
    test::TestContext run;
    RunContext& context = run.context;
    test::RecordingWindow window;
    context.ChordViews.Window = &window;

    ChordObject& first = context.Chord();
    // Chord() hands back the same object until it is reset.
    EXPECT_EQ(&first, &context.Chord());
    first.KeySharpOrFlat(4);
    first.Transposition = 5;
    first.SetSelection(20);
    first.SetName(QStringLiteral("maj"));
    first.SetCount(1);
    first.SetBankNumber(2);
    // Respelling key 4 renames note 5 in the shared filer, which the reset below does not undo.
    EXPECT_EQ(context.Filer.Notes(5), QStringLiteral("Db"));

    context.ResetChordObject();
    ChordObject& fresh = context.Chord();
    EXPECT_EQ(fresh.Count(), 0);
    EXPECT_EQ(fresh.Last(), 15);
    EXPECT_EQ(fresh.BankNumber(), 1);
    EXPECT_EQ(fresh.Transposition, 0);
    EXPECT_EQ(fresh.Selection(), 0);
    EXPECT_EQ(fresh.SharpFlatState(4), 0);
    // Re-applying the spellings puts the first names back everywhere.
    window.Calls.clear();
    fresh.ApplyBlackKeySpellings();
    // Reapplying the fresh spellings brings note 5 back to C#.
    EXPECT_EQ(context.Filer.Notes(5), QStringLiteral("C#"));
    EXPECT_TRUE(window.Calls.contains(QStringLiteral("NoteEntries 4 C#")));
    // Five black keys, each sending a RootPictures and a NoteEntries call, make 10 calls.
    EXPECT_EQ(window.Calls.size(), 10);
}
