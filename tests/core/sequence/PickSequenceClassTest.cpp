#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"

#include <gtest/gtest.h>

using namespace fingrove;

namespace {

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
    Place(0, 6);
    sequence.SetPointer(4);
    sequence.Last = 4;
    sequence.SetStart(2);
    sequence.SetFinish(3);
    table.SaveStrum = true;
    int joined = -1;
    table.JoinSequence = [&joined](int slot) { joined = slot; };
    Place(4, 9);
    EXPECT_EQ(joined, 1);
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
