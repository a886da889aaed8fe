/*
 * Checks the strum file format from both ends. StrumStringClass packs picks into comma-separated,
 * fixed-width string, volume and delay fields. PickToStrumClass and StrumWriteClass write whole
 * strums into numbered ini sections, and ReadStrum parses a section back into a pick table,
 * refusing any section that breaks the format. Each test inspects the written keys through
 * ProfileFile and reads the strum back at one or more attacks, so a stored value is tied to the
 * table it came from.
 */
#include "core/strums/StrumTestSupport.h"
#include "strums/PickToStrumClass.h"
#include "strums/StrumReader.h"
#include "strums/StrumStringClass.h"
#include "strums/StrumWriteClass.h"
#include "support/TempDir.h"
#include "util/ProfileFile.h"

#include <gtest/gtest.h>

using namespace fingrove;
using fingrove::test::Pick;
using fingrove::test::Rest;

namespace {

// Returns one key's raw text, or "<missing>" when the key is absent, so an absent key fails a
// comparison instead of matching an empty expectation.
QString Key(const QString& path, const QString& section, const QString& key)
{
    return ProfileFile(path).Read(section, key, QStringLiteral("<missing>"));
}

// Writes one strum of `table` into a new file at `attack` and returns its path.
QString WriteOne(const test::TempDir& dir, const std::vector<PickEntry>& table, int attack)
{
    const QString path = dir.Path(QStringLiteral("one.stm"));
    PickToStrumClass writer;
    writer.NameFile(path);
    int section = 0;
    int pointer = 0;
    // Start 0 with limit size - 1 takes every entry. The limit counts from the start to the last
    // entry taken, as the multi-strum test shows with pointer ending at start + limit + 1.
    EXPECT_TRUE(writer.WriteFile(section, pointer, table, 0, QStringLiteral("One"), 1, attack,
                                 static_cast<int>(table.size()) - 1));
    // Nothing reaches the disk until EndFile; section now holds 1, the number of strums written.
    EXPECT_TRUE(writer.EndFile(section));
    return path;
}

} // namespace

TEST(StrumStringClass, LaysOutEachPickInFixedFields)
{
    // Each row holds one pick's inputs and the three texts expected after adding only that pick.
    const struct {
        const char* string;
        const char* volume;
        const char* delay;
        const char* strings;
        const char* volumes;
        const char* delays;
    } cases[] = {
        {"6", "127", "0", "6,", "127,", "0   ,"},
        {" 3 ", " 7", "24 ", "3,", "7  ,", "24  ,"},
        {"1", "90", "9999", "1,", "90 ,", "9999,"},
        // Longer values keep their first characters, so later fields stay in place.
        {"2", "1000", "12345", "2,", "100,", "1234,"},
    };
    for (const auto& c : cases) {
        // A fresh group per row keeps one field per text. Strings are trimmed, volumes are padded
        // to three characters and delays to four before the comma, and longer values are cut to
        // that width (1000 gives 100, 12345 gives 1234).
        StrumStringClass group;
        group.AddToGroup(QString::fromLatin1(c.string), QString::fromLatin1(c.volume),
                         QString::fromLatin1(c.delay));
        EXPECT_EQ(group.Strings(), QString::fromLatin1(c.strings)) << c.string;
        EXPECT_EQ(group.Volume(), QString::fromLatin1(c.volumes)) << c.volume;
        EXPECT_EQ(group.NoteDelay(), QString::fromLatin1(c.delays)) << c.delay;
    }
}

TEST(StrumStringClass, ReadingATextHandsItOverAndStartsTheNextRiff)
{
    StrumStringClass group;
    group.AddToGroup(6, 127, 0);
    group.AddToGroup(5, 90, 24);
    EXPECT_EQ(group.Strings(), QStringLiteral("6,5,"));
    // A second read comes back empty: each text is handed over once and then cleared, while Volume
    // and NoteDelay keep theirs until they are read.
    EXPECT_EQ(group.Strings(), QString());
    EXPECT_EQ(group.Volume(), QStringLiteral("127,90 ,"));
    EXPECT_EQ(group.NoteDelay(), QStringLiteral("0   ,24  ,"));
    // Once all three texts are read the group is empty, so the next AddToGroup starts a new riff
    // holding one field.
    EXPECT_TRUE(group.IsEmpty());
    group.AddToGroup(1, 50, 5);
    EXPECT_EQ(group.Strings(), QStringLiteral("1,"));
}

TEST(PickToStrum, AttackIsDividedOutOnWritingAndAppliedOnReading)
{
    test::TempDir dir;
    // Two riffs as the pick table holds them at attack 64: picks 5 units apart
    // (10 in the file), the first riff a quarter, the second three quarters long.
    const std::vector<PickEntry> table = {
        Pick(1, 0, 120), Pick(2, 5, 110), Pick(3, 5, 100), Rest(192 - 10),
        Pick(6, 48, 90), Pick(5, 3, 80),  Rest(576 - 51),
    };
    // The file stores table delay * 128 / attack, so at 64 a delay of 5 becomes 10 and 48 becomes
    // 96. The interval keys keep the riff lengths 192 and 576 unscaled.
    const QString path = WriteOne(dir, table, 64);

    const QString s0 = QStringLiteral("0");
    EXPECT_EQ(Key(path, s0, QStringLiteral("Attack")), QStringLiteral("64"));
    // Strings counts every entry, picks and intervals alike: five picks plus two rests make 7.
    EXPECT_EQ(Key(path, s0, QStringLiteral("Strings")), QStringLiteral("7"));
    EXPECT_EQ(Key(path, s0, QStringLiteral("Riffs")), QStringLiteral("2"));
    // Per-entry keys carry the entry's index: riff 1 starts at 0 and closes at entry 3, and riff 2
    // starts at 4 and closes at 6.
    EXPECT_EQ(Key(path, s0, QStringLiteral("RiffStrings1")), QStringLiteral("3"));
    EXPECT_EQ(Key(path, s0, QStringLiteral("D0")), QStringLiteral("0   ,10  ,10  ,"));
    // The interval is the riff's full length, 10 + 182 = 192.
    EXPECT_EQ(Key(path, s0, QStringLiteral("D3")), QStringLiteral("192"));
    EXPECT_EQ(Key(path, s0, QStringLiteral("RiffStrings2")), QStringLiteral("2"));
    EXPECT_EQ(Key(path, s0, QStringLiteral("S4")), QStringLiteral("6,5,"));
    EXPECT_EQ(Key(path, s0, QStringLiteral("V4")), QStringLiteral("90 ,80 ,"));
    EXPECT_EQ(Key(path, s0, QStringLiteral("D4")), QStringLiteral("96  ,6   ,"));
    EXPECT_EQ(Key(path, s0, QStringLiteral("D6")), QStringLiteral("576"));

    // Reading at the saved attack undoes the scaling, so the original table comes back.
    const StrumReadResult atSaved = ReadStrum(path, 0, 64);
    ASSERT_TRUE(atSaved.Ok()) << atSaved.Problem.toStdString();
    EXPECT_EQ(atSaved.Picks.Entries, table);
    EXPECT_EQ(atSaved.Picks.Strings, 7);
    // Limit() is the last entry index: 7 entries give 6.
    EXPECT_EQ(atSaved.Picks.Limit(), 6);
    // Bar ends run on from riff to riff and do not depend on the attack.
    EXPECT_EQ(atSaved.Picks.BarInterval, (std::vector<int>{192, 768}));

    // At attack 128 the picks spread out; the riffs still start where they did.
    const StrumReadResult atFull = ReadStrum(path, 0, 128);
    ASSERT_TRUE(atFull.Ok());
    // At 128 the stored delays are used as they are (10, 96, 6). Each rest shrinks by as much as
    // the picks grew, giving 192 - 20 and 576 - 102, so each riff still totals its interval.
    const std::vector<PickEntry> spread = {
        Pick(1, 0, 120), Pick(2, 10, 110), Pick(3, 10, 100), Rest(192 - 20),
        Pick(6, 96, 90), Pick(5, 6, 80),   Rest(576 - 102),
    };
    EXPECT_EQ(atFull.Picks.Entries, spread);
    EXPECT_EQ(atFull.Picks.BarInterval, atSaved.Picks.BarInterval);
}

TEST(PickToStrum, RoundsScaledDelaysHalvesToEven)
{
    test::TempDir dir;
    // At attack 256 a table delay of 5 is 2.5 in the file, 7 is 3.5.
    const QString path =
        WriteOne(dir, {Pick(1, 0, 100), Pick(2, 5, 100), Pick(3, 7, 100), Rest(100)}, 256);
    // The stored value is table * 128 / 256: 5 gives 2.5, stored as 2, and 7 gives 3.5, stored as
    // 4, each rounded to the even neighbour. The D3 check below is 0 + 5 + 7 + 100 = 112 from the
    // unscaled table.
    EXPECT_EQ(Key(path, QStringLiteral("0"), QStringLiteral("D0")),
              QStringLiteral("0   ,2   ,4   ,"));
    // The interval is the riff's length as the table plays it.
    EXPECT_EQ(Key(path, QStringLiteral("0"), QStringLiteral("D3")), QStringLiteral("112"));
}

TEST(PickToStrum, WritesSeveralStrumsWithTheCountLast)
{
    test::TempDir dir;
    // Section 0 takes entries 0 to 2 and section 1 takes entries 3 and 4.
    const QString path = dir.Path(QStringLiteral("song.ini"));
    // Two strums side by side in one table, the second from entry 3.
    const std::vector<PickEntry> table = {
        Pick(1, 0, 100), Pick(6, 20, 90), Rest(748), Pick(4, 96, 70), Rest(96),
    };
    PickToStrumClass writer;
    writer.NameFile(path);
    int section = 0;
    int pointer = 0;
    ASSERT_TRUE(
        writer.WriteFile(section, pointer, table, 0, QStringLiteral("  First  "), 1, 128, 2));
    EXPECT_EQ(section, 1);
    EXPECT_EQ(pointer, 3);
    ASSERT_TRUE(
        writer.WriteFile(section, pointer, table, pointer, QStringLiteral("Second"), 2, 128, 1));
    EXPECT_EQ(section, 2);
    EXPECT_EQ(pointer, 5);
    // Nothing reaches the disk before the file is closed.
    EXPECT_FALSE(QFile::exists(path));
    // EndFile receives the strum count and writes it as Number under an [Init] block after the
    // sections.
    ASSERT_TRUE(writer.EndFile(section));

    const QString text = QString::fromUtf8(dir.Read(QStringLiteral("song.ini")));
    // The file uses CRLF line ends and opens with the first section's trimmed title and its
    // indent.
    EXPECT_TRUE(text.startsWith(QStringLiteral("[0]\r\nTitle=First\r\nIndent=1\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Riffs=1\r\n[Init]\r\nNumber = 2\r\n")))
        << text.toStdString();
    const StrumReadResult second = ReadStrum(path, 1, 128);
    ASSERT_TRUE(second.Ok());
    // A strum's first pick keeps its nonzero delay, here 96.
    EXPECT_EQ(second.Picks.Entries, (std::vector<PickEntry>{Pick(4, 96, 70), Rest(96)}));
    EXPECT_EQ(Key(path, QStringLiteral("1"), QStringLiteral("Indent")), QStringLiteral("2"));
    // EndFile leaves the writer closed.
    EXPECT_FALSE(writer.IsOpen());
}

TEST(PickToStrum, RefusesWhatWouldMakeABrokenSection)
{
    test::TempDir dir;
    // The table ends with a pick after its only interval, so a range over it must stop at entry 1
    // to close a riff.
    const std::vector<PickEntry> table = {Pick(1, 0, 100), Rest(700), Pick(2, 5, 100)};
    const struct {
        const char* what;
        int start;
        int limit;
        int attack;
    } cases[] = {
        {"past the end of the table", 1, 2, 128},
        {"negative start", -1, 1, 128},
        {"no riff closed", 2, 0, 128},
        {"attack 0", 0, 1, 0},
    };
    for (const auto& c : cases) {
        PickToStrumClass writer;
        writer.NameFile(dir.Path(QStringLiteral("x.ini")));
        // Sentinel values show that a refused write leaves section and pointer untouched.
        int section = 4;
        int pointer = 9;
        EXPECT_FALSE(writer.WriteFile(section, pointer, table, c.start, QStringLiteral("x"), 1,
                                      c.attack, c.limit))
            << c.what;
        EXPECT_EQ(section, 4) << c.what;
        EXPECT_EQ(pointer, 9) << c.what;
    }
    // Without NameFile there is no file to write to.
    PickToStrumClass closed;
    int section = 0;
    int pointer = 0;
    EXPECT_FALSE(closed.WriteFile(section, pointer, table, 0, QStringLiteral("x"), 1, 128, 1));
    EXPECT_FALSE(closed.EndFile(0));
}

TEST(PickToStrum, PicksAfterTheLastIntervalAreLeftOut)
{
    test::TempDir dir;
    // Limit 2 covers the trailing pick, yet only the first pick and its interval are stored, so
    // Strings is 2.
    const QString path = WriteOne(dir, {Pick(1, 0, 100), Rest(700), Pick(2, 5, 100)}, 128);
    EXPECT_EQ(Key(path, QStringLiteral("0"), QStringLiteral("Strings")), QStringLiteral("2"));
    const StrumReadResult read = ReadStrum(path, 0, 128);
    ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
    EXPECT_EQ(read.Picks.Entries, (std::vector<PickEntry>{Pick(1, 0, 100), Rest(700)}));
}

TEST(PickToStrum, ARiffOfFiftyOnePicksReadsBackWhole)
{
    test::TempDir dir;
    std::vector<PickEntry> table;
    int sum = 0;
    // After a zero first delay, delays are (k * 37) % 1000; strings cycle from 1 to 6 and volumes
    // fall from 127. sum collects the riff's pick time.
    for (int k = 0; k < 51; ++k) {
        const int delay = k == 0 ? 0 : (k * 37) % 1000;
        sum += delay;
        table.push_back(Pick(k % 6 + 1, delay, 127 - k));
    }
    table.push_back(Rest(5));
    // At 51 picks the delay value is 51 fields of five characters, exactly 255; the string and
    // volume values are shorter.
    const QString path = WriteOne(dir, table, 128);
    const StrumReadResult read = ReadStrum(path, 0, 128);
    ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
    EXPECT_EQ(read.Picks.Entries, table);
    // At attack 128 delays are unscaled, so the single bar ends at sum + 5.
    EXPECT_EQ(read.Picks.BarInterval, (std::vector<int>{sum + 5}));

    // One pick more does not fit the 255 characters a value is read into: the
    // strum is refused rather than played with a lost pick.
    table.insert(table.begin() + 1, Pick(3, 1, 60));
    // With a 52nd pick the delay value grows to 260 characters.
    const StrumReadResult tooLong = ReadStrum(WriteOne(dir, table, 128), 0, 128);
    EXPECT_EQ(tooLong.Status, StrumReadStatus::Malformed);
}

TEST(PickToStrum, AFiveDigitDelayIsStoredAsItsFirstFourDigits)
{
    test::TempDir dir;
    const QString path = WriteOne(dir, {Pick(1, 0, 100), Pick(2, 12345, 100), Rest(10)}, 128);
    EXPECT_EQ(Key(path, QStringLiteral("0"), QStringLiteral("D0")), QStringLiteral("0   ,1234,"));
    const StrumReadResult read = ReadStrum(path, 0, 128);
    ASSERT_TRUE(read.Ok());
    // A round trip turns 12345 into 1234, because only the stored text is read back.
    EXPECT_EQ(read.Picks.Entries[1], Pick(2, 1234, 100));
}

TEST(StrumReader, IntervalEntriesStayIntervalsWhenPicksFillTheRiff)
{
    test::TempDir dir;
    // The picks take the whole 96 units: a zero delay would read as a pick.
    const QString path = dir.Write(QStringLiteral("full.ini"), "[0]\n"
                                                               "RiffStrings1=2\n"
                                                               "S0=1,2,\n"
                                                               "V0=100,100,\n"
                                                               "D0=0   ,96  ,\n"
                                                               "D2=96\n"
                                                               "Strings=3\n"
                                                               "Riffs=1\n");
    const StrumReadResult read = ReadStrum(path, 0, 128);
    ASSERT_TRUE(read.Ok());
    EXPECT_TRUE(read.Picks.Entries.back().IsInterval());
    // When nothing of the interval is left after the picks, the closing entry is marked by Delay
    // -1 instead of a zero delay.
    EXPECT_EQ(read.Picks.Entries.back().Delay, -1);
}

TEST(StrumReader, BrokenStrumsAreRefusedWithTheReason)
{
    test::TempDir dir;
    // The body of a valid one-riff strum: two picks and an interval at entry 2, three entries in
    // all.
    const QByteArray good = "RiffStrings1=2\n"
                            "S0=1,6,\n"
                            "V0=100,90 ,\n"
                            "D0=0   ,24  ,\n"
                            "D2=768\n";
    // The cases cover key order, a missing section, and a Strings count off by one either way.
    // They also cover too few riffs, an empty strum, a riff with no interval, string 7, volume
    // 200, unpadded delays, and fewer picks than RiffStrings.
    const struct {
        const char* what;
        QByteArray text;
        int section;
        StrumReadStatus expected;
    } cases[] = {
        {"good", "[0]\n" + good + "Strings=3\nRiffs=1\n", 0, StrumReadStatus::Ok},
        {"keys in another order", "[0]\nRiffs=1\nStrings=3\n" + good, 0, StrumReadStatus::Ok},
        {"no such section", "[0]\n" + good + "Strings=3\nRiffs=1\n", 1,
         StrumReadStatus::SectionMissing},
        {"Strings too large", "[0]\n" + good + "Strings=4\nRiffs=1\n", 0,
         StrumReadStatus::CountMismatch},
        {"Strings too small", "[0]\n" + good + "Strings=2\nRiffs=1\n", 0,
         StrumReadStatus::CountMismatch},
        {"a riff missing", "[0]\n" + good + "Strings=3\nRiffs=2\n", 0, StrumReadStatus::Malformed},
        {"no riffs", "[0]\nStrings=0\nRiffs=0\n", 0, StrumReadStatus::Malformed},
        {"no interval", "[0]\nRiffStrings1=1\nS0=1,\nV0=100,\nD0=0   ,\nStrings=2\nRiffs=1\n", 0,
         StrumReadStatus::Malformed},
        {"string 7", "[0]\nRiffStrings1=1\nS0=7,\nV0=100,\nD0=0   ,\nD1=96\nStrings=2\nRiffs=1\n",
         0, StrumReadStatus::Malformed},
        {"volume 200", "[0]\nRiffStrings1=1\nS0=1,\nV0=200,\nD0=0   ,\nD1=96\nStrings=2\nRiffs=1\n",
         0, StrumReadStatus::Malformed},
        {"delays not padded",
         "[0]\nRiffStrings1=2\nS0=1,2,\nV0=100,100,\nD0=0,24,\nD2=96\nStrings=3\nRiffs=1\n", 0,
         StrumReadStatus::Malformed},
        {"fewer picks than RiffStrings",
         "[0]\nRiffStrings1=3\nS0=1,2,\nV0=100,100,\nD0=0   ,24  ,\nD3=96\nStrings=4\nRiffs=1\n", 0,
         StrumReadStatus::Malformed},
    };
    // Each case rewrites the same file name, replacing the previous case's text.
    for (const auto& c : cases) {
        const QString path = dir.Write(QStringLiteral("case.ini"), c.text);
        const StrumReadResult read = ReadStrum(path, c.section, 128);
        EXPECT_EQ(read.Status, c.expected) << c.what << ": " << read.Problem.toStdString();
        // A refused strum carries no entries and a non-empty reason.
        if (!read.Ok()) {
            EXPECT_TRUE(read.Picks.Entries.empty()) << c.what;
            EXPECT_FALSE(read.Problem.isEmpty()) << c.what;
        }
    }
    // A file that does not exist gets its own status.
    EXPECT_EQ(ReadStrum(dir.Path(QStringLiteral("absent.ini")), 0, 128).Status,
              StrumReadStatus::FileMissing);
}

TEST(StrumWriteClass, KeyByKeyWritingMakesAReadableStrumAndCountsNewOnes)
{
    test::TempDir dir;
    // The file already counts two strums, and this strum goes into section 2.
    const QString path = dir.Write(QStringLiteral("custom.stm"), "[Init]\r\nNumber=2\r\n");
    StrumWriteClass writer;
    writer.Filename = path;
    writer.Heading = 2;
    int customCount = 2;
    // Headers stores the trimmed title and the indent, and given a count pointer it raises the
    // count from 2 to 3, which Number shows afterwards.
    ASSERT_TRUE(writer.Headers(QStringLiteral(" My strum "), 2, &customCount));
    EXPECT_EQ(customCount, 3);
    writer.AddToStringGroup(1, 120, 0);
    writer.AddToStringGroup(6, 90, 30);
    // The first riff's two picks close with an interval entry at index 2 of length 384; the second
    // riff starts at entry 3.
    ASSERT_TRUE(writer.StringGroup(2, 1, 0, 384));
    writer.AddToStringGroup(3, 70, 100);
    ASSERT_TRUE(writer.StringGroup(1, 2, 3, 384));
    // Tail closes the section. 5 matches the entries written, which the reader checks Strings
    // against, with 2 riffs at attack 128.
    ASSERT_TRUE(writer.Tail(5, 2, 128));

    EXPECT_EQ(Key(path, QStringLiteral("Init"), QStringLiteral("Number")), QStringLiteral("3"));
    EXPECT_EQ(Key(path, QStringLiteral("2"), QStringLiteral("Title")), QStringLiteral("My strum"));
    EXPECT_EQ(Key(path, QStringLiteral("2"), QStringLiteral("Indent")), QStringLiteral("2"));
    // Each rest is the interval minus its riff's pick delays: 384 - 30 = 354 and 384 - 100 = 284.
    const StrumReadResult read = ReadStrum(path, 2, 128);
    ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
    EXPECT_EQ(read.Picks.Entries, (std::vector<PickEntry>{Pick(1, 0, 120), Pick(6, 30, 90),
                                                          Rest(354), Pick(3, 100, 70), Rest(284)}));

    // Saving the strum again in place (no new strum) leaves the count alone.
    ASSERT_TRUE(writer.Headers(QStringLiteral("Renamed"), 1));
    EXPECT_EQ(Key(path, QStringLiteral("Init"), QStringLiteral("Number")), QStringLiteral("3"));
    EXPECT_EQ(Key(path, QStringLiteral("2"), QStringLiteral("Title")), QStringLiteral("Renamed"));
}
