/*
 * Tests ProfileText and ProfileFile. ProfileText holds the text of an INI-style file and looks
 * values up by section and key, ignoring case and surrounding blanks. When it sets a value it
 * rewrites only the line concerned or adds one. ProfileFile applies the same reads and writes to a
 * file on disk and keeps the file's line endings.
 */
#include "util/ProfileFile.h"
#include "support/TempDir.h"
#include "util/ProfileText.h"

#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// The sample has CR LF line ends, a comment line, a blank line, trailing spaces after "NumMajor=2"
// and a key padded on both sides, so the tests can see what trimming and rewriting keep.
const QString Catalogue = QStringLiteral("; catalogue\r\n"
                                         "[Total Chords]\r\n"
                                         "Total = 3\r\n"
                                         "NumMajor=2   \r\n"
                                         "\r\n"
                                         "[Chord Types]\r\n"
                                         "0=Major, maj, 145, 16, 1\r\n"
                                         "  Key With Spaces  =  padded value  \r\n");

struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

} // namespace

TEST(ProfileText, ReadsValuesWithoutRegardToCaseOrSpaces)
{
    const ProfileText text(Catalogue);
    const ReadCase cases[] = {
        {"Total Chords", "Total", "3"},
        {"total chords", "TOTAL", "3"},
        {"Total Chords", "NumMajor", "2"},
        {"Chord Types", "0", "Major, maj, 145, 16, 1"},
        {"chord types", "key with spaces", "padded value"},
        {"Total Chords", "Missing", "fallback"},
        {"No Section", "Total", "fallback"},
        // A key of another section is not found.
        {"Total Chords", "0", "fallback"},
    };
    for (const ReadCase& c : cases) {
        // Value returns its third argument when either the section or the key is absent.
        EXPECT_EQ(text.Value(QString::fromLatin1(c.section), QString::fromLatin1(c.key),
                             QStringLiteral("fallback")),
                  QString::fromLatin1(c.expected))
            << c.section << "/" << c.key;
    }
}

TEST(ProfileText, ReadsLfFilesAndCutsLongValuesAt254Characters)
{
    const QString longValue(300, u'x');
    // Files with LF-only line ends are read too; the long value holds 300 characters.
    const ProfileText text(QStringLiteral("[S]\nA=1\nLong=") + longValue + u'\n');
    EXPECT_EQ(text.Value(QStringLiteral("s"), QStringLiteral("a"), QString()), QStringLiteral("1"));
    EXPECT_EQ(text.Value(QStringLiteral("S"), QStringLiteral("Long"), QString()).size(), 254);
}

TEST(ProfileText, WritingOneValueKeepsEveryOtherLine)
{
    ProfileText text(Catalogue);
    // The existing line is found by names that ignore case and is rewritten with the key as
    // spelled in this call; its trailing spaces go, and every other byte stays.
    text.SetValue(QStringLiteral("TOTAL CHORDS"), QStringLiteral("numMAJOR"), QStringLiteral("7"));
    QString expected = Catalogue;
    expected.replace(QStringLiteral("NumMajor=2   "), QStringLiteral("numMAJOR=7"));
    EXPECT_EQ(text.Text(), expected);
}

TEST(ProfileText, AddsMissingKeysAtTheEndOfTheirSectionAndMissingSectionsAtTheEnd)
{
    ProfileText text(Catalogue);
    text.SetValue(QStringLiteral("Total Chords"), QStringLiteral("NumMinor"), QStringLiteral("9"));
    text.SetValue(QStringLiteral("Scales"), QStringLiteral("Total"), QStringLiteral("0"));
    const QString written = text.Text();
    // A new key goes after the last key line of its section, before the blank line that ends the
    // section.
    EXPECT_TRUE(
        written.contains(QStringLiteral("NumMajor=2   \r\nNumMinor=9\r\n\r\n[Chord Types]")))
        << written.toStdString();
    // A missing section is added at the end after a blank line, with the same CR LF line ends as
    // the rest of the text.
    EXPECT_TRUE(written.endsWith(QStringLiteral("padded value  \r\n\r\n[Scales]\r\nTotal=0\r\n")))
        << written.toStdString();
    // What was written reads back.
    const ProfileText reread(written);
    EXPECT_EQ(reread.Value(QStringLiteral("scales"), QStringLiteral("total"), QString()),
              QStringLiteral("0"));
}

TEST(ProfileFile, CreatesTheFileAndKeepsItsLineEndings)
{
    test::TempDir dir;
    // A file that does not exist yet reads as defaults, and Write makes the file along with its
    // "sub" folder.
    const ProfileFile fresh(dir.Path(QStringLiteral("sub/NEW.INI")));
    EXPECT_EQ(fresh.Read(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("d")),
              QStringLiteral("d"));
    ASSERT_TRUE(fresh.Write(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1")));
    // A new file gets CR LF line ends.
    EXPECT_EQ(dir.Read(QStringLiteral("sub/NEW.INI")), QByteArray("[A]\r\nB=1\r\n"));

    const QString lf = dir.Write(QStringLiteral("lf.ini"), "[A]\nB=1\n");
    // "a" matches the section [A], and the added line takes the file's own LF ending.
    ASSERT_TRUE(
        ProfileFile(lf).Write(QStringLiteral("a"), QStringLiteral("C"), QStringLiteral("2")));
    EXPECT_EQ(dir.Read(QStringLiteral("lf.ini")), QByteArray("[A]\nB=1\nC=2\n"));
}

TEST(ProfileFile, ReportsAFileThatCannotBeWritten)
{
    test::TempDir dir;
    // A folder stands where the file should be.
    ASSERT_TRUE(QDir().mkpath(dir.Path(QStringLiteral("taken.ini"))));
    // A folder stands at the file's path, so Write returns false.
    EXPECT_FALSE(ProfileFile(dir.Path(QStringLiteral("taken.ini")))
                     .Write(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1")));
}
