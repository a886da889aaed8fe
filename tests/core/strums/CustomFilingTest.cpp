/*
 * Tests that a custom strum list built from sections of the shipped strum file saves to a file
 * whose headers, titles and attacks read back, and whose strums play as the originals did. They
 * also check that a failed save leaves the target as it was. The fixture gives each test a
 * temporary folder for the backup and target paths, and Shipped turns a section of the shipped
 * file into a list item.
 */
#include "strums/CustomFiling.h"
#include "strums/StrumReader.h"
#include "support/TempDir.h"
#include "util/ProfileFile.h"

#include "StrumTestSupport.h"

#include <gtest/gtest.h>

using namespace fingrove;

namespace {

const QString ShippedStrums = QStringLiteral(FINGROVE_SOURCE_DIR "/data/Picks/STRUM.INI");

class CustomFilingRun : public ::testing::Test {
protected:
    // The title is whatever the section's Title key holds, or empty when it is missing, and the
    // item points back at the shipped file and that section.
    CustomListItem Shipped(int section, int attack)
    {
        ProfileFile file(ShippedStrums);
        return {file.Read(QString::number(section), QStringLiteral("Title"), QString()), section,
                ShippedStrums, attack};
    }
    test::TempDir dir;
    QString backup = dir.Path(QStringLiteral("NEWSTRUM.BAK"));
    QString target = dir.Path(QStringLiteral("mine.stm"));
};

} // namespace

TEST_F(CustomFilingRun, SavedStrumsReadBackWithTheirPicksTitlesAndAttacks)
{
    CustomFiling filing(QStringLiteral("\\Custom.stm"));
    filing.Add(Shipped(0, 128));
    filing.Add(Shipped(3, 256));
    filing.Delete(5); // out of range: nothing
    ASSERT_EQ(filing.Items().size(), 2u);
    const QString copy = dir.Path(QStringLiteral("copy.stm"));
    // An empty string means the save succeeded, and the second path gets the same text as the
    // target.
    EXPECT_EQ(filing.Save(backup, {target, copy}), QString());

    const ProfileFile saved(target);
    EXPECT_EQ(saved.Read(QStringLiteral("Init"), QStringLiteral("Number"), QString()),
              QStringLiteral("2"));
    EXPECT_EQ(saved.Read(QStringLiteral("0"), QStringLiteral("Indent"), QString()),
              QStringLiteral("1"));
    EXPECT_EQ(saved.Read(QStringLiteral("1"), QStringLiteral("Indent"), QString()),
              QStringLiteral("2"));
    // The saved title is compared against the trimmed one, so padding in the shipped title does
    // not count.
    EXPECT_EQ(saved.Read(QStringLiteral("1"), QStringLiteral("Title"), QString()),
              filing.Items()[1].Title.trimmed());
    EXPECT_EQ(saved.Read(QStringLiteral("1"), QStringLiteral("Attack"), QString()),
              QStringLiteral("256"));
    // Each strum plays as it did from its own file, at any attack.
    for (int i = 0; i < 2; ++i) {
        const CustomListItem& item = filing.Items()[static_cast<size_t>(i)];
        for (int attack : {128, 96}) {
            // The original is read from its section in the shipped file, and the saved one by its
            // index in the new file.
            const StrumReadResult before = ReadStrum(ShippedStrums, item.Section, attack);
            const StrumReadResult after = ReadStrum(target, i, attack);
            ASSERT_TRUE(after.Ok()) << after.Problem.toStdString();
            EXPECT_EQ(after.Picks.Entries, before.Picks.Entries) << "strum " << i;
        }
    }
    EXPECT_EQ(ReadTextFile(copy), ReadTextFile(target));
    // The backup path also ends up holding the new text.
    EXPECT_EQ(ReadTextFile(backup), ReadTextFile(target));
}

TEST_F(CustomFilingRun, AFailedWriteLeavesTheOldFileAsItWasAndSaysSo)
{
    const QString old = QStringLiteral("[0]\nTitle=Old strum\n[Init]\nNumber = 1\n");
    ASSERT_TRUE(WriteTextFileAtomically(target, old));
    // A full disk: nothing of the new text reaches the file.
    CustomFiling filing(QStringLiteral("\\Custom.stm"),
                        [](const QString&, const QString&) { return false; });
    filing.Add(Shipped(1, 128));
    const QString problem = filing.Save(backup, {target});
    // The message names the file that could not be written.
    EXPECT_TRUE(problem.contains(target)) << problem.toStdString();
    EXPECT_EQ(ReadTextFile(target), old);

    // A strum that cannot be read stops the save before the file is touched.
    CustomFiling broken(QStringLiteral("\\Custom.stm"));
    // Section 0 of a file that does not exist, so reading the strum fails.
    broken.Add({QStringLiteral("Gone"), 0, dir.Path(QStringLiteral("missing.stm")), 128});
    EXPECT_FALSE(broken.Save(backup, {target}).isEmpty());
    EXPECT_EQ(ReadTextFile(target), old);
}

TEST(CustomListItem, LaysOutTitleSectionAndPath)
{
    const CustomListItem item{QStringLiteral("Folk"), 12, QStringLiteral("/p/Custom.stm"), 100};
    const QString text = item.Text();
    // Text lays out the title in 49 columns, the section left-aligned in the next 6, then the
    // path: "Folk" and its padding, then "12    ", then "/p/Custom.stm".
    EXPECT_EQ(text.left(49).trimmed(), QStringLiteral("Folk"));
    EXPECT_EQ(text.mid(49, 6), QStringLiteral("12    "));
    EXPECT_EQ(text.mid(55), QStringLiteral("/p/Custom.stm"));
    const CustomListItem longTitle{QString(60, u'x'), 1, QStringLiteral("/a"), 128};
    // A 60-character title is cut to 49 columns, so the text is 49 + 6 + the two characters of
    // "/a".
    EXPECT_EQ(longTitle.Text().size(), 49 + 6 + 2);
}
