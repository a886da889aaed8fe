#include "core/sequence/SequenceStrumFiles.h"
#include "core/strums/StrumTestSupport.h"
#include "sequence/SequenceFile.h"
#include "sequence/SequenceFileData.h"
#include "sequence/StrumLoading.h"
#include "util/ListFileReader.h"
#include "util/ListFileWriter.h"

#include <QFileInfo>

using namespace fingrove;

namespace {

// The sequence of these tests: slot 0 holds the first standard strum (0..4),
// slot 1 "Bass and chord" at half attack (5..11), slot 2 "Arpeggio" (12..18),
// which no cell uses, and slot 3 "Long" only tried out (19..29). Cell 1 plays
// slot 1, cell 2 slot 0, cell 3 is blank on slot 1's strum and cell 4 names an
// entry where no strum starts.
class PickBlock : public test::SequenceStrumFiles {
protected:
    PickBlock()
    {
        StartSequencer();
        host.SelectStrum(Custom(1), 64);
        ChooseWithOk(Custom(1));
        ChooseWithOk(Custom(0));
        host.SelectStrum(Custom(2));
        SetCell(1, 5, 6);
        SetCell(2, 0, 4);
        SetCell(3, 5, 0);
        SetCell(4, 40, 6);
        host.Tempo = 150;
    }

    // Loads the pick block of `data` as a sequence file's, its cells first.
    int Load(const SequenceFileData& data, PickSequenceClass::FileRevision revision = {})
    {
        c.Run.SequenceLoading = -1;
        c.Sequence().TakeCells(data.Cells);
        const int shown = RestoreSongStrums(c, c.Run, c.Picks().TakeFileBlock(data, revision));
        c.Run.SequenceLoading = 0;
        return shown;
    }
};

} // namespace

// The block holds the table, the tempo slider and the strums that cells use:
// slot 0 always, then each slot a cell 1..Last names. The others are left out
// and no longer count as used; the file lays them out a value a line.
TEST_F(PickBlock, GatherTakesTheTableAndTheStrumsTheCellsUse)
{
    SequenceFileData data;
    c.Picks().GatherFileBlock(data);
    EXPECT_EQ(data.Tempo, 150);
    std::vector<PickEntry> entries;
    for (const SequenceFileData::Pick& pick : data.Picks)
        entries.push_back({pick.Strings, pick.Delay, static_cast<int16_t>(pick.Volume)});
    EXPECT_EQ(entries, Entries(0, 29));
    ListFileWriter writer;
    SequenceFile::WritePickBlock(data, u'h', writer);
    EXPECT_TRUE(writer.Bytes().startsWith("29\r\n150\r\n1\r\n0\r\n100\r\n2\r\n10\r\n100\r\n"));

    EXPECT_EQ(data.UsedStrums, (std::vector<SequenceFileData::UsedStrum>{
                                   {0, 0, -1, 128, QStringLiteral("Four down")},
                                   {2, 5, -1, 64, QStringLiteral("Bass and chord")}}));

    const auto& strumSlots = c.Picks().Slots();
    ASSERT_EQ(strumSlots.size(), 4u);
    EXPECT_TRUE(strumSlots[0].Used);
    EXPECT_TRUE(strumSlots[1].Used);
    EXPECT_FALSE(strumSlots[2].Used);
    EXPECT_FALSE(strumSlots[3].Used);
}

// Gathered, then taken into a fresh run: SONG.INI holds the strums the cells
// use, the table is rebuilt from the strum list, and every cell points at its
// strum's first entry in the new table, where the same picks are. The first
// standard strum here has 5 entries, so the new places are 5 and 10.
TEST_F(PickBlock, TakingRebuildsTheTableAndPointsEveryCellAtItsStrum)
{
    const std::vector<PickEntry> bass = Entries(5, 6);
    const std::vector<PickEntry> fourDown = Entries(0, 4);
    SequenceFileData data;
    data.Cells.clear();
    for (int i = 0; i <= c.Sequence().Last; ++i)
        data.Cells.push_back(c.Sequence().Cell(i));
    c.Picks().GatherFileBlock(data);

    c.Picks().DeleteSongINI();
    c.ResetChordObject();
    host.Tempo = 0;
    host.Selected.clear();
    // The strum list shows the last strum loaded, with no window asked to choose any.
    EXPECT_EQ(Load(data), 3);
    EXPECT_TRUE(host.Selected.empty());
    EXPECT_EQ(c.Run.StrumListIndex, 3);
    EXPECT_EQ(host.Tempo, 150);

    // Slot 0's strum is used by a cell, so SONG.INI gets a copy of it too.
    ASSERT_EQ(c.Strums().SongStrumCount, 2);
    EXPECT_EQ(c.Strums().Items()[2].Title, QStringLiteral("Four down"));
    EXPECT_EQ(c.Strums().Items()[3].Title, QStringLiteral("Bass and chord"));
    EXPECT_EQ(c.Strums().Items()[3].Attack, 64);

    const SequenceClass& sequence = c.Sequence();
    EXPECT_EQ(sequence.Cell(1), (SequenceCell{0, 10, 6}));
    EXPECT_EQ(sequence.Cell(2), (SequenceCell{0, 5, 4}));
    EXPECT_EQ(sequence.Cell(3), (SequenceCell{0, 10, 0}));
    // Its strum is lost: the cell plays the first one, all of it.
    EXPECT_EQ(sequence.Cell(4), (SequenceCell{0, 0, 4}));
    EXPECT_EQ(Entries(10, 6), bass);
    EXPECT_EQ(Entries(5, 4), fourDown);
    EXPECT_EQ(Entries(0, 4), fourDown);

    const auto& strumSlots = c.Picks().Slots();
    ASSERT_EQ(strumSlots.size(), 3u);
    EXPECT_EQ(c.Picks().SetListIndexFromPointer(10), 2);
    EXPECT_EQ(c.Picks().SequenceStrums().Items(),
              (std::vector<SequenceStrumItem>{{QStringLiteral("Four down"), 0},
                                              {QStringLiteral("Four down"), 2},
                                              {QStringLiteral("Bass and chord"), 3}}));
    EXPECT_FALSE(c.Picks().SaveStrum);
    EXPECT_FALSE(c.Picks().StrumChange);
    EXPECT_EQ(sequence.Start(), 0);
    EXPECT_EQ(sequence.Finish(), 0);
}

// Files without a version tag keep volumes as fractions and count delays at
// their own tempo, a fifth of the slider's; files before strum titles name
// their strums after their SONG.INI sections.
TEST_F(PickBlock, TakingConvertsTheOldestFiles)
{
    c.ResetChordObject();
    SetCell(1, 3, 2);
    SetCell(2, 0, 2);
    SequenceFileData data;
    data.Cells.clear();
    for (int i = 0; i <= c.Sequence().Last; ++i)
        data.Cells.push_back(c.Sequence().Cell(i));
    ListFileReader reader(QByteArrayLiteral("5\r\n32\r\n"
                                            "1,20,.5\r\n2,20,.25\r\n1,-100,0\r\n"
                                            "6,40,1\r\n5,0,.75\r\n1,-200,0\r\n"
                                            "2\r\n"
                                            "0,0,-1,128\r\n"
                                            "3,3,-1,96\r\n"));
    ASSERT_TRUE(SequenceFile::ReadPickBlock(reader, u'a', data))
        << reader.Error().Description.toStdString();
    Load(data, {.Oldest = true, .StrumTitles = false});
    EXPECT_EQ(host.Tempo, 160);

    ASSERT_EQ(c.Strums().SongStrumCount, 2);
    EXPECT_EQ(c.Strums().Items()[2].Title, QStringLiteral("Sequence 0"));
    EXPECT_EQ(c.Strums().Items()[3].Title, QStringLiteral("Sequence 1"));
    EXPECT_EQ(c.Strums().Items()[3].Attack, 96);
    EXPECT_EQ(c.Sequence().Cell(1), (SequenceCell{0, 8, 2}));
    EXPECT_EQ(c.Sequence().Cell(2), (SequenceCell{0, 5, 2}));
    using test::Pick;
    using test::Rest;
    // Volumes .5 and .25 of 127 are 63.5 and 31.75: halves go to even.
    EXPECT_EQ(Entries(5, 2), (std::vector<PickEntry>{Pick(1, 10, 64), Pick(2, 10, 32), Rest(50)}));
    EXPECT_EQ(Entries(8, 2), (std::vector<PickEntry>{Pick(6, 20, 127), Pick(5, 0, 95), Rest(100)}));
}
