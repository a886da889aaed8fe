#include "sequence/SequenceGrid.h"

#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// The unscaled layout: 45-twip spacer rows, 900-twip chord rows, 15-twip
// grid lines and 750-twip columns.
SequenceGrid Grid(int columns, int rowCount = 2, int visibleRows = 4)
{
    SequenceGrid grid;
    grid.TextRowHeight = 45;
    grid.ChordRowHeight = 900;
    grid.LineWidth = 15;
    grid.ColumnWidth = 750;
    grid.GridColumns = columns;
    grid.RowCount = rowCount;
    grid.VisibleRows = visibleRows;
    return grid;
}

} // namespace

TEST(SequenceGrid, CellsFillEachPairLeftToRightAndMapBackFromEitherRow)
{
    const struct {
        int columns;
        int cell;
        int pair;
        int column; // from 1
    } cases[] = {
        {10, 1, 0, 1},   {10, 9, 0, 9},  {10, 10, 0, 10}, {10, 11, 1, 1},
        {10, 20, 1, 10}, {10, 21, 2, 1}, {1, 1, 0, 1},    {1, 2, 1, 1},
        {16, 16, 0, 16}, {16, 17, 1, 1}, {3, 7, 2, 1},    {3, 6, 1, 3},
    };
    for (const auto& c : cases) {
        const SequenceGrid grid = Grid(c.columns);
        EXPECT_EQ(grid.RowFromPointer(c.cell), c.pair) << c.columns << " " << c.cell;
        EXPECT_EQ(grid.ColumnFromPointer(c.cell), c.column) << c.columns << " " << c.cell;
        const SequenceGrid::Position position = grid.CellPosition(c.cell);
        EXPECT_EQ(position, (SequenceGrid::Position{2 * c.pair + 1, c.column - 1})) << c.cell;
        EXPECT_EQ(grid.CellFromGrid(position), c.cell) << c.columns << " " << c.cell;
        EXPECT_EQ(grid.CellFromGrid(position.Row - 1, position.Column), c.cell) << c.cell;
    }
}

TEST(SequenceGrid, LaysOutWholePairsAndColumnsFromTheWindowSize)
{
    const struct {
        int width;
        int height;
        int columns;
        int columnWidth;
        int visibleRows;
        int rowCount;
        int gridHeight;
    } cases[] = {
        // 6 pairs of 945 fit 6000; 16 pictures of 735 fit 12000.
        {12000, 6000, 16, 750, 12, 12, 5760},
        // 10000 / 13 - 15 = 754.2 rounds to 754.
        {10000, 6000, 13, 769, 12, 12, 5760},
        // A window lower than one pair still shows one, narrower than one
        // picture one column.
        {500, 500, 1, 500, 2, 2, 960},
    };
    for (const auto& c : cases) {
        SequenceGrid grid;
        grid.LayOut(15, 45, 900, 30, 705, c.width, c.height);
        EXPECT_EQ(grid.TextRowHeight, 45);
        EXPECT_EQ(grid.ChordRowHeight, 900);
        EXPECT_EQ(grid.GridColumns, c.columns) << c.width;
        EXPECT_EQ(grid.ColumnWidth, c.columnWidth) << c.width;
        EXPECT_EQ(grid.VisibleRows, c.visibleRows) << c.height;
        EXPECT_EQ(grid.RowCount, c.rowCount) << c.height;
        EXPECT_EQ(grid.FillWindow(c.height), c.gridHeight) << c.height;
    }

    SequenceGrid grid;
    grid.LayOut(15, 45, 900, 30, 705, 12000, 6000);
    EXPECT_EQ(grid.ShareWithGuitar(), 945);
    EXPECT_EQ(grid.VisibleRows, 2);
    EXPECT_EQ(grid.RowCount, 12);
}

TEST(SequenceGrid, FindsTheChordRowUnderAPoint)
{
    const SequenceGrid grid = Grid(10, 20);
    using Position = SequenceGrid::Position;
    const struct {
        int x;
        int y;
        int firstVisibleRow;
        std::optional<Position> position;
    } cases[] = {
        {0, 0, 0, Position{1, 0}},
        {749, 944, 0, Position{1, 0}},
        {750, 0, 0, Position{1, 1}},
        {7499, 945, 0, Position{3, 9}},
        {7500, 0, 0, std::nullopt}, // right of the last column
        {0, 0, 4, Position{5, 0}},
        // Scrolled to a chord row: the pair counts from there.
        {0, 0, 3, Position{3, 0}},
        {0, 945, 3, Position{5, 0}},
        {0, 945 * 10, 0, std::nullopt}, // below the rows laid out
        {0, 945 * 9, 0, Position{19, 0}},
        {-1, 0, 0, std::nullopt},
        {0, -1, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid.PositionAt(c.x, c.y, c.firstVisibleRow), c.position)
            << c.x << "," << c.y << " from row " << c.firstVisibleRow;
}

TEST(SequenceGrid, CellRectanglesFollowTheRowsAndLines)
{
    const SequenceGrid grid = Grid(10, 20);
    const struct {
        int cell;
        int firstVisibleRow;
        QRect rect;
    } cases[] = {
        {1, 0, QRect(0, 60, 735, 900)},    {10, 0, QRect(6750, 60, 735, 900)},
        {11, 0, QRect(0, 1035, 735, 900)}, {11, 2, QRect(0, 60, 735, 900)},
        {1, 2, QRect(0, -915, 735, 900)},
    };
    for (const auto& c : cases) {
        const QRect rect = grid.CellRect(c.cell, c.firstVisibleRow);
        EXPECT_EQ(rect, c.rect) << c.cell << " from row " << c.firstVisibleRow;
        // A point inside the picture names the cell again.
        if (rect.top() >= 0) {
            const auto position =
                grid.PositionAt(rect.center().x(), rect.center().y(), c.firstVisibleRow);
            ASSERT_TRUE(position.has_value()) << c.cell;
            EXPECT_EQ(grid.CellFromGrid(*position), c.cell);
        }
    }
}

TEST(SequenceGrid, RowsAreAddedForCellsAndAfterAFullGrid)
{
    const struct {
        int rowCount;
        int cell;
        int last;
        int after;
    } cases[] = {
        {2, 5, 5, 2},
        {2, 10, 9, 2},
        // The last laid-out pair is full: an empty one follows.
        {2, 10, 10, 4},
        {4, 11, 11, 4},
        {4, 20, 20, 6},
        // A cell far below the laid-out rows gets them, two at a time.
        {2, 35, 35, 8},
        {2, 40, 40, 10},
    };
    for (const auto& c : cases) {
        SequenceGrid grid = Grid(10, c.rowCount);
        EXPECT_EQ(grid.LayOutRowsFor(c.cell, c.last), c.after != c.rowCount) << c.cell;
        EXPECT_EQ(grid.RowCount, c.after) << c.cell;
    }
}

TEST(SequenceGrid, ScrollsToShowACell)
{
    const SequenceGrid grid = Grid(10, 20, 4);
    EXPECT_EQ(grid.FirstVisibleRowShowing(11, 0), 0);
    EXPECT_EQ(grid.FirstVisibleRowShowing(21, 0), 4);
    EXPECT_EQ(grid.FirstVisibleRowShowing(1, 4), 0);
    EXPECT_TRUE(grid.IsRowVisible(3, 0));
    EXPECT_FALSE(grid.IsRowVisible(4, 0));
}

TEST(SequenceGrid, PlacesThePlayingMarkerAndScrollsToIt)
{
    // Ten rows laid out, two pairs visible; the marker 100 wide.
    const SequenceGrid grid = Grid(10, 10, 4);
    const struct {
        int cell;
        int start;
        int firstVisibleRow;
        SequenceGrid::MarkerPlace place;
    } cases[] = {
        {1, 1, 0, {0, 0, 550}},
        {10, 1, 0, {0, 0, 7300}},
        // Visible already: no scroll; one pair (two rows and lines) down.
        {11, 1, 0, {0, 975, 550}},
        // The start of the play range scrolls to its pair.
        {11, 11, 0, {2, 0, 550}},
        // Out of sight: its pair goes to the top...
        {21, 1, 0, {4, 0, 550}},
        // ...unless it is on the last page, which then fills the window.
        {41, 1, 0, {6, 975, 550}},
        {2, 1, 2, {0, 0, 1300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid.PlaceMarker(c.cell, c.start, c.firstVisibleRow, 100), c.place)
            << c.cell << " from row " << c.firstVisibleRow;
}
