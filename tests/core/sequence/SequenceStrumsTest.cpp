#include "core/sequence/SequenceStrumFiles.h"
#include "core/strums/StrumTestSupport.h"
#include "strums/StrumReader.h"

#include <QFileInfo>

using namespace fingrove;

namespace {

using Files = test::SequenceStrumFiles;

} // namespace

// Strums chosen with OK in the sequencer go into SONG.INI, section by section
// in the order they joined, and into the sequence strum list; each is
// renumbered to the place SONG.INI gives it in the rebuilt strum list.
TEST_F(Files, StrumsChosenInTheSequencerAreWrittenToSongIniAndTakeItsPlaces)
{
    StartSequencer();
    ASSERT_EQ(c.Picks().SequenceStrums().Items(),
              (std::vector<SequenceStrumItem>{{QStringLiteral("Four down"), 0}}));
    const QString song = c.Picks().SongFilePath();

    // Only tried out, at half the attack: nothing is written.
    host.SelectStrum(Custom(1), 64);
    EXPECT_FALSE(QFileInfo::exists(song));
    EXPECT_EQ(c.Picks().SequenceStrums().Count(), 1);

    ChooseWithOk(Custom(1));
    ASSERT_EQ(c.Strums().SongStrumCount, 1);
    // Chosen without trying it first: SONG.INI waits for its picks.
    c.Picks().SaveStrum = true;
    host.SelectStrum(Custom(0));
    c.Strums().Init();

    const auto& strumSlots = c.Picks().Slots();
    ASSERT_EQ(strumSlots.size(), 3u);
    EXPECT_EQ(strumSlots[1].StrumType, 2);
    EXPECT_EQ(strumSlots[1].Pointer, 5);
    EXPECT_EQ(strumSlots[2].StrumType, 3);
    EXPECT_EQ(strumSlots[2].Pointer, 12);
    EXPECT_TRUE(strumSlots[1].Used && strumSlots[2].Used);
    EXPECT_EQ(c.Picks().SequenceStrums().Items(),
              (std::vector<SequenceStrumItem>{{QStringLiteral("Four down"), 0},
                                              {QStringLiteral("Bass and chord"), 2},
                                              {QStringLiteral("Arpeggio"), 3}}));
    EXPECT_EQ(host.Changes, 3);

    // The file: one section a strum, with its title and attack, holding the
    // picks the table holds.
    const ProfileFile file(song);
    EXPECT_EQ(file.Read(QStringLiteral("Init"), QStringLiteral("Number"), {}), QStringLiteral("2"));
    EXPECT_EQ(file.Read(QStringLiteral("0"), QStringLiteral("Title"), {}),
              QStringLiteral("Bass and chord"));
    EXPECT_EQ(file.Read(QStringLiteral("0"), QStringLiteral("Attack"), {}), QStringLiteral("64"));
    EXPECT_EQ(file.Read(QStringLiteral("1"), QStringLiteral("Title"), {}),
              QStringLiteral("Arpeggio"));
    EXPECT_EQ(file.Read(QStringLiteral("1"), QStringLiteral("Attack"), {}), QStringLiteral("128"));
    const StrumReadResult first = ReadStrum(song, 0, 64);
    const StrumReadResult second = ReadStrum(song, 1, 128);
    ASSERT_TRUE(first.Ok() && second.Ok())
        << first.Problem.toStdString() << second.Problem.toStdString();
    EXPECT_EQ(first.Picks.Entries, Entries(5, 6));
    EXPECT_EQ(second.Picks.Entries, Entries(12, 6));

    // The rebuilt strum list shows them after the standard strums, and
    // choosing one there plays it from its slot.
    ASSERT_EQ(c.Strums().SongStrumCount, 2);
    EXPECT_EQ(c.Strums().Items()[2].Title, QStringLiteral("Bass and chord"));
    EXPECT_EQ(c.Strums().Items()[2].Attack, 64);
    EXPECT_EQ(c.Strums().Items()[3].Title, QStringLiteral("Arpeggio"));
    host.SelectStrum(2);
    EXPECT_EQ(c.Picks().CurrentPointer, 5);
    EXPECT_EQ(strumSlots.size(), 3u);

    c.Picks().DeleteSongINI();
    EXPECT_FALSE(QFileInfo::exists(song));
    c.Picks().DeleteSongINI(); // nothing to delete is no error
}

// The sequence strum list holds the used strumSlots, in slot order, with the title
// each strum had when it was placed, even once the strum list has changed.
TEST_F(Files, FillListTakesTheUsedSlotsWithTheirTitles)
{
    StartSequencer();
    ChooseWithOk(Custom(2));
    host.SelectStrum(1); // tried out only
    // Out of the sequencer the strum list no longer shows SONG.INI.
    c.Sequence().Active = 0;
    c.Strums().Init();
    ASSERT_EQ(c.Strums().Items()[2].Title, QStringLiteral("Arpeggio"));

    c.Picks().FillList();
    EXPECT_EQ(c.Picks().SequenceStrums().Items(),
              (std::vector<SequenceStrumItem>{{QStringLiteral("Four down"), 0},
                                              {QStringLiteral("Long"), 2}}));
}
