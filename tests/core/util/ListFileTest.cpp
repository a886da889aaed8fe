/*
 * Tests the list-file writer and reader, which store one value per line. The writer builds bytes
 * in memory through Write calls and hands them out through Bytes() or writes them to disk through
 * Commit. The reader takes bytes or opens a path, and its Read calls then take items in order.
 * Each test checks one behaviour: the exact bytes written, round trips of every value kind, how
 * loosely laid-out items are read, the first error being kept, and writing and opening real files.
 */
#include "support/TempDir.h"
#include "util/ListFileReader.h"
#include "util/ListFileWriter.h"

#include <QFile>
#include <gtest/gtest.h>
#include <limits>

using namespace fingrove;

TEST(ListFileWriter, WritesOneValueALineInTheListConvention)
{
    ListFileWriter writer;
    writer.WriteText(QStringLiteral("Blues in A"));
    writer.WriteText(QStringLiteral("  padded  "));
    // An empty QString still writes a pair of quotes, so the reader later sees an empty item
    // rather than a missing one.
    writer.WriteText(QString());
    writer.WriteNumber(0);
    writer.WriteNumber(-2);
    writer.WriteNumber(2000000);
    // Singles drop the zero before a fraction (0.5 becomes ".5", -0.25 becomes "-.25") and any
    // ".0" after a whole number (120.0 becomes "120"), and 0.0 is written as plain "0".
    writer.WriteSingle(0.5f);
    writer.WriteSingle(-0.25f);
    writer.WriteSingle(0.3839951f);
    writer.WriteSingle(2.5f);
    writer.WriteSingle(120.0f);
    writer.WriteSingle(0.0f);
    // A double this small is written with an exponent that carries its sign and two digits: 1e-7
    // becomes "1E-07".
    writer.WriteDouble(1e-7);
    // Flags are written between hash marks, and every line, flags included, ends in CR LF.
    writer.WriteFlag(true);
    writer.WriteFlag(false);
    EXPECT_EQ(writer.Bytes(), QByteArray("\"Blues in A\"\r\n"
                                         "\"  padded  \"\r\n"
                                         "\"\"\r\n"
                                         "0\r\n"
                                         "-2\r\n"
                                         "2000000\r\n"
                                         ".5\r\n"
                                         "-.25\r\n"
                                         ".3839951\r\n"
                                         "2.5\r\n"
                                         "120\r\n"
                                         "0\r\n"
                                         "1E-07\r\n"
                                         "#TRUE#\r\n"
                                         "#FALSE#\r\n"));
}

TEST(ListFileWriter, TextsStaySingleByteAndQuotesCannotBreakThem)
{
    ListFileWriter writer;
    // A double quote inside the text is written as a single quote, so it cannot close the quoted
    // item early; é is kept as one byte.
    writer.WriteText(QStringLiteral("Caf\u00e9 \"live\""));
    // A character that has no single-byte form is written as '?'.
    writer.WriteText(QStringLiteral("\u266f sharp"));
    EXPECT_EQ(writer.Bytes(), QByteArray("\"Caf\xe9 'live'\"\r\n\"? sharp\"\r\n"));
    // Reading the bytes back gives the single quote, so the replacement is not undone on the way
    // in.
    ListFileReader reader(writer.Bytes());
    QString text;
    ASSERT_TRUE(reader.ReadText(text));
    EXPECT_EQ(text, QStringLiteral("Caf\u00e9 'live'"));
}

TEST(ListFileFormat, EveryValueComesBackAsItWasWritten)
{
    const QString texts[] = {QStringLiteral("x"), QStringLiteral(" lead, and rhythm "), QString()};
    const int16_t shorts[] = {0, -1, -2, 32767, -32768};
    // -2147483647 - 1 spells the int32 minimum without the literal 2147483648, which does not fit
    // an int.
    const int32_t longs[] = {0, 768, -2000, 2147483647, -2147483647 - 1};
    const uint8_t bytes[] = {0, 64, 255};
    // Values such as 1/3, 1e-20 and 3e30 need every digit and the exponent form to come back
    // bit-for-bit equal, because EXPECT_EQ compares the floats exactly.
    const float singles[] = {0.0f,        0.5f,       -0.75f, 0.3839951f,
                             1.0f / 3.0f, 1234.5678f, 1e-20f, 3e30f};

    ListFileWriter writer;
    for (const QString& t : texts)
        writer.WriteText(t);
    for (int16_t v : shorts)
        writer.WriteNumber(v);
    for (int32_t v : longs)
        writer.WriteNumber(v);
    for (uint8_t v : bytes)
        writer.WriteNumber(v);
    for (float v : singles)
        writer.WriteSingle(v);
    writer.WriteFlag(true);
    writer.WriteFlag(false);

    ListFileReader reader(writer.Bytes());
    for (const QString& t : texts) {
        // The targets start at "unread" or 99, so a read that reports success without storing
        // anything is caught.
        QString value = QStringLiteral("unread");
        ASSERT_TRUE(reader.ReadText(value));
        EXPECT_EQ(value, t);
    }
    for (int16_t v : shorts) {
        int16_t value = 99;
        ASSERT_TRUE(reader.ReadInt16(value));
        EXPECT_EQ(value, v);
    }
    for (int32_t v : longs) {
        int32_t value = 99;
        ASSERT_TRUE(reader.ReadInt32(value));
        EXPECT_EQ(value, v);
    }
    for (uint8_t v : bytes) {
        uint8_t value = 99;
        ASSERT_TRUE(reader.ReadByte(value));
        EXPECT_EQ(value, v);
    }
    for (float v : singles) {
        float value = 99;
        ASSERT_TRUE(reader.ReadSingle(value));
        EXPECT_EQ(value, v);
    }
    int16_t flag = 0;
    ASSERT_TRUE(reader.ReadFlag(flag));
    // A true flag reads as -1 and a false one as 0, held in an int16.
    EXPECT_EQ(flag, -1);
    ASSERT_TRUE(reader.ReadFlag(flag));
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.Failed());
}

TEST(ListFileReader, TakesItemsAsOtherWritersLeaveThem)
{
    // Several items on a line, blanks around them, a comma inside quotes, text
    // after a closing quote, the three kinds of line end, fractions with and
    // without their zero, exponents, flags and empty items.
    ListFileReader reader(QByteArray(" \"a, b\" junk , 0.5,.5, -.5 ,-0.5\n"
                                     "1.5E+2\r2.5,3.5,-2.5\r\n"
                                     "#TRUE#,#FALSE#,,7\n"
                                     "plain words , \"\"\n"));
    QString text;
    ASSERT_TRUE(reader.ReadText(text));
    EXPECT_EQ(text, QStringLiteral("a, b"));
    // The quoted item keeps its comma and loses the "junk" after its closing quote. The five
    // singles come from "0.5", ".5", "-.5", "-0.5" and "1.5E+2" (150), and a lone CR ends that
    // last line.
    for (float expected : {0.5f, 0.5f, -0.5f, -0.5f, 150.0f}) {
        float value = 0;
        ASSERT_TRUE(reader.ReadSingle(value));
        EXPECT_EQ(value, expected);
    }
    // Whole numbers from fractions round to the nearest, halves to even.
    for (int16_t expected : {int16_t(2), int16_t(4), int16_t(-2)}) {
        int16_t value = 0;
        // 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2; the second of these follows a CR LF line
        // end.
        ASSERT_TRUE(reader.ReadInt16(value));
        EXPECT_EQ(value, expected);
    }
    // #TRUE# gives -1, #FALSE# gives 0, the empty item between two commas gives 0, and 7 follows.
    for (int16_t expected : {int16_t(-1), int16_t(0), int16_t(0), int16_t(7)}) {
        int16_t value = 99;
        ASSERT_TRUE(reader.ReadInt16(value));
        EXPECT_EQ(value, expected);
    }
    // Unquoted text runs up to the comma and loses its trailing blanks.
    ASSERT_TRUE(reader.ReadText(text));
    EXPECT_EQ(text, QStringLiteral("plain words"));
    ASSERT_TRUE(reader.ReadText(text));
    EXPECT_EQ(text, QString());
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ListFileReader, TheFirstFailureIsKeptAndEveryLaterReadFails)
{
    // The cases are quoted text where a number is wanted, letters after digits, a lone point, an
    // exponent with no digits, one past the int16 maximum, and no data at all.
    const struct {
        const char* bytes;
        int error;
    } cases[] = {
        {"\"twelve\"\r\n1\r\n", FileError::TypeMismatch},
        {"12abc\r\n1\r\n", FileError::TypeMismatch},
        {".\r\n1\r\n", FileError::TypeMismatch},
        {"1E\r\n1\r\n", FileError::TypeMismatch},
        {"32768\r\n1\r\n", FileError::Overflow},
        {"", FileError::InputPastEnd},
    };
    for (const auto& c : cases) {
        ListFileReader reader{QByteArray(c.bytes)};
        int16_t value = 42;
        EXPECT_FALSE(reader.ReadInt16(value)) << c.bytes;
        // A failed read leaves the caller's variable untouched.
        EXPECT_EQ(value, 42) << c.bytes;
        EXPECT_EQ(reader.Error().Number, c.error) << c.bytes;
        EXPECT_FALSE(reader.Error().Description.isEmpty());
        // The value after the bad one is there, but the file counts as closed.
        QString text;
        // The next line "1" would have read as text, but once an error is set every read returns
        // false, the first error stays, and AtEnd reports true.
        EXPECT_FALSE(reader.ReadText(text)) << c.bytes;
        EXPECT_EQ(reader.Error().Number, c.error) << c.bytes;
        EXPECT_TRUE(reader.AtEnd());
    }
    // Each type's range, checked after rounding: -32768.5 goes to -32768 and fits.
    ListFileReader edge(QByteArray("-32768.5\r\n32767.5\r\n"));
    int16_t value = 0;
    EXPECT_TRUE(edge.ReadInt16(value));
    EXPECT_EQ(value, -32768);
    EXPECT_FALSE(edge.ReadInt16(value));
    EXPECT_EQ(edge.Error().Number, FileError::Overflow);
    // 256 is one past the byte range of 0 to 255.
    ListFileReader reader(QByteArray("256\r\n"));
    uint8_t byte = 1;
    EXPECT_FALSE(reader.ReadByte(byte));
    EXPECT_EQ(reader.Error().Number, FileError::Overflow);
    ListFileReader wide(QByteArray("2147483648\r\n"));
    int32_t number = 1;
    EXPECT_FALSE(wide.ReadInt32(number));
    EXPECT_EQ(wide.Error().Number, FileError::Overflow);
    // A caller's own objection closes the file the same way.
    ListFileReader objected(QByteArray("1\r\n2\r\n"));
    // Fail records a caller's error; later reads return false and keep the caller's description.
    objected.Fail(FileError::Overflow, QStringLiteral("too many"));
    EXPECT_FALSE(objected.ReadInt32(number));
    EXPECT_EQ(objected.Error().Description, QStringLiteral("too many"));
}

TEST(ListFileFiles, CommitReplacesTheFileWholeOrNotAtAll)
{
    test::TempDir dir;
    const QString path = dir.Path(QStringLiteral("Sequences/song.fgs"));
    ListFileWriter first;
    first.WriteText(QStringLiteral("first"));
    FileError error;
    ASSERT_TRUE(first.Commit(path, &error)) << error.Description.toStdString();
    // On success Commit leaves the error's number at 0.
    EXPECT_EQ(error.Number, 0);

    ListFileReader reader;
    ASSERT_TRUE(reader.Open(path));
    QString text;
    ASSERT_TRUE(reader.ReadText(text));
    EXPECT_EQ(text, QStringLiteral("first"));

    // A path that cannot be written (its folder is a file) leaves an error and no change.
    dir.Write(QStringLiteral("blocker"), "not a folder");
    ListFileWriter second;
    second.WriteNumber(2);
    // The folder of this path is a plain file, so Commit cannot write it.
    EXPECT_FALSE(second.Commit(dir.Path(QStringLiteral("blocker/song.fgs")), &error));
    EXPECT_EQ(error.Number, FileError::FileAccess);
    // The description names the path, so a message shown to the user can point at it.
    EXPECT_TRUE(error.Description.contains(QStringLiteral("blocker")));

    ListFileReader missing;
    EXPECT_FALSE(missing.Open(dir.Path(QStringLiteral("none.fgs"))));
    // A missing file sets FileNotFound, and later reads fail as they do after any other error.
    EXPECT_EQ(missing.Error().Number, FileError::FileNotFound);
    EXPECT_FALSE(missing.ReadText(text));
}
