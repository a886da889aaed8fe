/*
 * Tests how the chord bank of a ChordObject goes into and out of a sequence file.
 * BankBlock::Gather copies the bank into SequenceFileData, and SequenceFile::WriteBank writes that
 * data as CRLF-ended text lines. BankBlock::Apply brings the data back into a fresh bank,
 * recovering chord types from names and redrawing through the window listener. The last test gives
 * SequenceFile::FromBytes a file that stores too many chords.
 */
#include "core/theory/TheoryFixture.h"
#include "sequence/BankBlock.h"
#include "sequence/SequenceFile.h"
#include "util/ListFileWriter.h"

using namespace fingrove;

namespace {

// TheoryTest supplies chord, filer, texts, taskMode and the Finger and Type helpers used here.
class ChordBankFileTest : public test::TheoryTest {
protected:
    // Slot 1: a deleted chord (blank name, its strings left behind); slot 2: open
    // C major with its intervals and fingers; C#/Db spelled Db.
    void FillBank()
    {
        chord.SetSelection(1);
        Finger("x02210");
        chord.SetRoot(1);
        chord.SetSelection(2);
        Finger("x32010");
        chord.SetRoot(4);
        chord.SetName(QStringLiteral("maj"));
        const int intervals[6] = {0, 1, 5, 8, 1, 5};
        const int fingers[6] = {0, 3, 2, 0, 1, 0};
        for (int s = 1; s <= 6; ++s) {
            chord.SetInterval(s, intervals[s - 1]);
            chord.SetFinger(s, fingers[s - 1]);
        }
        // LastChord and the count are set by hand after the slots are filled; the file writes them
        // first, as "2" then "1".
        chord.LastChord = 2;
        chord.SetCount(1);
        // Sets the spelling state of root 4 to 2, which the file writes as the second of the five
        // spelling values.
        chord.KeySharpOrFlat(4);
        // The working chord 0 is selected again once the slots are filled.
        chord.SetSelection(0);
    }

    static QByteArray Lines(const QStringList& lines)
    {
        // Every line, the last one included, ends in CRLF, and the text is Latin-1.
        return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
    }

    // The bank block a sequence file keeps of `bank`.
    static QByteArray BankBytes(const ChordObject& bank)
    {
        SequenceFileData data;
        BankBlock::Gather(bank, data);
        ListFileWriter writer;
        SequenceFile::WriteBank(data, writer);
        return writer.Bytes();
    }

    // Kept separate from the fixture's taskMode so that the bank built in the apply test has a
    // mode of its own.
    Task otherTaskMode = Task::StandardChords;
};

} // namespace

TEST_F(ChordBankFileTest, SavesEveryUsedSlotThenTheSpellings)
{
    FillBank();

    QStringList expected = {"2", "1"};
    // Slot 1: root, blank name, then note, fret, interval, finger, state per string.
    expected << "1"
             << "\"        \"";
    // Slot 1 still writes its notes although its name is blank; the muted low E has state -2.
    expected << "8"
             << "0"
             << "0"
             << "0"
             << "-2";
    expected << "13"
             << "0"
             << "0"
             << "0"
             << "0";
    expected << "20"
             << "2"
             << "0"
             << "0"
             << "0";
    expected << "25"
             << "2"
             << "0"
             << "0"
             << "0";
    expected << "28"
             << "1"
             << "0"
             << "0"
             << "0";
    expected << "32"
             << "0"
             << "0"
             << "0"
             << "0";
    // Slot 2.
    expected << "4"
             << "\"maj     \"";
    expected << "8"
             << "0"
             << "0"
             << "0"
             << "-2";
    // Slot 2's A string at fret 3 gives note 16, which is the open note 13 plus 3, with interval 1
    // and finger 3.
    expected << "16"
             << "3"
             << "1"
             << "3"
             << "0";
    expected << "20"
             << "2"
             << "5"
             << "2"
             << "0";
    expected << "23"
             << "0"
             << "8"
             << "0"
             << "0";
    expected << "28"
             << "1"
             << "1"
             << "1"
             << "0";
    expected << "32"
             << "0"
             << "5"
             << "0"
             << "0";
    // A#/Bb, C#/Db, D#/Eb, F#/Gb, G#/Ab.
    expected << "0"
             << "2"
             << "0"
             << "0"
             << "0";
    EXPECT_EQ(BankBytes(chord), Lines(expected));

    // An empty bank is its two counts and the spellings.
    ChordObject empty(filer, texts, taskMode);
    // An empty bank writes 0 for LastChord and for the count, then five spelling values of 0.
    EXPECT_EQ(BankBytes(empty), Lines({"0", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(ChordBankFileTest, ApplyingBringsBackTheBankTypesAndSpellings)
{
    FillBank();
    SequenceFileData data;
    BankBlock::Gather(chord, data);
    // Resetting the note names means Db can only come back from the data, not from FillBank.
    filer.ResetNoteNames();

    test::RecordingWindow freshWindow;
    ChordObject fresh(filer, texts, otherTaskMode);
    fresh.SetListeners({&freshWindow, nullptr, nullptr, nullptr});
    BankBlock::Apply(data, fresh);

    EXPECT_EQ(fresh.LastChord, 2);
    EXPECT_EQ(fresh.Count(), 1);
    for (int slot = 1; slot <= 2; ++slot) {
        const ChordRecord& was = chord.Record(slot);
        const ChordRecord& now = fresh.Record(slot);
        EXPECT_EQ(now.Root, was.Root) << slot;
        EXPECT_EQ(now.Name, was.Name) << slot;
        EXPECT_EQ(now.Note, was.Note) << slot;
        EXPECT_EQ(now.Fret, was.Fret) << slot;
        EXPECT_EQ(now.Interval, was.Interval) << slot;
        EXPECT_EQ(now.Finger, was.Finger) << slot;
        EXPECT_EQ(now.Mute, was.Mute) << slot;
    }
    // The chord type is found again from the stored name "maj".
    EXPECT_EQ(fresh.Record(2).ChordType, Type("maj"));
    EXPECT_EQ(fresh.SharpFlatState(4), 2);
    // Applying the spellings renames note 5 in the filer to Db.
    EXPECT_EQ(filer.Notes(5), QStringLiteral("Db"));
    // The count enables the file commands first; only the named slot is drawn.
    EXPECT_EQ(freshWindow.Calls, (QStringList{"EnableFileChoice true", "RootPictures 4 43 44",
                                              "NoteEntries 4 Db", "DisplaySavedChord 2"}));
}

TEST_F(ChordBankFileTest, NamesFindTheirTypeWithoutRegardToCaseUnknownOnesGetTheFirst)
{
    const struct {
        const char* name;
        const char* type;
    } cases[] = {{"M7", "m7"}, {"MAJ7", "maj7"}, {"dim7", "dim7"}, {"Mine", "maj"}};
    for (const auto& c : cases) {
        // A file older than the spellings: the names alone tell the types.
        SequenceFileData data;
        // Revision 'a' marks a file older than the spellings, so root 4's spelling state stays 0.
        data.Revision = u'a';
        data.LastChord = 1;
        data.Count = 1;
        SequenceFileData::StoredChord stored;
        stored.Root = 4;
        // Names are stored padded to eight characters, as in the written file.
        stored.Name = QString::fromUtf8(c.name).leftJustified(8);
        data.Chords = {stored};
        ChordObject fresh(filer, texts, taskMode);
        fresh.SetSelection(1);
        // Setting type 30 first shows that Apply replaces it.
        fresh.SetChordType(30);
        BankBlock::Apply(data, fresh);
        EXPECT_EQ(fresh.Record(1).ChordType, Type(c.type)) << c.name;
        EXPECT_EQ(fresh.SharpFlatState(4), 0) << c.name;
    }
}

// A file naming more stored chords than the bank holds is refused whole.
TEST_F(ChordBankFileTest, MoreStoredChordsThanTheBankHoldsAreRefused)
{
    // The file starts with a title and notes; the trailing 106 values name more stored chords than
    // the bank holds.
    const QByteArray file = Lines(
        {"\"Title\"", "\"Notes^3.3h\"", "0", "8", "13", "18", "23", "27", "32", "0", "106", "106"});
    SequenceFileData data;
    FileError error;
    EXPECT_FALSE(SequenceFile::FromBytes(file, data, &error));
    EXPECT_EQ(error.Number, FileError::Overflow);
    // After the refusal, data still equals a default SequenceFileData, with nothing partly filled.
    EXPECT_EQ(data, SequenceFileData{});
}
