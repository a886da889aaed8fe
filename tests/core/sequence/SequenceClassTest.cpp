/*
 * Tests SequenceClass through a Recorded wrapper whose two callbacks capture every chord the
 * sequence selects and every play range it passes on. The tests cover how cells grow when a far
 * cell is made current, how chord reads and writes trigger the selection callback, how RemoveChord
 * blanks cells and shortens Last, how TakeCells replaces the cells, and how ChordCountChanged sets
 * Change. Each test builds fresh Recorded objects, so no state is shared between them.
 */
#include "sequence/SequenceClass.h"

#include <QList>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// A sequence that records the chords it selects and the play range it hands on.
struct Recorded {
    QList<int> selected;
    int16_t start = -1;
    int16_t finish = -1;
    // The callbacks capture this, so a Recorded must not be copied or moved once built, or they
    // would write into the old object.
    SequenceClass sequence{QStringLiteral("Untitled sequence"),
                           [this](int chord) { selected.append(chord); },
                           [this](int16_t s, int16_t f) {
                               start = s;
                               finish = f;
                           }};

    // Cells 1..n with these chords, each with a 7-entry strum.
    void Fill(const QList<int>& chords)
    {
        for (int i = 0; i < chords.size(); ++i) {
            sequence.SetPointer(i + 1);
            sequence.SetChordNumber(chords[i]);
            // Strum choices count from 0 by the loop index, so cell 1 gets 0 and cell 3 gets 14.
            sequence.SetStrumChoice(7 * i);
            sequence.SetLimit(6);
        }
        // Fill sets Last itself once all the cells are written.
        sequence.Last = static_cast<int16_t>(chords.size());
    }
};

} // namespace

TEST(SequenceClass, StartsEmptyAndGrowsToTheCellMadeCurrent)
{
    Recorded r;
    SequenceClass& s = r.sequence;
    EXPECT_EQ(s.Last, 0);
    EXPECT_EQ(s.CellCount(), 1);
    EXPECT_EQ(s.Cell(0), SequenceCell{});
    EXPECT_EQ(s.SongName, QStringLiteral("Untitled sequence"));
    EXPECT_EQ(s.Filename, QStringLiteral("Untitled.fgs"));

    r.Fill({3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    r.selected.clear();
    s.SetPointer(40);
    EXPECT_EQ(s.CellCount(), 41);
    EXPECT_EQ(s.Pointer(), 40);
    // Cell 40 is a fresh blank cell, so making it current selects chord 0.
    EXPECT_EQ(r.selected, QList<int>{0});
    for (int c = 11; c <= 40; ++c)
        EXPECT_EQ(s.Cell(c), SequenceCell{}) << c;
    EXPECT_EQ(s.Cell(10).ChordNumber, 12);
    // Reading another cell's chord leaves the current cell alone.
    EXPECT_EQ(s.ChordPointer(2), 4);
    EXPECT_EQ(s.Pointer(), 40);

    // Making a cell current selects its chord; so does writing its chord.
    s.SetPointer(3);
    s.SetChordNumber(9);
    // Cell 3 of the fill holds chord 5, then 9 is written over it.
    EXPECT_EQ(r.selected, (QList<int>{0, 5, 9}));

    s.SetStart(2);
    s.SetFinish(5);
    EXPECT_EQ(r.start, 2);
    EXPECT_EQ(r.finish, 5);
}

TEST(SequenceClass, RemovingAChordBlanksItsCellsAndDropsThoseAtTheEnd)
{
    const struct {
        QList<int> chords;
        int removed;
        int last;
        QList<int> limits; // of cells 1..chords.size()
    } cases[] = {
        {{1, 2, 1}, 1, 2, {0, 6, 0}},
        {{1, 1}, 1, 2, {0, 0}},
        {{2, 1, 3}, 1, 3, {6, 0, 6}},
        {{}, 1, 0, {}},
    };
    for (const auto& c : cases) {
        Recorded r;
        r.Fill(c.chords);
        r.sequence.RemoveChord(c.removed);
        EXPECT_EQ(r.sequence.Last, c.last) << c.chords.size();
        for (int i = 0; i < c.limits.size(); ++i) {
            EXPECT_EQ(r.sequence.Cell(i + 1).Limit, c.limits[i]) << i + 1;
            // A blank cell keeps its chord.
            EXPECT_EQ(r.sequence.Cell(i + 1).ChordNumber, c.chords[i]) << i + 1;
        }
    }
}

// A file's cells 0..Last replace the sequence's; the current cell goes back to 0.
TEST(SequenceClass, TakesTheCellsFromCellZeroToLast)
{
    Recorded r;
    r.Fill({2, 5, 2});
    r.sequence.SetPointer(0);
    r.sequence.SetLimit(6);
    std::vector<SequenceCell> cells;
    for (int c = 0; c <= r.sequence.Last; ++c)
        cells.push_back(r.sequence.Cell(c));

    Recorded back;
    back.Fill({1, 1, 1, 1, 1, 1});
    back.sequence.TakeCells(cells);
    // Four cells, 0..3, give Last 3, replacing the six cells the sequence had before.
    EXPECT_EQ(back.sequence.Last, 3);
    EXPECT_EQ(back.sequence.Pointer(), 0);
    for (int c = 0; c <= 3; ++c)
        EXPECT_EQ(back.sequence.Cell(c), r.sequence.Cell(c)) << c;

    Recorded empty;
    // A single cell 0 leaves Last at 0.
    empty.sequence.TakeCells(std::vector<SequenceCell>{SequenceCell{}});
    EXPECT_EQ(empty.sequence.Last, 0);
}

TEST(SequenceClass, StoredChordsComingOrGoingMarkUnsavedChanges)
{
    Recorded r;
    // A count of 1 sets Change to -1, and a count of 0 sets it back to 0.
    r.sequence.ChordCountChanged(1);
    EXPECT_EQ(r.sequence.Change, -1);
    r.sequence.ChordCountChanged(0);
    EXPECT_EQ(r.sequence.Change, 0);
}
