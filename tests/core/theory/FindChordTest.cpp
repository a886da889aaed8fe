#include "core/theory/TheoryFixture.h"

#include "text/UiTextId.h"

using namespace fingrove;

namespace {

using FindChordTest = test::TheoryTest;

} // namespace

// Real fingerings in standard tuning against the shipped catalogue: the list
// lines in the order found and the chord that becomes current.
TEST_F(FindChordTest, NamesRealFingeringsInTheOrderTheyAreFound)
{
    const struct {
        const char* frets;
        QStringList lines;
        int root;         // of the first match
        const char* type; // short name of the first match
    } cases[] = {
        {"x32010", {"C Major"}, 4, "maj"},        // open C
        {"320003", {"G Major"}, 11, "maj"},       // open G, doubled G and B
        {"x02210", {"A Minor"}, 1, "m"},          // open A minor
        {"022100", {"E Major"}, 8, "maj"},        // three E's, two B's
        {"020100", {"E7th"}, 8, "7"},             // a name starting with a digit
        {"133211", {"F Major"}, 9, "maj"},        // barre on the first fret
        {"244322", {"F# Major"}, 10, "maj"},      // the same shape a fret higher
        {"x24432", {"B Minor"}, 3, "m"},          // minor barre
        {"x32000", {"C Major 7th"}, 4, "maj7"},   // open C major seventh
        {"022xxx", {"E5 (power chord)"}, 8, "5"}, // two notes
        {"xx0232", {"D Major"}, 6, "maj"},        // muted low strings
        {"--0232", {"D Major"}, 6, "maj"},        // no note chosen: the open E and A do not count
        {"x-0232", {"D Major"}, 6, "maj"},
        // C E G A with C lowest: the reading farthest above C comes first, and
        // a digit-led name follows its root without a blank.
        {"x35555", {"A Minor 7th", "C6th"}, 1, "m7"},
        // A diminished seventh reads the same from each of its notes.
        {"xx1212",
         {"C Diminished 7th", "A Diminished 7th", "F# Diminished 7th", "Eb Diminished 7th"},
         4,
         "dim7"},
        // G D G B with D lowest: only G major.
        {"x5x433", {"G Major"}, 11, "maj"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frets);
        Finger(c.frets);
        window.Calls.clear();
        QString message;
        int16_t success = 0;
        chord.FindChord(message, success);
        EXPECT_EQ(success, -1);
        EXPECT_EQ(chord.FoundChordLines(), c.lines);
        EXPECT_EQ(window.FoundChords, c.lines);
        EXPECT_EQ(chord.FoundCount(), c.lines.size());
        EXPECT_EQ(chord.Root(), c.root);
        EXPECT_EQ(chord.SelectedRoot, c.root);
        EXPECT_EQ(chord.Subscript, Type(c.type));
        EXPECT_EQ(chord.RelativeNote(1), c.root);
        EXPECT_EQ(window.Calls.last(), QStringLiteral("WriteNotes -1"));
        const QString expected =
            texts.UiText(TextId::ChordFound) +
            (c.lines.size() > 1 ? texts.UiText(TextId::ChordFoundPlural) : QString()) +
            texts.UiText(TextId::ListedInYellowBox);
        EXPECT_EQ(message, expected);
    }
}

TEST_F(FindChordTest, OnlyTheSetOfSoundingNotesAndTheLowestOneCount)
{
    // G major voiced four ways, and a shape whose strings are listed in another
    // order by the same notes: the reading follows the note set, the order of
    // readings the note on the first sounding string.
    for (const char* frets : {"320003", "320033", "355433", "3x0003"}) {
        Finger(frets);
        QString message;
        int16_t success = 0;
        chord.FindChord(message, success);
        EXPECT_EQ(chord.FoundChordLines(), QStringList{QStringLiteral("G Major")}) << frets;
    }
    // The C6 / Am7 notes with A lowest: now C6 is farthest above A and comes first.
    Finger("x02213");
    QString message;
    int16_t success = 0;
    chord.FindChord(message, success);
    EXPECT_EQ(chord.FoundChordLines(), (QStringList{"C6th", "A Minor 7th"}));
    EXPECT_EQ(chord.DistinctNoteCount(), 4);
    // Distinct notes run upward from the lowest sounding note: A C E G.
    EXPECT_EQ(chord.DistinctNotes(0), 1);
    EXPECT_EQ(chord.DistinctNotes(1), 4);
    EXPECT_EQ(chord.DistinctNotes(2), 8);
    EXPECT_EQ(chord.DistinctNotes(3), 11);
    for (int d = 0; d < 12; ++d)
        EXPECT_EQ(chord.HalfTones(d), 0) << "work table left dirty at " << d;
}

TEST_F(FindChordTest, NothingFoundClearsTheDisplayAndKeepsTheCurrentChord)
{
    // One note (no one-note type), a cluster, and no sounding string at all.
    for (const char* frets : {"x3xxxx", "x3x4xx", "xxxxxx", "------"}) {
        SCOPED_TRACE(frets);
        chord.SetRoot(6);
        chord.Subscript = 5;
        chord.SelectedRoot = 6;
        Finger(frets);
        window.Calls.clear();
        QString message = QStringLiteral("old");
        int16_t success = -1;
        chord.FindChord(message, success);
        EXPECT_EQ(success, 0);
        EXPECT_EQ(message, texts.UiText(TextId::ChordNotFound));
        EXPECT_EQ(window.Calls,
                  (QStringList{"FoundChords []", "ClearChordName", "HideRootPicture"}));
        EXPECT_EQ(chord.FoundCount(), 0);
        EXPECT_EQ(chord.Root(), 6);
        EXPECT_EQ(chord.Subscript, 5);
        EXPECT_EQ(chord.SelectedRoot, 6);
    }
}

TEST_F(FindChordTest, ListIsFilledOnlyInTheUnknownChordsTaskAndTheRootFollowsTransposition)
{
    taskMode = Task::DesignerChords;
    chord.Transposition = 2;
    Finger("x32010");
    QString message;
    int16_t success = 0;
    chord.FindChord(message, success);
    EXPECT_EQ(success, -1);
    EXPECT_EQ(window.Calls, QStringList{"WriteNotes -1"});
    EXPECT_EQ(chord.Root(), 4);
    // The root button that, transposed up two semitones, gives C: B flat.
    EXPECT_EQ(chord.SelectedRoot, 2);
    // Picking another reading from the list.
    taskMode = Task::UnknownChords;
    Finger("x35555");
    chord.FindChord(message, success);
    window.Calls.clear();
    chord.SetFromList(1);
    EXPECT_EQ(chord.Root(), 4);
    EXPECT_EQ(chord.Subscript, Type("6"));
    // The button that had given A (G, transposed up two) loses its check mark.
    EXPECT_EQ(window.Calls, QStringList{"UncheckRoot 10"});
    EXPECT_EQ(chord.SelectedRoot, 2);
}

TEST_F(FindChordTest, FoundLinesFollowTheChosenSpelling)
{
    chord.KeySharpOrFlat(9); // F# becomes Gb
    chord.KeySharpOrFlat(6); // Eb becomes D#
    Finger("xx1212");
    QString message;
    int16_t success = 0;
    chord.FindChord(message, success);
    EXPECT_EQ(chord.FoundChordLines(), (QStringList{"C Diminished 7th", "A Diminished 7th",
                                                    "Gb Diminished 7th", "D# Diminished 7th"}));
}

TEST_F(FindChordTest, CompletenessSaysWhichStringsPlayEachInterval)
{
    // C major on x32010, intervals as the fretboard sets them from the chord.
    chord.SetRoot(4);
    chord.Subscript = static_cast<int16_t>(Type("maj"));
    chord.SetNotes();
    const auto place = [this](const char* frets) {
        Finger(frets);
        for (int s = 1; s <= 6; ++s) {
            chord.SetInterval(
                s, chord.Mute(s) == StringState::Sounds
                       ? chord.NoteInterval(ChordObject::RelativeNoteNumber(chord.Note(s)))
                       : 0);
        }
    };
    const struct {
        const char* frets;
        const char* message;
        int16_t success;
    } cases[] = {
        // Strings counted the guitarist's way: the high E string is 1.
        {"x32010", "Root on string 2,5,  Major 3rd on string 1,4,  Perfect 5th on string 3.  ", -1},
        {"332010", "Root on string 2,5,  Major 3rd on string 1,4,  Perfect 5th on string 3,6.  ",
         -1},
        {"x3201x", "Root on string 2,5,  Major 3rd on string 4,  Perfect 5th on string 3.  ", -1},
        {"x32x1x", "Root on string 2,5,  Major 3rd on string 4.  ", 0},        // no fifth
        {"xx2000", "Major 3rd on string 1,4,  Perfect 5th on string 3.  ", 0}, // no root
        {"xxxxxx", "", 0},
    };
    for (const auto& c : cases) {
        place(c.frets);
        QString message;
        int16_t success = -1;
        chord.ChordCompleteness(message, 1, success);
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.frets;
        EXPECT_EQ(success, c.success) << c.frets;
    }
}
