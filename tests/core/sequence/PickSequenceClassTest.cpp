#include "sequence/PickSequenceClass.h"
#include "sequence/PickSequenceHost.h"
#include "sequence/SequenceClass.h"

#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// A strum list of 20 standard strums and more after them, each titled by
// its position; the sequencer runs when told.
struct ListHost : PickSequenceHost {
    bool SequencerActive() const override { return Sequencer; }
    int StandardStrumCount() const override { return 20; }
    QString StrumTitle(int position) const override
    {
        return QStringLiteral("Strum %1").arg(position);
    }
    int StrumAttack(int) const override { return 128; }
    int TempoSlider() const override { return 123; }
    void SetTempoSlider(int) override {}
    void SequenceStrumsChanged() override { ++Changes; }

    bool Sequencer = false;
    int Changes = 0;
};

class PickTable : public ::testing::Test {
protected:
    // Places the strum of list position `type` with `picks` + 1 entries and
    // writes them: picks on strings 1.., 10 units apart, then the interval.
    void Place(int type, int picks)
    {
        table.SetSequence(type, picks);
        for (int i = 0; i < picks; ++i) {
            table.SetStrings(i, 1 + i % 6);
            table.SetDelay(i, 10);
            table.SetVolume(i, 100 - i);
        }
        table.SetStrings(picks, 1);
        table.SetDelay(picks, -500);
    }

    SequenceClass sequence{QString(), {}, {}};
    PickSequenceClass table{sequence};
};

} // namespace

TEST_F(PickTable, TheFirstStrumTakesSlotZeroAndStrumsTriedOutShareOneMoreSlot)
{
    Place(0, 6);
    EXPECT_EQ(table.CurrentPointer, 0);
    EXPECT_EQ(table.PickLast, 6);
    ASSERT_EQ(table.Slots().size(), 1u);
    EXPECT_TRUE(table.Slots()[0].Used);
    EXPECT_FALSE(table.NewStrum(0));

    for (const auto& [type, picks] : {std::pair{3, 10}, {5, 8}, {7, 4}, {9, 12}, {11, 2}}) {
        Place(type, picks);
        ASSERT_EQ(table.Slots().size(), 2u) << type;
        EXPECT_EQ(table.CurrentPointer, 7) << type;
        EXPECT_EQ(table.PickLast, 7 + picks) << type;
        EXPECT_EQ(table.Slots()[1].StrumType, type);
        EXPECT_FALSE(table.Slots()[1].Used);
        EXPECT_TRUE(table.NewStrum(type));
    }
    // The first strum again: its own entries, untouched by the others.
    Place(0, 6);
    EXPECT_EQ(table.CurrentPointer, 0);
    EXPECT_EQ(table.Strings(5), 6);
    EXPECT_EQ(table.Delay(6), -500);
    EXPECT_EQ(table.Table()[6].Volume, 127);
}

TEST_F(PickTable, APlacedStrumBecomesTheStrumOfEveryCellInThePlayRange)
{
    ListHost host;
    table.SetHost(&host);
    Place(0, 6);
    table.FillList();
    host.Sequencer = true;
    sequence.SetPointer(4);
    sequence.Last = 4;
    sequence.SetStart(2);
    sequence.SetFinish(3);
    table.SaveStrum = true;
    Place(4, 9);
    // It joins the sequence as the first strum after slot 0's.
    ASSERT_EQ(table.SequenceStrums().Count(), 2);
    EXPECT_EQ(table.SequenceStrums().Items()[1],
              (SequenceStrumItem{QStringLiteral("Strum 4"), 20}));
    EXPECT_EQ(table.Slots()[1].StrumType, 20);
    EXPECT_TRUE(table.Slots()[1].Used);
    EXPECT_FALSE(table.SaveStrum);
    EXPECT_EQ(sequence.Pointer(), 2);
    for (int cell = 1; cell <= 4; ++cell) {
        const bool inRange = cell == 2 || cell == 3;
        EXPECT_EQ(sequence.Cell(cell).StrumChoice, inRange ? 7 : 0) << cell;
        EXPECT_EQ(sequence.Cell(cell).Limit, inRange ? 9 : 0) << cell;
    }
    EXPECT_EQ(table.SetListIndexFromPointer(7), 1);
    EXPECT_EQ(table.SetListIndexFromPointer(3), 0);

    // A used slot is kept: the next strum tried out goes after it.
    Place(8, 3);
    EXPECT_EQ(table.CurrentPointer, 17);
    table.Reset();
    EXPECT_EQ(table.CurrentPointer, 17);
}

TEST_F(PickTable, DelaysAndVolumesAreScaledWithHalvesToEven)
{
    Place(0, 6);
    table.SetDelay(0, 1);   // 2.6042
    table.SetDelay(1, 24);  // 62.5008
    table.SetDelay(2, -96); // -249.99
    EXPECT_EQ(table.MIDIDelay(0), 3);
    EXPECT_EQ(table.MIDIDelay(1), 63);
    EXPECT_EQ(table.MIDIDelay(2), -250);
    table.SetVolume(0, 101);
    EXPECT_EQ(table.EditVolume(0), 101);
    EXPECT_EQ(table.Volume(0, 0.5f), 50);
    EXPECT_EQ(table.Volume(0, 1.0f), 101);
    // Beyond the table: nothing to play.
    EXPECT_EQ(table.EditVolume(500), 0);
    EXPECT_EQ(table.Delay(500), 0);
}

// A strum chosen with OK (SaveStrum) joins the sequence only while the
// sequencer runs and when the sequence strum list does not hold it yet.
TEST_F(PickTable, AStrumJoinsTheSequenceOnlyWhenChosenWithOkInTheSequencerAndNewToIt)
{
    const struct {
        const char* name;
        bool sequencer;
        bool saveStrum;
        bool listedAlready; // the list holds an item for the slot's index
        bool joins;
    } cases[] = {
        {"OK in the sequencer", true, true, false, true},
        {"sequencer not running", false, true, false, false},
        {"only tried out", true, false, false, false},
        {"list long enough", true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SequenceClass seq{QString(), {}, {}};
        PickSequenceClass picks{seq};
        ListHost host;
        picks.SetHost(&host);
        picks.SetSequence(0, 6);
        picks.FillList();
        if (c.listedAlready) {
            picks.SaveStrum = true;
            picks.SetSequence(3, 4); // a used slot, placed outside the sequencer
            picks.FillList();
        }
        const int itemsBefore = picks.SequenceStrums().Count();
        host.Sequencer = c.sequencer;
        picks.SaveStrum = c.saveStrum;
        picks.SetSequence(c.listedAlready ? 3 : 25, 4);

        const PickSequenceClass::StrumSlot& slot = picks.Slots()[1];
        EXPECT_EQ(picks.SequenceStrums().Count(), itemsBefore + (c.joins ? 1 : 0));
        EXPECT_EQ(slot.StrumType, c.joins ? 20 : (c.listedAlready ? 3 : 25));
        EXPECT_EQ(slot.Used, c.saveStrum);
        EXPECT_EQ(host.Changes, (c.joins ? 1 : 0) + 1 + (c.listedAlready ? 1 : 0));
        EXPECT_FALSE(picks.SaveStrum);
    }
}

// On a fresh table in the sequencer the first strum joins in slot 0, which
// SONG.INI never holds: it keeps its own place in the strum list.
TEST_F(PickTable, TheFirstStrumJoinsAtSlotZeroKeepingItsPlace)
{
    ListHost host;
    host.Sequencer = true;
    table.SetHost(&host);
    Place(5, 6);
    ASSERT_EQ(table.SequenceStrums().Count(), 1);
    EXPECT_EQ(table.SequenceStrums().Items()[0], (SequenceStrumItem{QStringLiteral("Strum 5"), 5}));
    EXPECT_EQ(table.Slots()[0].StrumType, 5);
    EXPECT_TRUE(table.Slots()[0].Used);
}

// A strum placed again with more entries than its slot had room for moves to
// the end of the table rather than run over the next slot; the cells that
// named it follow it, blank ones staying blank.
TEST_F(PickTable, AStrumThatGrowsMovesToTheEndAndItsCellsFollow)
{
    Place(0, 6);
    table.SaveStrum = true;
    Place(4, 9); // slot 1: 7..16
    const SequenceCell cells[] = {{1, 7, 9}, {2, 7, 0}, {3, 0, 6}};
    for (int c = 1; c <= 3; ++c) {
        sequence.SetPointer(c);
        sequence.SetChordNumber(cells[c - 1].ChordNumber);
        sequence.SetStrumChoice(cells[c - 1].StrumChoice);
        sequence.SetLimit(cells[c - 1].Limit);
    }
    sequence.Last = 3;
    sequence.SetPointer(0);
    Place(8, 3); // tried out: slot 2, 17..20
    const std::vector<PickEntry> tried(table.Table().begin() + 17, table.Table().begin() + 21);

    Place(4, 12);
    EXPECT_EQ(table.Slots()[1].Pointer, 21);
    EXPECT_EQ(table.CurrentPointer, 21);
    EXPECT_EQ(table.PickLast, 33);
    EXPECT_EQ(std::vector<PickEntry>(table.Table().begin() + 17, table.Table().begin() + 21),
              tried);
    EXPECT_EQ(sequence.Cell(1), (SequenceCell{1, 21, 12}));
    EXPECT_EQ(sequence.Cell(2), (SequenceCell{2, 21, 0}));
    EXPECT_EQ(sequence.Cell(3), (SequenceCell{3, 0, 6}));
    EXPECT_EQ(table.SetListIndexFromPointer(21), 1);

    // The slot of strums tried out now lies before a used one: a strum too
    // long for its room goes to the end instead.
    const std::vector<PickEntry> grown(table.Table().begin() + 21, table.Table().begin() + 34);
    Place(10, 6);
    EXPECT_EQ(table.Slots().size(), 3u);
    EXPECT_EQ(table.Slots()[2].Pointer, 34);
    EXPECT_EQ(table.PickLast, 40);
    EXPECT_EQ(std::vector<PickEntry>(table.Table().begin() + 21, table.Table().begin() + 34),
              grown);

    // Back to its old length it stays where it is.
    Place(4, 9);
    EXPECT_EQ(table.CurrentPointer, 21);
    EXPECT_EQ(table.PickLast, 40);
}
