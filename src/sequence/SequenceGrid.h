#pragma once

#include <QRect>
#include <optional>

namespace fingrove {

// The arithmetic of the sequencer grid, on plain lengths (twips as the window
// lays itself out), so that the window only draws. Rows come in pairs: a thin
// spacer row above a chord row holding one chord picture per column. Sequence
// cell p (from 1) sits in pair (p - 1) / GridColumns, left to right, so the
// grid reads like text.
class SequenceGrid {
public:
    // A grid position: row and column, both counted from 0.
    struct Position {
        int Row = 0;
        int Column = 0;

        bool operator==(const Position&) const = default;
    };

    // Where the playing marker goes: the row to scroll to the top and the
    // marker's top left corner relative to the grid's visible part.
    struct MarkerPlace {
        int FirstVisibleRow = 0;
        double Top = 0;
        int Left = 0;

        bool operator==(const MarkerPlace&) const = default;
    };

    // Lays the grid out in a window of the given client size. The spacer row is
    // as tall as the gap above a stored-chord picture in the bank strip and the
    // chord row as tall as the picture, so a dragged picture fits its cell; as
    // many columns as pictures (with their gap) fit the width.
    void LayOut(int lineWidth, int pictureTop, int pictureHeight, int pictureLeft, int pictureWidth,
                int clientWidth, int clientHeight);
    // The sequencer alone: as many whole pairs as fit the height (at least
    // one) are visible. Returns the grid's height.
    int FillWindow(int clientHeight);
    // The sequencer sharing the screen with the guitar shows one pair.
    // Returns the window's (and grid's) height.
    int ShareWithGuitar();

    int PairHeight() const { return ChordRowHeight + TextRowHeight; }
    int RowHeight(int row) const { return row % 2 != 0 ? ChordRowHeight : TextRowHeight; }

    // The pair of cell p, from 0.
    int RowFromPointer(int p) const;
    // The column of cell p, from 1 (GridColumns for the last cell of a pair).
    int ColumnFromPointer(int p) const;
    // The grid position of cell p's picture.
    Position CellPosition(int p) const;
    // The cell at a grid position; either row of a pair names the same cell.
    int CellFromGrid(int row, int column) const;
    int CellFromGrid(Position position) const
    {
        return CellFromGrid(position.Row, position.Column);
    }

    // The chord-row position under a point of the grid's visible part, when a
    // laid-out cell lies there. Pairs are counted from the top of the visible
    // part, so a point on a spacer row names the chord row below it.
    std::optional<Position> PositionAt(int x, int y, int firstVisibleRow) const;
    // The rectangle of cell p's picture relative to the grid's visible part;
    // each row and column is followed by a grid line.
    QRect CellRect(int p, int firstVisibleRow) const;

    bool IsRowVisible(int row, int firstVisibleRow) const;
    // The first visible row that brings cell p's pair into view: unchanged
    // when its chord row is visible already.
    int FirstVisibleRowShowing(int p, int firstVisibleRow) const;

    // Makes sure cell p's rows are laid out, two rows at a time, and that a
    // grid whose pairs are all full (`last` cells) ends with an empty pair
    // for the next drop. Returns whether rows were added (RowCount grew).
    bool LayOutRowsFor(int p, int last);

    // The marker for the playing cell p: at the start of the play range, and
    // whenever p's chord row is out of sight, p's pair scrolls to the top (or
    // the grid's last page when that pair is on it).
    MarkerPlace PlaceMarker(int p, int start, int firstVisibleRow, int markerWidth) const;

    int TextRowHeight = 0;  // spacer rows
    int ChordRowHeight = 0; // chord rows
    int GridColumns = 1;    // cells per pair
    int ColumnWidth = 0;    // a column and its grid line
    int LineWidth = 0;      // grid-line width
    int RowCount = 2;       // rows laid out, even and at least 2
    int VisibleRows = 2;    // rows of the whole pairs that fit the window
};

} // namespace fingrove
