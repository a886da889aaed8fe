#include "core/strums/StrumTestSupport.h"
#include "strums/StrumListClass.h"
#include "strums/StrumReader.h"
#include "support/TempDir.h"
#include "util/ProgramFolder.h"

#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// Checks that every strum of a file is one the player can take as it is.
void ExpectPlayable(const QString& path, const std::vector<StrumListItem>& items, int first,
                    int count)
{
    for (int k = 0; k < count; ++k) {
        const StrumListItem& item = items[static_cast<size_t>(first + k)];
        SCOPED_TRACE(item.Title.toStdString());
        EXPECT_FALSE(item.Title.isEmpty());
        EXPECT_GT(item.Attack, 0);
        const StrumReadResult read = ReadStrum(path, k, item.Attack);
        ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
        const StrumPicks& picks = read.Picks;
        EXPECT_EQ(static_cast<int>(picks.Entries.size()), picks.Strings);

        int riff = 0;
        int riffStart = 0;
        long pickSum = 0;
        for (const PickEntry& entry : picks.Entries) {
            if (entry.IsInterval()) {
                const int length = picks.BarInterval[static_cast<size_t>(riff)] - riffStart;
                // The riff's picks end before the next riff starts.
                EXPECT_LT(pickSum, length) << "riff " << riff + 1;
                EXPECT_EQ(-entry.Delay, length - pickSum) << "riff " << riff + 1;
                riffStart = picks.BarInterval[static_cast<size_t>(riff)];
                pickSum = 0;
                ++riff;
                continue;
            }
            EXPECT_GE(entry.Strings, 1);
            EXPECT_LE(entry.Strings, 6);
            EXPECT_GE(entry.Volume, 0);
            EXPECT_LE(entry.Volume, 127);
            pickSum += entry.Delay;
        }
        EXPECT_EQ(riff, picks.Riffs());
        ASSERT_GT(picks.Riffs(), 0);
        // A strum lasts whole beats, so that a sequence keeps time.
        EXPECT_EQ(picks.BarInterval.back() % 192, 0) << picks.BarInterval.back();
    }
}

} // namespace

TEST(ShippedStrums, EveryStandardStrumIsPlayable)
{
    test::TempDir user;
    const ProgramFolder folder(QStringLiteral(FINGROVE_BUILD_DATA), user.Path());
    StrumListClass list(folder);
    list.CustomStrumFile = QStringLiteral("\\none.stm");
    list.Init();
    ASSERT_GE(list.StandardStrumCount, 20);
    EXPECT_EQ(list.Items()[0].Indent, 1);
    ExpectPlayable(list.DecideFile(0).Path, list.Items(), 0, list.StandardStrumCount);
}

TEST(ShippedStrums, TheFirstStrumIsOneWholeBarDownStrum)
{
    test::TempDir user;
    const ProgramFolder folder(QStringLiteral(FINGROVE_BUILD_DATA), user.Path());
    // Sequence files are rebuilt on the knowledge that it takes entries 0..6.
    const StrumReadResult read = ReadStrum(folder.ReadPath(StrumListClass::StandardFile), 0, 128);
    ASSERT_TRUE(read.Ok());
    ASSERT_EQ(read.Picks.Entries.size(), 7u);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(read.Picks.Entries[static_cast<size_t>(k)].Strings, k + 1);
    EXPECT_TRUE(read.Picks.Entries[6].IsInterval());
    EXPECT_EQ(read.Picks.BarInterval, std::vector<int>{768});
}

TEST(ShippedStrums, TheCustomTemplateIsPlayable)
{
    test::TempDir user;
    const ProgramFolder folder(QStringLiteral(FINGROVE_BUILD_DATA), user.Path());
    StrumListClass list(folder);
    const QString path = folder.ReadPath(StrumListClass::TemplateFile);
    int count = 0;
    list.AddStrumFile(path, count);
    ASSERT_GE(count, 1);
    EXPECT_EQ(list.Items()[0].Indent, 1);
    ExpectPlayable(path, list.Items(), 0, count);
}
