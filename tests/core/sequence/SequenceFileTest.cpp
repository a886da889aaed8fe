#include "sequence/SequenceFile.h"
#include "support/TempDir.h"
#include "util/ListFileReader.h"
#include "util/ListFileWriter.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <random>

using namespace fingrove;

namespace fingrove {

// Enough of the data to see which block differs when a comparison fails.
void PrintTo(const SequenceFileData& data, std::ostream* os)
{
    *os << "{revision " << static_cast<int>(data.Revision) << ", title \""
        << data.Title.toStdString() << "\", notes \"" << data.Notes.toStdString() << "\", capo "
        << data.Capo << ", " << data.Chords.size() << " chords, " << data.Cells.size() << " cells, "
        << data.Picks.size() << " picks, " << data.UsedStrums.size() << " strums}";
}

} // namespace fingrove

namespace {

const QString Tag = QStringLiteral("^1.0h");

SequenceFileData::StoredChord Chord(int16_t root, const char* name, std::array<int16_t, 6> frets)
{
    SequenceFileData::StoredChord chord;
    chord.Root = root;
    chord.Name = QString::fromLatin1(name).leftJustified(8, u' ');
    for (size_t i = 0; i < 6; ++i) {
        chord.Fret[i] = frets[i];
        chord.Note[i] = static_cast<int16_t>(8 + 5 * static_cast<int>(i) + frets[i]);
        chord.Interval[i] = static_cast<int16_t>(i % 3 + 1);
        chord.Finger[i] = frets[i] > 0 ? static_cast<int16_t>(i) : int16_t{0};
        chord.Mute[i] = frets[i] < 0 ? int16_t{-2} : int16_t{0};
    }
    return chord;
}

// A working state that touches every block: a bank with a deleted slot between
// two chords and both kinds of spelling, three cells on two strums (one cell
// blank), fractional volumes and settings, and a retuned guitar with a capo.
SequenceFileData Sample()
{
    SequenceFileData data;
    data.Title = QStringLiteral("Slow blues in A");
    data.Notes = QStringLiteral("Play it with a shuffle, lazy feel.");
    data.Capo = 2;
    data.OpenStrings = {6, 13, 18, 23, 27, 32};
    data.TuningChoice = 1;
    data.LastChord = 3;
    data.Count = 2;
    data.Chords = {Chord(1, "7", {-1, 0, 2, 0, 2, 0}), SequenceFileData::StoredChord{},
                   Chord(6, "m7", {0, 2, 0, 0, 0, 0})};
    data.Spellings = {2, 0, 0, 2, 0};
    data.Cells = {{1, 0, 4}, {1, 0, 4}, {3, 5, 6}, {3, 5, 0}};
    data.Tempo = 150;
    data.Picks.clear();
    for (int16_t i = 0; i < 12; ++i)
        data.Picks.push_back({static_cast<int16_t>(1 << (i % 6)), 10 * i, 100.0f - i});
    data.UsedStrums = {{0, 0, -1, 128, QStringLiteral("Down strum")},
                       {4, 5, -1, 64, QStringLiteral("Bass and chord")}};
    data.Backing.ScaleChance = 0.25f;
    data.Backing.NumberNotes = 6;
    data.Backing.NoteMask = {0x55, 0x11, 0x3f, 0x01};
    data.Backing.NoteMaskProb = {40, 30, 20, 10};
    data.Backing.JazzVol = 90;
    data.Backing.GuitarVol = 0.75f;
    data.Backing.JazzInstrType = 33;
    data.Backing.JazzSequence = true;
    data.Backing.JazzOctave = -12;
    data.Backing.Scale = 3;
    data.Backing.ScaleRoot = 7;
    return data;
}

QByteArray Written(const SequenceFileData& data, const QString& tag = Tag)
{
    ListFileWriter writer;
    SequenceFile::Write(data, tag, writer);
    return writer.Bytes();
}

// A state unlike Sample(), to show what a failed read leaves.
SequenceFileData Other()
{
    SequenceFileData data;
    data.Title = QStringLiteral("Loaded before");
    data.LastChord = 1;
    data.Count = 1;
    data.Chords = {Chord(4, "", {3, 2, 0, 0, 0, 3})};
    data.Spellings = {0, 2, 2, 0, 2};
    data.Backing.JazzOctave = 24;
    return data;
}

} // namespace

TEST(SequenceFile, ReadsBackWhatItWrote)
{
    test::TempDir dir;
    const QString path = dir.Path(QStringLiteral("Blues.fgs"));
    const SequenceFileData saved = Sample();
    FileError error;
    ASSERT_TRUE(SequenceFile::Save(path, saved, Tag, &error)) << error.Description.toStdString();

    SequenceFileData loaded = Other();
    ASSERT_TRUE(SequenceFile::Load(path, loaded, &error)) << error.Description.toStdString();
    EXPECT_TRUE(error.Ok());
    EXPECT_EQ(loaded.Revision, u'h');
    EXPECT_EQ(loaded, saved);
}

// The head of the file as the layout fixes it: title, notes with the tag at
// their end, capo, the six open strings and the tuning choice, then the bank.
// The quote inside the notes cannot be written as such.
TEST(SequenceFile, WritesTheHeadOfTheLayoutLineByLine)
{
    SequenceFileData data = Sample();
    data.Notes = QStringLiteral("Play it with a shuffle, \"lazy\" feel.");
    const QList<QByteArray> lines = Written(data).split('\n');
    const QList<QByteArray> head = {"\"Slow blues in A\"\r",
                                    "\"Play it with a shuffle, 'lazy' feel.^1.0h\"\r",
                                    "2\r",
                                    "6\r",
                                    "13\r",
                                    "18\r",
                                    "23\r",
                                    "27\r",
                                    "32\r",
                                    "1\r",
                                    "3\r",
                                    "2\r",
                                    "1\r",
                                    "\"7       \"\r"};
    ASSERT_GT(lines.size(), head.size());
    EXPECT_EQ(lines.mid(0, head.size()), head);
    // The file closes with the accompaniment's scale and scale root.
    EXPECT_EQ(lines.mid(lines.size() - 3), (QList<QByteArray>{"3\r", "7\r", ""}));
}

// An empty bank and an empty sequence still write the spellings and cell 0.
TEST(SequenceFile, WritesAnEmptyBankAndSequenceInFull)
{
    SequenceFileData empty;
    empty.Cells.clear();
    const QList<QByteArray> lines = Written(empty).split('\n');
    // title, notes, capo, 6 strings, choice, LastChord 0, Count 0, 5 spellings,
    // Last 0 and cell 0's three values.
    ASSERT_GT(lines.size(), 22);
    EXPECT_EQ(lines.mid(10, 12), (QList<QByteArray>{"0\r", "0\r", "0\r", "0\r", "0\r", "0\r", "0\r",
                                                    "0\r", "0\r", "0\r", "0\r", "0\r"}));
    SequenceFileData loaded = Other();
    ASSERT_TRUE(SequenceFile::FromBytes(Written(empty), loaded));
    EXPECT_TRUE(loaded.Chords.empty());
    EXPECT_EQ(loaded.Cells, std::vector<SequenceCell>{SequenceCell{}});
}

TEST(SequenceFile, CutsTitleAndNotesButKeepsTheTag)
{
    struct Case {
        const char* what;
        QString title;
        QString notes;
        QString titleRead;
        QString notesRead;
    };
    const QString sixty = QString(60, u'x');
    const QString long300 = QString(260, u'n') + QString(40, u'm');
    const std::vector<Case> cases = {
        {"a long title keeps its first 50", sixty, QStringLiteral("n"), QString(50, u'x'),
         QStringLiteral("n")},
        {"blanks round the texts go", QStringLiteral("  Tune  "), QStringLiteral("  Notes  "),
         QStringLiteral("Tune"), QStringLiteral("Notes")},
        {"empty notes are the tag alone", QStringLiteral("T"), QString(), QStringLiteral("T"),
         QString()},
        {"long notes give way to the tag", QStringLiteral("T"), long300, QStringLiteral("T"),
         QString(250, u'n')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SequenceFileData data;
        data.Title = c.title;
        data.Notes = c.notes;
        const QByteArray bytes = Written(data);
        ListFileReader reader(bytes);
        QString title;
        QString notesLine;
        reader.ReadText(title);
        reader.ReadText(notesLine);
        EXPECT_LE(notesLine.size(), SequenceFile::NotesLineLength);
        EXPECT_TRUE(notesLine.endsWith(Tag));

        SequenceFileData loaded;
        ASSERT_TRUE(SequenceFile::FromBytes(bytes, loaded));
        EXPECT_EQ(loaded.Title, c.titleRead);
        EXPECT_EQ(loaded.Notes, c.notesRead);
        EXPECT_EQ(loaded.Revision, u'h');
    }
}

namespace {

// A file as an older program wrote it: `tag` at the end of the notes (none for
// the oldest), the spellings from f, strum names from g, the accompaniment
// from h. Volumes are written as given.
QByteArray OlderFile(const QString& tag, char16_t revision, const QString& volume)
{
    QStringList items = {
        QStringLiteral("\"Old tune\""), QStringLiteral("\"Some notes%1\"").arg(tag),
        QStringLiteral("1"), QStringLiteral("8, 13, 18, 23, 27, 32"), QStringLiteral("0"),
        // the bank: one chord, C major, open position
        QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("\"\"")};
    for (int string = 0; string < 6; ++string)
        items << QStringLiteral("%1, 0, 1, 0, 0").arg(9 + string);
    if (revision >= u'f')
        items << QStringLiteral("0, 2, 0, 0, 1");
    // the cells: Last 1, cell 0 and cell 1 on the strum at entry 0
    items << QStringLiteral("1") << QStringLiteral("0, 0, 0") << QStringLiteral("1, 0, 1");
    // the picks: count 1, tempo 30, two picks
    items << QStringLiteral("1") << QStringLiteral("30") << QStringLiteral("63, 0, %1").arg(volume)
          << QStringLiteral("1, 64, %1").arg(volume);
    items << QStringLiteral("1") << QStringLiteral("0, 0, -1, 128");
    if (revision >= u'g')
        items << QStringLiteral("\"Down\"");
    if (revision >= u'h')
        items << QStringLiteral(".5, 8, 1, 50, 2, 30, 3, 20, 4, 0, 100, .8, 26, #TRUE#, 12, 2, 5");
    return items.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

} // namespace

// Each revision holds what the one before does and a little more; what a
// file does not hold leaves the earlier value alone. Tags below f stay in the
// notes, and only the untagged file counts its picks the oldest way.
TEST(SequenceFile, ReadsTheOlderRevisions)
{
    struct Case {
        const char* tag;
        char16_t revision;
        const char* volume;
        const char* notes;
        bool spellings;
        const char* strumName;
        bool backing;
        bool oldest;
    };
    const std::vector<Case> cases = {
        {"", u'a', ".5", "Some notes", false, "", false, true},
        {"^2.1c", u'c', "64", "Some notes^2.1c", false, "", false, false},
        {"^3.0f", u'f', "64", "Some notes", true, "", false, false},
        {"^3.2g", u'g', "64", "Some notes", true, "Down", false, false},
        {"^3.3h", u'h', "64", "Some notes", true, "Down", true, false},
        // A later letter is read as the latest layout.
        {"^4.0k", u'k', "64", "Some notes", true, "Down", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const QByteArray bytes =
            OlderFile(QString::fromLatin1(c.tag), c.revision, QString::fromLatin1(c.volume));
        const SequenceFileData before = Other();
        SequenceFileData loaded = before;
        FileError error;
        ASSERT_TRUE(SequenceFile::FromBytes(bytes, loaded, &error))
            << error.Description.toStdString();

        EXPECT_EQ(loaded.Revision, c.revision);
        EXPECT_EQ(loaded.Title, QStringLiteral("Old tune"));
        EXPECT_EQ(loaded.Notes, QString::fromLatin1(c.notes));
        EXPECT_EQ(loaded.Capo, 1);
        ASSERT_EQ(loaded.Chords.size(), 1u);
        EXPECT_EQ(loaded.Chords[0].Root, 4);
        EXPECT_EQ(loaded.Chords[0].Name, QString(8, u' '));
        EXPECT_EQ(loaded.Chords[0].Note, (std::array<int16_t, 6>{9, 10, 11, 12, 13, 14}));
        EXPECT_EQ(loaded.Cells, (std::vector<SequenceCell>{{0, 0, 0}, {1, 0, 1}}));
        const std::array<int16_t, 5> spellings =
            c.spellings ? std::array<int16_t, 5>{0, 2, 0, 0, 2} : before.Spellings;
        EXPECT_EQ(loaded.Spellings, spellings);
        EXPECT_EQ(loaded.Tempo, 30);
        ASSERT_EQ(loaded.Picks.size(), 2u);
        EXPECT_EQ(loaded.Picks[1].Delay, 64);
        EXPECT_FLOAT_EQ(loaded.Picks[1].Volume, c.oldest ? 0.5f : 64.0f);
        ASSERT_EQ(loaded.UsedStrums.size(), 1u);
        EXPECT_EQ(loaded.UsedStrums[0].Attack, 128);
        EXPECT_EQ(loaded.UsedStrums[0].Name, QString::fromLatin1(c.strumName));
        if (c.backing) {
            EXPECT_FLOAT_EQ(loaded.Backing.ScaleChance, 0.5f);
            EXPECT_EQ(loaded.Backing.NoteMaskProb, (std::array<int32_t, 4>{50, 30, 20, 0}));
            EXPECT_EQ(loaded.Backing.JazzInstrType, 26);
            EXPECT_TRUE(loaded.Backing.JazzSequence);
            EXPECT_EQ(loaded.Backing.ScaleRoot, 5);
        } else {
            EXPECT_EQ(loaded.Backing, before.Backing);
        }

        const PickSequenceClass::FileRevision picks = SequenceFile::PickRevision(loaded.Revision);
        EXPECT_EQ(picks.Oldest, c.oldest);
        EXPECT_EQ(picks.StrumTitles, *c.strumName != '\0');
    }
}

// The pick block reads back as it was written in every revision's layout, and
// what the pick table gathers comes back whole.
TEST(SequenceFile, PickBlockReadsBackAsWritten)
{
    for (char16_t revision : {u'a', u'f', u'h'}) {
        SCOPED_TRACE(static_cast<int>(revision));
        SequenceFileData data = Sample();
        ListFileWriter writer;
        SequenceFile::WritePickBlock(data, revision, writer);
        ListFileReader reader(writer.Bytes());
        SequenceFileData read;
        ASSERT_TRUE(SequenceFile::ReadPickBlock(reader, revision, read));
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(read.Picks, data.Picks);
        EXPECT_EQ(read.Tempo, data.Tempo);
        if (revision < u'g') {
            for (SequenceFileData::UsedStrum& strum : data.UsedStrums)
                strum.Name.clear();
        }
        EXPECT_EQ(read.UsedStrums, data.UsedStrums);
    }

    // What the pick table gathers is written and read back the same.
    SequenceClass sequence(QStringLiteral("Untitled.fgs"), {}, {});
    PickSequenceClass table(sequence);
    table.SetStrings(0, 63);
    table.SetDelay(0, 40);
    table.SetVolume(0, 90);
    SequenceFileData gathered;
    table.GatherFileBlock(gathered);
    ASSERT_EQ(gathered.Picks.size(), 1u);
    EXPECT_EQ(gathered.Picks[0], (SequenceFileData::Pick{63, 40, 90.0f}));
    ListFileWriter fromTable;
    SequenceFile::WritePickBlock(gathered, u'h', fromTable);
    ListFileReader reader(fromTable.Bytes());
    SequenceFileData read;
    ASSERT_TRUE(SequenceFile::ReadPickBlock(reader, u'h', read));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read.Picks, gathered.Picks);
    EXPECT_EQ(read.Tempo, gathered.Tempo);
    EXPECT_EQ(read.UsedStrums, gathered.UsedStrums);
}

namespace {

QByteArray RandomBytes(unsigned seed, int size)
{
    std::mt19937 draw(seed);
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>(draw() & 0xff));
    return bytes;
}

// The good file with the item at `index` (counted from 0) replaced.
QByteArray Replaced(const QByteArray& good, int index, const QByteArray& item)
{
    QList<QByteArray> lines = good.split('\n');
    lines[index] = item + "\r";
    return lines.join('\n');
}

} // namespace

// However a file goes wrong, the read fails with a reason and what was loaded
// before stays exactly as it was.
TEST(SequenceFile, DamagedFilesLeaveTheDataAlone)
{
    const QByteArray good = Written(Sample());
    const int items = static_cast<int>(good.count('\n'));
    const QByteArray binary("\x00\x01\x02\xff\xfe\"\x00\r\n\x7f", 10);
    struct Case {
        const char* what;
        QByteArray bytes;
        int error;
    };
    const std::vector<Case> cases = {
        {"an empty file", QByteArray(), FileError::InputPastEnd},
        {"the title only", good.left(good.indexOf('\n') + 1), FileError::InputPastEnd},
        {"cut inside the bank", good.left(good.size() / 4), FileError::InputPastEnd},
        {"cut inside the picks", good.left(good.size() * 3 / 4), FileError::InputPastEnd},
        {"the last value missing", good.left(good.lastIndexOf('\n', good.size() - 2) + 1),
         FileError::InputPastEnd},
        {"a text for the capo", Replaced(good, 2, "\"two\""), FileError::TypeMismatch},
        {"a capo too large", Replaced(good, 2, "70000"), FileError::Overflow},
        {"too many stored chords", Replaced(good, 10, "500"), FileError::Overflow},
        {"a negative chord count", Replaced(good, 11, "-3"), FileError::Overflow},
        {"a byte setting above 255", Replaced(good, items - 7, "300"), FileError::Overflow},
        {"random bytes", RandomBytes(1, 4000), -1},
        {"more random bytes", RandomBytes(7, 300), -1},
        {"binary with zeros", binary, -1},
        {"another kind of list file", QByteArray("[Strum]\r\nName=Down\r\nPicks=6\r\n"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SequenceFileData before = Other();
        SequenceFileData data = before;
        FileError error;
        EXPECT_FALSE(SequenceFile::FromBytes(c.bytes, data, &error));
        EXPECT_FALSE(error.Ok());
        EXPECT_FALSE(error.Description.isEmpty());
        if (c.error >= 0) {
            EXPECT_EQ(error.Number, c.error);
        }
        EXPECT_EQ(data, before);
    }
}

// Counts that no program writes fail before anything is made of them.
TEST(SequenceFile, NegativeCountsAreRefused)
{
    const QByteArray good = Written(Sample());
    const QList<QByteArray> lines = good.split('\n');
    // The cell count follows the bank: 12 head values, 3 slots of 32, 5 spellings.
    const int last = 10 + 2 + 3 * 32 + 5;
    ASSERT_EQ(lines[last], "3\r");
    const int pickCount = last + 1 + 4 * 3;
    ASSERT_EQ(lines[pickCount], "11\r");
    const int usedCount = pickCount + 2 + 12 * 3;
    ASSERT_EQ(lines[usedCount], "2\r");
    for (int index : {last, pickCount, usedCount}) {
        SCOPED_TRACE(index);
        SequenceFileData data = Other();
        FileError error;
        EXPECT_FALSE(SequenceFile::FromBytes(Replaced(good, index, "-1"), data, &error));
        EXPECT_EQ(error.Number, FileError::Overflow);
        EXPECT_EQ(data, Other());
    }
}

TEST(SequenceFile, MissingFileAndUnwritableFolderReportAnError)
{
    test::TempDir dir;
    SequenceFileData data = Other();
    FileError error;
    EXPECT_FALSE(SequenceFile::Load(dir.Path(QStringLiteral("None.fgs")), data, &error));
    EXPECT_EQ(error.Number, FileError::FileNotFound);
    EXPECT_EQ(data, Other());

    // A file stands where the folder should be: nothing can be written, and
    // the file in the way stays as it was.
    error = {};
    const QString blocker = dir.Write(QStringLiteral("Songs"), "not a folder");
    EXPECT_FALSE(SequenceFile::Save(blocker + QStringLiteral("/A.fgs"), Sample(), Tag, &error));
    EXPECT_EQ(dir.Read(QStringLiteral("Songs")), "not a folder");
    EXPECT_FALSE(error.Ok());
}
