#pragma once

#include "core/sequence/CatalogueHost.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "support/TestContext.h"
#include "util/ProfileFile.h"

#include <QDir>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace fingrove {

inline void PrintTo(const SequenceStrumItem& item, std::ostream* os)
{
    *os << '{' << item.Title.toStdString() << ", " << item.Data << '}';
}

inline void PrintTo(const SequenceCell& cell, std::ostream* os)
{
    *os << "{chord " << cell.ChordNumber << ", strum " << cell.StrumChoice << ", limit "
        << cell.Limit << '}';
}

} // namespace fingrove

namespace fingrove::test {

// A run with strum files of its own in the user's Picks folder: two standard
// strums, the first of 5 entries (so the sequence's strums start at entry 5
// of the table), and a custom file of three. The start-up strum is loaded.
class SequenceStrumFiles : public ::testing::Test {
protected:
    SequenceStrumFiles()
    {
        EXPECT_TRUE(QDir().mkpath(run.user.Path(QStringLiteral("Picks"))));
        EXPECT_TRUE(
            WriteTextFileAtomically(run.user.Path(QStringLiteral("Picks/STRUM.INI")),
                                    QStringLiteral("[Init]\nNumber=2\n"
                                                   "[0]\nTitle=Four down\nIndent=1\n"
                                                   "Attack=128\nStrings=5\nRiffs=1\n"
                                                   "RiffStrings1=4\nS0=1,2,3,4,\n"
                                                   "V0=100,100,100,100,\n"
                                                   "D0=0   ,10  ,10  ,10  ,\nD4=768\n"
                                                   "[1]\nTitle=Two halves\nIndent=1\n"
                                                   "Attack=128\nStrings=6\nRiffs=2\n"
                                                   "RiffStrings1=2\nS0=6,1,\n"
                                                   "V0=110,90 ,\nD0=0   ,192 ,\nD2=384\n"
                                                   "RiffStrings2=2\nS3=5,2,\n"
                                                   "V3=100,80 ,\nD3=0   ,192 ,\nD5=384\n")));
        EXPECT_TRUE(WriteTextFileAtomically(
            run.user.Path(QStringLiteral("Picks/Mine.stm")),
            QStringLiteral("[0]\nTitle=Arpeggio\nIndent=1\nAttack=128\nStrings=7\nRiffs=1\n"
                           "RiffStrings1=6\nS0=6,4,3,2,3,4,\nV0=120,90 ,90 ,90 ,90 ,90 ,\n"
                           "D0=0   ,48  ,48  ,48  ,48  ,48  ,\nD6=768\n"
                           "[1]\nTitle=Bass and chord\nIndent=1\nAttack=128\nStrings=7\n"
                           "Riffs=2\nRiffStrings1=3\nS0=6,3,2,\nV0=120,80 ,80 ,\n"
                           "D0=0   ,96  ,8   ,\nD3=384\nRiffStrings2=2\nS4=5,1,\n"
                           "V4=110,70 ,\nD4=0   ,96  ,\nD6=384\n"
                           "[2]\nTitle=Long\nIndent=2\nAttack=128\nStrings=11\nRiffs=1\n"
                           "RiffStrings1=10\nS0=1,2,3,4,5,6,5,4,3,2,\n"
                           "V0=90 ,90 ,90 ,90 ,90 ,90 ,90 ,90 ,90 ,90 ,\n"
                           "D0=0   ,24  ,24  ,24  ,24  ,24  ,24  ,24  ,24  ,24  ,\n"
                           "D10=768\n"
                           "[Init]\nNumber = 3\n")));
        c.Strums().CustomStrumFile = QStringLiteral("\\Mine.stm");
        c.Strums().Init();
        host.SelectStrum(0);
    }

    // The sequencer starts: the strum list shows the SONG.INI strums and the
    // sequence strum list is filled.
    void StartSequencer()
    {
        c.Sequence().Active = -1;
        host.Sequencer = true;
        c.Strums().Init();
        c.Picks().FillList();
    }

    // The strum at `position` chosen in the strum setup panel and confirmed
    // with its OK, whose Finish reloads it and rebuilds the strum list.
    void ChooseWithOk(int position)
    {
        host.SelectStrum(position);
        c.Picks().SaveStrum = true;
        host.SelectStrum(position);
        c.Strums().Init();
    }

    // Position of custom strum k in the strum list as it stands.
    int Custom(int k) { return c.Strums().StandardStrumCount + c.Strums().SongStrumCount + k; }

    // Table entries pointer .. pointer + limit.
    std::vector<PickEntry> Entries(int pointer, int limit)
    {
        const std::vector<PickEntry>& table = c.Picks().Table();
        const auto from = static_cast<size_t>(pointer);
        const auto to = std::min(table.size(), from + static_cast<size_t>(limit) + 1);
        return from < to ? std::vector<PickEntry>(table.begin() + static_cast<std::ptrdiff_t>(from),
                                                  table.begin() + static_cast<std::ptrdiff_t>(to))
                         : std::vector<PickEntry>{};
    }

    // Cell `cell` of the sequence with this strum.
    void SetCell(int cell, int strumChoice, int limit)
    {
        SequenceClass& sequence = c.Sequence();
        sequence.SetPointer(cell);
        sequence.SetStrumChoice(strumChoice);
        sequence.SetLimit(limit);
        sequence.Last = std::max<int16_t>(sequence.Last, static_cast<int16_t>(cell));
        sequence.SetPointer(0);
    }

    TestContext run;
    RunContext& c = run.context;
    CatalogueHost host{run.context};
};

} // namespace fingrove::test
