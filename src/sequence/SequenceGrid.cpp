/*
 * Computes the sequencer grid's geometry from picture and window sizes. LayOut sets row heights,
 * column count and column width. FillWindow or ShareWithGuitar sets how many rows are visible. The
 * remaining methods map sequence cell p to pairs, columns, rectangles, hit tests and scroll
 * positions. Every method reads the fields that LayOut sets, so LayOut has to run first for the
 * results to match the window.
 */
#include "sequence/SequenceGrid.h"

#include "util/Rounding.h"

#include <algorithm>

namespace fingrove {

void SequenceGrid::LayOut(int lineWidth, int pictureTop, int pictureHeight, int pictureLeft,
                          int pictureWidth, int clientWidth, int clientHeight)
{
    LineWidth = lineWidth;
    TextRowHeight = pictureTop;
    ChordRowHeight = pictureHeight;
    const int gridHeight = FillWindow(clientHeight);
    // Example: PairHeight 100, LineWidth 10 and height 350 give 3 pairs and a grid height of 330.
    // Since 330 / 100 is 3, RowCount becomes 6.
    RowCount = PairHeight() > 0 ? 2 * (gridHeight / PairHeight()) : 2;
    // A window narrower than one picture still shows one column.
    const int cellWidth = pictureWidth + pictureLeft;
    // Example: width 1000 with a 300 picture and a 20 gap gives 3 columns.
    GridColumns = cellWidth > 0 ? std::max(1, clientWidth / cellWidth) : 1;
    // Continuing the example: 1000 / 3 - 10 is 323.33, which Round turns into the column's inner
    // width. ColumnWidth then adds the line back.
    const int columnWidth = Round(static_cast<double>(clientWidth) / GridColumns - LineWidth);
    ColumnWidth = columnWidth + LineWidth;
    // Keeps at least one pair even if the division above gave none.
    RowCount = std::max(RowCount, 2);
}

int SequenceGrid::FillWindow(int clientHeight)
{
    // At least one pair is visible, even in a window shorter than a pair.
    const int pairs = PairHeight() > 0 ? std::max(1, clientHeight / PairHeight()) : 1;
    VisibleRows = 2 * pairs;
    // Each pair is counted with one grid line.
    return (LineWidth + PairHeight()) * pairs;
}

int SequenceGrid::ShareWithGuitar()
{
    VisibleRows = 2;
    return PairHeight();
}

int SequenceGrid::RowFromPointer(int p) const
{
    return Int(static_cast<double>(p - 1) / GridColumns);
}

int SequenceGrid::ColumnFromPointer(int p) const
{
    const int column = p % GridColumns;
    // Example: with 3 columns, p = 3 gives remainder 0, which becomes column 3; p = 4 gives column
    // 1.
    return column == 0 ? GridColumns : column;
}

SequenceGrid::Position SequenceGrid::CellPosition(int p) const
{
    // A cell's picture sits on the odd (chord) row of its pair.
    return {2 * RowFromPointer(p) + 1, ColumnFromPointer(p) - 1};
}

int SequenceGrid::CellFromGrid(int row, int column) const
{
    // Integer division maps rows 2 and 3 both to pair 1. With 3 columns, row 3 and column 0 give
    // cell 4.
    return row / 2 * GridColumns + column + 1;
}

std::optional<SequenceGrid::Position> SequenceGrid::PositionAt(int x, int y,
                                                               int firstVisibleRow) const
{
    if (x < 0 || y < 0 || PairHeight() <= 0 || ColumnWidth <= 0)
        return std::nullopt;
    // Pairs are counted from 1 at the visible top; grid lines are ignored here.
    const int n = 1 + y / PairHeight();
    // An even first visible row 4 with n = 1 gives row 5. An odd first visible row 5 also gives 5,
    // the chord row at the top.
    const Position position{firstVisibleRow + 2 * n - 1 - firstVisibleRow % 2, x / ColumnWidth};
    if (position.Row >= RowCount || position.Column >= GridColumns)
        return std::nullopt;
    return position;
}

QRect SequenceGrid::CellRect(int p, int firstVisibleRow) const
{
    // The distance from the grid's top to the top of a row.
    const auto rowTop = [this](int row) {
        // Each pair takes its two rows plus two grid lines, and a chord row adds the spacer and
        // one line. With heights 20 and 80 and a line of 2, row 3 starts at 104 + 22 = 126.
        const int pairs = row / 2;
        return pairs * (PairHeight() + 2 * LineWidth) +
               (row % 2 != 0 ? TextRowHeight + LineWidth : 0);
    };
    const Position position = CellPosition(p);
    return {position.Column * ColumnWidth, rowTop(position.Row) - rowTop(firstVisibleRow),
            ColumnWidth - LineWidth, ChordRowHeight};
}

bool SequenceGrid::IsRowVisible(int row, int firstVisibleRow) const
{
    return row >= firstVisibleRow && row < firstVisibleRow + VisibleRows;
}

int SequenceGrid::FirstVisibleRowShowing(int p, int firstVisibleRow) const
{
    const Position position = CellPosition(p);
    // This scrolls so that the spacer row above p's chord row comes first.
    return IsRowVisible(position.Row, firstVisibleRow) ? firstVisibleRow : position.Row - 1;
}

bool SequenceGrid::LayOutRowsFor(int p, int last)
{
    const int before = RowCount;
    // Rows are added a pair at a time until p's chord row exists.
    while (CellPosition(p).Row >= RowCount)
        RowCount += 2;
    // Example: with 3 columns and 4 rows, the capacity is 6 cells, so last = 6 adds an empty pair.
    if (last == RowCount / 2 * GridColumns)
        RowCount += 2;
    return RowCount != before;
}

SequenceGrid::MarkerPlace SequenceGrid::PlaceMarker(int p, int start, int firstVisibleRow,
                                                    int markerWidth) const
{
    const int row = 2 * RowFromPointer(p);
    // True when fewer than VisibleRows rows remain from p's pair downward.
    const bool atBottom = RowCount - row < VisibleRows;
    MarkerPlace place{firstVisibleRow, 0, 0};
    if (p == start || !IsRowVisible(row + 1, firstVisibleRow))
        place.FirstVisibleRow = atBottom ? std::max(0, RowCount - VisibleRows) : row;
    // Dividing by 2.0 keeps a half pair when the row difference is odd.
    place.Top = (row - place.FirstVisibleRow) / 2.0 * (2 * LineWidth + PairHeight());
    place.Left = ColumnWidth * ColumnFromPointer(p) - 2 * markerWidth;
    return place;
}

} // namespace fingrove
