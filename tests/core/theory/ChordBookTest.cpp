// The chord book as the Standard chords task reads it: the shipped book's
// fingerings checked for what they play and how they are played, and the reader
// (GetChordFile, GetChord, NormaliseShape) on small books written here.

#include "core/theory/TheoryFixture.h"
#include "theory/ChordBookFile.h"
#include "theory/ChordBookRecord.h"

#include <QSet>
#include <bit>
#include <set>
#include <string>

using namespace fingrove;

namespace {

// The necks of the shipped guitars offer 18 frets.
constexpr int NeckFrets = 18;
constexpr int Fifth = 7;
constexpr int Ninth = 2;

// What a guitarist reads off a fingering: "x32010", or comma-separated when a
// fret has two digits.
std::string FretString(const ChordRecord& chord)
{
    bool wide = false;
    for (size_t i = 0; i < 6; ++i)
        wide = wide || (chord.Mute[i] == StringState::Sounds && chord.Fret[i] > 9);
    std::string text;
    for (size_t i = 0; i < 6; ++i) {
        if (wide && i > 0)
            text += ',';
        text += chord.Mute[i] == StringState::Sounds ? std::to_string(chord.Fret[i]) : "x";
    }
    return text;
}

std::string FingerString(const ChordRecord& chord)
{
    std::string text;
    for (size_t i = 0; i < 6; ++i)
        text += chord.Mute[i] == StringState::Sounds ? char('0' + chord.Finger[i]) : 'x';
    return text;
}

// The notes a voicing may leave out: the fifth (unless the chord is only root
// and fifth), and the ninth of a seventh chord with an eleventh or thirteenth.
int RequiredNotes(int set)
{
    int required = set;
    if (std::popcount(static_cast<unsigned>(set)) >= 3)
        required &= ~(1 << Fifth);
    const bool seventh = (set & (1 << 10 | 1 << 11)) != 0;
    const bool eleventhOrThirteenth = (set & (1 << 5 | 1 << 9)) != 0;
    if (seventh && eleventhOrThirteenth)
        required &= ~(1 << Ninth);
    return required;
}

class ChordBookTest : public test::TheoryTest {
protected:
    ProgramFolder BuildData() const
    {
        return ProgramFolder(QStringLiteral(FINGROVE_BUILD_DATA), m_user.Path());
    }

    // Chooses the working chord's type and root and reads its book record.
    FileError Choose(int type, int root, int capo, const ProgramFolder& folder)
    {
        chord.SetSelection(0);
        chord.Subscript = static_cast<int16_t>(type);
        chord.SetRoot(root);
        return filer.GetChordFile(folder, chord, capo);
    }
    void ChooseShipped(int type, int root, int capo = 0)
    {
        const FileError error = Choose(type, root, capo, BuildData());
        ASSERT_TRUE(error.Ok()) << error.Description.toStdString();
    }
    const ChordRecord& Picture(int picture, int capo = 0)
    {
        filer.GetChord(picture + 1, chord, capo);
        return chord.Record(0);
    }

    // A trace line naming the type, the root and the fingering.
    std::string Where(int type, int root, int picture, const ChordRecord& fingering) const
    {
        return filer.ShortName(type).toStdString() + " at " + filer.Notes(root).toStdString() +
               ", picture " + std::to_string(picture) + ": " + FretString(fingering) + " fingers " +
               FingerString(fingering);
    }
};

} // namespace

// Every picture of every type at every root, no capo, standard tuning: the
// sounding notes belong to the chord, the notes that make the chord are there,
// and a complete chord is named as that type by identification.
TEST_F(ChordBookTest, EveryPicturePlaysTheNotesOfItsChord)
{
    ASSERT_GT(filer.NumberChordTypes, 0);
    for (int type = 0; type < filer.NumberChordTypes; ++type) {
        const int set = filer.ChordClassInteger(type);
        for (int root = 1; root <= 12; ++root) {
            ChooseShipped(type, root);
            for (int picture = 0; picture < ChordFiler::ChordPictures; ++picture) {
                const ChordRecord fingering = Picture(picture);
                SCOPED_TRACE(Where(type, root, picture, fingering));
                int present = 0;
                bool sounds = false;
                for (int s = 1; s <= 6; ++s) {
                    const auto i = static_cast<size_t>(s - 1);
                    if (fingering.Mute[i] != StringState::Sounds) {
                        EXPECT_EQ(fingering.Mute[i], StringState::Muted);
                        continue;
                    }
                    sounds = true;
                    EXPECT_GE(fingering.Fret[i], 0);
                    EXPECT_LE(fingering.Fret[i], NeckFrets);
                    const int note = Standard[i] + fingering.Fret[i];
                    const int interval = ChordFiler::Fold(note - root + 1) - 1;
                    EXPECT_TRUE(set & (1 << interval))
                        << "string " << s << " plays " << filer.Notes(note).toStdString()
                        << ", not a note of the chord";
                    present |= 1 << interval;
                    chord.SetNote(s, note);
                }
                ASSERT_TRUE(sounds);
                EXPECT_EQ(present & RequiredNotes(set), RequiredNotes(set))
                    << "missing note set " << (RequiredNotes(set) & ~present);

                if (present == set) {
                    QString message;
                    int16_t success = 0;
                    chord.FindChord(message, success);
                    EXPECT_EQ(success, -1);
                    bool named = false;
                    for (int j = 1; j <= chord.FoundCount(); ++j)
                        named = named || (chord.FoundRoot(j) == root && chord.FoundType(j) == type);
                    EXPECT_TRUE(named) << "identification does not name it";
                    chord.Subscript = static_cast<int16_t>(type);
                    chord.SetRoot(root);
                }
            }
        }
    }
}

// One hand plays every picture: a span of at most four frets, at most four
// fretting fingers, a finger on several strings is a barre across one fret with
// nothing lower under it, and fingers follow the frets (a lower fret never takes
// a higher finger than a higher fret).
TEST_F(ChordBookTest, EveryPictureIsPlayableByOneHand)
{
    for (int type = 0; type < filer.NumberChordTypes; ++type) {
        for (int root = 1; root <= 12; ++root) {
            ChooseShipped(type, root);
            for (int picture = 0; picture < ChordFiler::ChordPictures; ++picture) {
                const ChordRecord f = Picture(picture);
                SCOPED_TRACE(Where(type, root, picture, f));
                int lowest = NeckFrets + 1;
                int highest = 0;
                std::set<int> fingers;
                for (size_t i = 0; i < 6; ++i) {
                    if (f.Mute[i] != StringState::Sounds) {
                        EXPECT_EQ(f.Finger[i], 0);
                        continue;
                    }
                    if (f.Fret[i] == 0) {
                        EXPECT_EQ(f.Finger[i], 0) << "an open string takes no finger";
                        continue;
                    }
                    EXPECT_GE(f.Finger[i], 1) << "a fretted string needs a finger";
                    EXPECT_LE(f.Finger[i], 5);
                    lowest = std::min<int>(lowest, f.Fret[i]);
                    highest = std::max<int>(highest, f.Fret[i]);
                    fingers.insert(f.Finger[i]);
                }
                if (fingers.empty())
                    continue;
                EXPECT_LE(highest - lowest + 1, 4) << "span";
                EXPECT_LE(fingers.size(), 4u) << "fingers";
                for (int finger : fingers) {
                    size_t first = 6;
                    size_t last = 0;
                    for (size_t i = 0; i < 6; ++i) {
                        if (f.Mute[i] == StringState::Sounds && f.Fret[i] > 0 &&
                            f.Finger[i] == finger) {
                            first = std::min(first, i);
                            last = i;
                        }
                    }
                    for (size_t i = first; i <= last; ++i) {
                        EXPECT_EQ(f.Mute[i], StringState::Sounds)
                            << "finger " << finger << " lies across muted string " << i + 1;
                        EXPECT_GE(f.Fret[i], f.Fret[first])
                            << "finger " << finger << " lies across string " << i + 1;
                        if (f.Finger[i] == finger) {
                            EXPECT_EQ(f.Fret[i], f.Fret[first])
                                << "finger " << finger << " on two frets";
                        }
                    }
                }
                for (size_t a = 0; a < 6; ++a) {
                    for (size_t b = 0; b < 6; ++b) {
                        const bool fretted = f.Mute[a] == StringState::Sounds && f.Fret[a] > 0 &&
                                             f.Mute[b] == StringState::Sounds && f.Fret[b] > 0;
                        if (fretted && f.Finger[a] <= 4 && f.Finger[b] <= 4 &&
                            f.Fret[a] < f.Fret[b]) {
                            EXPECT_LT(f.Finger[a], f.Finger[b])
                                << "strings " << a + 1 << " and " << b + 1 << " cross fingers";
                        }
                    }
                }
            }
        }
    }
}

// Five different shapes at every root; after the first choice they climb the neck.
TEST_F(ChordBookTest, PicturesAreFiveShapesClimbingTheNeck)
{
    for (int type = 0; type < filer.NumberChordTypes; ++type) {
        for (int root = 1; root <= 12; ++root) {
            ChooseShipped(type, root);
            SCOPED_TRACE(filer.ShortName(type).toStdString() + " at " +
                         filer.Notes(root).toStdString());
            QSet<int> shapes;
            int previous = -1;
            for (int picture = 0; picture < ChordFiler::ChordPictures; ++picture) {
                shapes.insert(filer.ChordShapes(picture));
                EXPECT_GE(filer.ChordShapes(picture), 1);
                EXPECT_LE(filer.ChordShapes(picture), ChordBookRecord::MaxField);
                const ChordRecord f = Picture(picture);
                int position = NeckFrets + 1;
                for (size_t i = 0; i < 6; ++i) {
                    if (f.Mute[i] == StringState::Sounds)
                        position = std::min<int>(position, f.Fret[i]);
                }
                if (picture > 1) {
                    EXPECT_GE(position, previous) << "picture " << picture;
                }
                previous = position;
            }
            EXPECT_EQ(shapes.size(), ChordFiler::ChordPictures);
        }
    }
}

// The chord a guitarist reaches for first: the open chords where they exist,
// else the barre low on the neck.
TEST_F(ChordBookTest, TheFirstPictureIsTheUsualFingering)
{
    const struct {
        const char* type;
        int root;
        const char* frets;
        const char* fingers;
    } cases[] = {
        {"maj", 4, "x32010", "x32010"},  {"maj", 11, "320003", "210003"},
        {"maj", 8, "022100", "023100"},  {"maj", 1, "x02220", "x01230"},
        {"maj", 6, "xx0232", "xx0132"},  {"maj", 9, "133211", "134211"},
        {"maj", 2, "x13331", "x12341"},  {"maj", 3, "x24442", "x12341"},
        {"m", 1, "x02210", "x02310"},    {"m", 8, "022000", "023000"},
        {"m", 6, "xx0231", "xx0231"},    {"m", 3, "x24432", "x13421"},
        {"m", 9, "133111", "134111"},    {"m", 4, "x35543", "x13421"},
        {"7", 8, "020100", "020100"},    {"7", 1, "x02020", "x02030"},
        {"7", 6, "xx0212", "xx0213"},    {"7", 11, "320001", "320001"},
        {"7", 4, "x32310", "x32410"},    {"7", 3, "x21202", "x21304"},
        {"maj7", 4, "x32000", "x32000"}, {"maj7", 9, "xx3210", "xx3210"},
        {"m7", 1, "x02010", "x02010"},   {"m7", 6, "xx0211", "xx0211"},
        {"sus4", 6, "xx0233", "xx0123"}, {"sus2", 1, "x02200", "x02300"},
        {"dim7", 6, "xx0101", "xx0102"}, {"5", 8, "022xxx", "023xxx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " at root " + std::to_string(c.root));
        ChooseShipped(Type(c.type), c.root);
        const ChordRecord f = Picture(0);
        EXPECT_EQ(FretString(f), c.frets);
        EXPECT_EQ(FingerString(f), c.fingers);
    }
}

// With the capo on fret c the shapes of the root fingered behind it are offered
// (C with the capo on 2 is fingered as B flat), placed c frets up; a shape that
// would run past the last fret is the one the task hides.
TEST_F(ChordBookTest, ACapoOffersTheShapesOfTheFingeredRoot)
{
    for (int type = 0; type < filer.NumberChordTypes; ++type) {
        for (int capo = 1; capo <= 7; ++capo) {
            for (int root = 1; root <= 12; ++root) {
                const int fingered = ChordFiler::Fold(root - capo + 12);
                std::array<ChordRecord, 5> behind;
                ChooseShipped(type, fingered);
                for (int p = 0; p < 5; ++p)
                    behind[static_cast<size_t>(p)] = Picture(p);
                ChooseShipped(type, root, capo);
                for (int p = 0; p < 5; ++p) {
                    const ChordRecord& expected = behind[static_cast<size_t>(p)];
                    const ChordRecord f = Picture(p, capo);
                    SCOPED_TRACE(Where(type, root, p, f) + ", capo " + std::to_string(capo));
                    for (size_t i = 0; i < 6; ++i) {
                        EXPECT_EQ(f.Mute[i], expected.Mute[i]);
                        EXPECT_EQ(f.Finger[i], expected.Finger[i]);
                        if (f.Mute[i] == StringState::Sounds) {
                            EXPECT_EQ(f.Fret[i], expected.Fret[i] + capo);
                        }
                    }
                }
            }
        }
    }
}

namespace {

// A shape from frets and fingers written low E first ("x" muted).
ChordShape Shape(std::initializer_list<int> frets, const char* fingers)
{
    ChordShape shape;
    size_t i = 0;
    for (int fret : frets) {
        shape.Mute[i] = fret < 0 ? StringState::Muted : StringState::Sounds;
        shape.Fret[i] = static_cast<int16_t>(fret < 0 ? 0 : fret);
        shape.Finger[i] = static_cast<int16_t>(fingers[i] == 'x' ? 0 : fingers[i] - '0');
        ++i;
    }
    return shape;
}

constexpr int X = -1;

class SmallBookTest : public ChordBookTest {
protected:
    void SetUp() override
    {
        ChordBookTest::SetUp();
        // Shapes 1..5 for root A: the E-form barre at the 5th fret, the A-form
        // at the nut, a C-form, a D-form and a high barre.
        record.SetShape(1, Shape({5, 7, 7, 6, 5, 5}, "134211"));
        record.SetShape(2, Shape({X, 0, 2, 2, 2, 0}, "x12341"));
        record.SetShape(3, Shape({X, 12, 11, 9, 10, 9}, "x43121"));
        record.SetShape(4, Shape({X, X, 7, 9, 10, 9}, "xx1243"));
        record.SetShape(5, Shape({X, 12, 14, 14, 14, 12}, "x12341"));
        record.SetShape(7, Shape({X, X, 2, 2, 2, X}, "xx123x"));
        record.SetShape(10, Shape({X, X, 9, 11, 12, 11}, "xx1243"));
        record.SetRootEntry(2, 0x00054321); // B flat: shapes 1..5 as numbered
        record.SetRootEntry(4, 0x00000A73); // C: 3, 7, 10, then the defaults 4, 5
        record.SetRootEntry(10, 0x00012345);
        for (int number : {1, 2})
            records[number] = record;
    }

    ProgramFolder Book(const QByteArray& bytes)
    {
        m_book.Write(QStringLiteral("chords.dat"), bytes);
        return ProgramFolder(m_book.Path(), m_user.Path());
    }
    ProgramFolder Book() { return Book(ChordBookFile::Encode(records)); }

    // Frets of the working chord, low E first, -1 for a muted string.
    std::vector<int> Frets() const
    {
        std::vector<int> frets;
        for (size_t i = 0; i < 6; ++i) {
            const ChordRecord& w = chord.Record(0);
            frets.push_back(w.Mute[i] == StringState::Muted ? X : w.Fret[i]);
        }
        return frets;
    }

    ChordBookRecord record;
    std::map<int, ChordBookRecord> records;
    test::TempDir m_book;
};

} // namespace

// Root A without a capo plays the book's frets as stored; other roots move the
// shape up, and one whose lowest fret reaches the 12th drops an octave, where
// its barre becomes the nut.
TEST_F(SmallBookTest, ShapesMoveWithTheRootAndDropAnOctave)
{
    const ProgramFolder folder = Book();
    const struct {
        int root;
        int picture;
        std::vector<int> frets;
        const char* fingers;
    } cases[] = {
        {1, 0, {5, 7, 7, 6, 5, 5}, "134211"}, // root A: as stored
        {1, 1, {X, 0, 2, 2, 2, 0}, "x01230"}, // A form at the nut: the barre lifts
        {8, 0, {0, 2, 2, 1, 0, 0}, "023100"}, // root E: 12 14 14 13 12 12 drops to open E
        {9, 0, {1, 3, 3, 2, 1, 1}, "134211"}, // F: the barre at the first fret
        {8, 1, {X, 7, 9, 9, 9, 7}, "x12341"}, // the A form stays a barre
        {4, 0, {X, 3, 2, 0, 1, 0}, "x32010"}, // C: shape 3 is the open C
        {4, 2, {X, X, 0, 2, 3, 2}, "xx0132"}, // the D form at the nut: its index lifts
        {2, 4, {X, 1, 3, 3, 3, 1}, "x12341"}, // B flat: shape 5 (14 at root A) drops to fret 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("root " + std::to_string(c.root) + ", picture " + std::to_string(c.picture));
        ASSERT_TRUE(Choose(0, c.root, 0, folder).Ok());
        filer.GetChord(c.picture + 1, chord, 0);
        EXPECT_EQ(Frets(), c.frets);
        EXPECT_EQ(FingerString(chord.Record(0)), c.fingers);
    }
}

// A root entry names the shape of each picture; a field of 0 keeps picture j on
// shape j + 1. With a capo the fingered root chooses, the sounding root places.
TEST_F(SmallBookTest, RootEntriesChooseTheShapesWithTheCapo)
{
    const ProgramFolder folder = Book();
    const struct {
        int root;
        int capo;
        std::array<int, 5> shapes;
    } cases[] = {
        {4, 0, {3, 7, 10, 4, 5}}, // C: entry 00000A73
        {2, 0, {1, 2, 3, 4, 5}},  // B flat: every field names its default
        {4, 2, {1, 2, 3, 4, 5}},  // C with the capo on 2 is fingered as B flat
        {6, 2, {3, 7, 10, 4, 5}}, // D with the capo on 2 is fingered as C
        {1, 3, {5, 4, 3, 2, 1}},  // A with the capo on 3 is fingered as F#
        {5, 0, {1, 2, 3, 4, 5}},  // an empty entry: the defaults
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("root " + std::to_string(c.root) + ", capo " + std::to_string(c.capo));
        ASSERT_TRUE(Choose(0, c.root, c.capo, folder).Ok());
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(filer.ChordShapes(j), c.shapes[static_cast<size_t>(j)]) << "picture " << j;
    }

    // C with the capo on 2: B flat's first shape, placed for C (book + 3).
    ASSERT_TRUE(Choose(0, 4, 2, folder).Ok());
    filer.GetChord(1, chord, 2);
    EXPECT_EQ(Frets(), (std::vector<int>{8, 10, 10, 9, 8, 8}));
    // ...and B flat's A-form barre on the first fret above the capo.
    filer.GetChord(2, chord, 2);
    EXPECT_EQ(Frets(), (std::vector<int>{X, 3, 5, 5, 5, 3}));
    EXPECT_EQ(FingerString(chord.Record(0)), "x12341");
}

// When the root fingered behind the capo lies above the sounding root, a shape
// near root A would land below the capo; it is placed an octave up instead, where
// it is played behind the capo.
TEST_F(SmallBookTest, AShapeBelowTheCapoIsPlacedAnOctaveUp)
{
    const ProgramFolder folder = Book();
    ASSERT_TRUE(Choose(0, 1, 3, folder).Ok()); // A, capo 3: fingered as F#
    filer.GetChord(4, chord, 3);               // shape 2, the A form
    EXPECT_EQ(Frets(), (std::vector<int>{X, 12, 14, 14, 14, 12}));
    filer.GetChord(5, chord, 3); // shape 1, the E form: 5 7 7 6 5 5 stays
    EXPECT_EQ(Frets(), (std::vector<int>{5, 7, 7, 6, 5, 5}));
    filer.GetChord(1, chord, 3); // shape 5, the A form stored an octave up, lands there too
    EXPECT_EQ(Frets(), (std::vector<int>{X, 12, 14, 14, 14, 12}));
    EXPECT_EQ(FingerString(chord.Record(0)), "x12341");
}

// GetChord writes the working chord only, whatever slot is selected, and
// NormaliseShape leaves a string with no note chosen as it is.
TEST_F(SmallBookTest, OnlyTheWorkingChordChanges)
{
    const ProgramFolder folder = Book();
    chord.SetSelection(3);
    chord.SetFret(2, 9);
    chord.SetMute(2, StringState::Sounds);
    const ChordRecord stored = chord.Record(3);
    chord.SetSelection(0);
    chord.SetRoot(4);
    chord.Subscript = 0;
    ASSERT_TRUE(filer.GetChordFile(folder, chord, 0).Ok());
    chord.SetSelection(3);
    filer.GetChord(1, chord, 0);
    EXPECT_EQ(chord.Selection(), 3);
    EXPECT_EQ(chord.Record(3).Fret, stored.Fret);
    EXPECT_EQ(chord.Record(3).Mute, stored.Mute);
    EXPECT_EQ(FretString(chord.Record(0)), "x32010");

    chord.SetSelection(0);
    Finger("x-2220");
    ChordFiler::NormaliseShape(chord, 0); // root C: every fret up by 3
    EXPECT_EQ(chord.Mute(2), StringState::NoNote);
    EXPECT_EQ(chord.Fret(3), 5);
    EXPECT_EQ(chord.Mute(1), StringState::Muted);
}

// The book is the second record of the file for a type whose pointer is 2, and
// a missing book, one too short for the record, and a type without a record are
// errors for the error box that offer nothing: every string of the working chord
// is muted.
TEST_F(SmallBookTest, ReadsItsRecordAndReportsABookItCannotRead)
{
    records[2].SetShape(1, Shape({X, X, 0, 2, 3, 2}, "xx0132"));
    const ProgramFolder folder = Book();
    const int second = 1;
    ASSERT_EQ(filer.ChordClassPointer(second), 2);
    ASSERT_TRUE(Choose(second, 6, 0, folder).Ok());
    filer.GetChord(1, chord, 0);
    EXPECT_EQ(FretString(chord.Record(0)), "xx5787");
    EXPECT_EQ(filer.BookRecord(), records[2]);

    const QByteArray full = ChordBookFile::Encode(records);
    const struct {
        const char* what;
        QByteArray bytes;
        int pointer;
        int number;
    } cases[] = {
        {"missing", QByteArray(), 2, FileError::FileNotFound},
        {"one byte short", full.left(full.size() - 1), 2, FileError::InputPastEnd},
        {"one record", full.left(ChordBookRecord::Size), 2, FileError::InputPastEnd},
        {"empty", QByteArray(""), 1, FileError::InputPastEnd},
        {"no record for the type", full, 0, FileError::BadRecordNumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        if (!c.bytes.isNull())
            dir.Write(QStringLiteral("chords.dat"), c.bytes);
        filer.Type(second).FilePointer = static_cast<int16_t>(c.pointer);
        const FileError error = Choose(second, 6, 0, ProgramFolder(dir.Path(), m_user.Path()));
        EXPECT_EQ(error.Number, c.number);
        EXPECT_FALSE(error.Description.isEmpty());
        EXPECT_FALSE(filer.HasBookRecord());
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(filer.ChordShapes(j), j + 1);
        filer.GetChord(1, chord, 0);
        EXPECT_EQ(FretString(chord.Record(0)), "xxxxxx");
    }
}

// A record is 174 little-endian bytes: three words a shape after an unused word,
// then a root entry per root after an unused one; fret, finger and mute bits
// come back as they went in.
TEST(ChordBookRecordTest, ARecordRoundTripsThroughItsBytes)
{
    ChordBookRecord record;
    record.SetShape(1, Shape({5, 7, X, 6, 15, 0}, "13x4x0"));
    ChordShape thumb = Shape({3, 2, 0, 0, 0, 3}, "520003");
    thumb.Finger[0] = ChordShape::Thumb;
    record.SetShape(20, thumb);
    record.SetRootEntry(1, 0x00054321);
    record.SetRootEntry(12, 0x000FEDCB);
    const QByteArray bytes = record.ToBytes();
    ASSERT_EQ(bytes.size(), 174);

    const auto word = [&bytes](int offset) {
        return static_cast<uint8_t>(bytes[offset]) | static_cast<uint8_t>(bytes[offset + 1]) << 8;
    };
    EXPECT_EQ(word(0), 0);
    // Strings 1 and 2: fret 5 finger 1, fret 7 finger 3.
    EXPECT_EQ(word(2), 5 | 1 << 4 | 7 << 7 | 3 << 11);
    // Strings 3 (muted) and 4: fret 6 finger 4.
    EXPECT_EQ(word(4), 1 << 14 | (6 | 4 << 4) << 7);
    // Strings 5 and 6: fret 15 with no finger, open.
    EXPECT_EQ(word(6), 15);
    EXPECT_EQ(word(2 + 2 * 57), 3 | ChordShape::Thumb << 4 | 2 << 7 | 2 << 11);
    EXPECT_EQ(bytes.mid(122, 4), QByteArray(4, '\0'));
    EXPECT_EQ(bytes.mid(126, 4), QByteArray::fromHex("21430500"));
    EXPECT_EQ(bytes.mid(126 + 44, 4), QByteArray::fromHex("cbed0f00"));

    const ChordBookRecord back = ChordBookRecord::FromBytes(bytes);
    EXPECT_EQ(back, record);
    EXPECT_EQ(back.Shape(20).Finger, thumb.Finger);
    EXPECT_EQ(back.Shape(1).Mute[2], StringState::Muted);
    EXPECT_EQ(back.PictureShape(12, 0), 11);
    EXPECT_EQ(back.PictureShape(12, 4), 15);
    EXPECT_EQ(back.PictureShape(2, 3), 4); // field 0: the default

    // Finger values 6 and 7 are not used: they read as no finger.
    QByteArray odd = bytes;
    odd[2] = static_cast<char>(5 | 7 << 4);
    EXPECT_EQ(ChordBookRecord::FromBytes(odd).Shape(1).Finger[0], ChordShape::NoFinger);
}
