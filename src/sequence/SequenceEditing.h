#pragma once

#include "program/TaskCodes.h"
#include "sequence/SequenceClass.h"
#include "sequence/SequenceGrid.h"

#include <QtCore/qnamespace.h>
#include <optional>

namespace fingrove {

// The sequencer's edit commands on the chord sequence: taking a selection from
// the grid, dropping a stored chord on a cell, inserting blank cells, deleting,
// copying and pasting a range, and the strum list's click. The window passes
// in what the user did as numbers (grid positions, key codes, bank indexes)
// and redraws the cells a command hands back; it keeps no sequence logic.
class SequenceEditing {
public:
    // What a key pressed on the grid asks for.
    enum class KeyAction {
        None,
        TakeSelection,
        Delete,
        Paste,
        Insert,
        Copy,
    };

    // The grid's rectangular selection as the grid reports it: the corner
    // where it began and the corner where it ended, either way round.
    struct GridSelection {
        int FirstRow = 0;
        int FirstColumn = 0;
        int LastRow = 0;
        int LastColumn = 0;
    };

    // Which edit buttons (and their menu items) are available. The Paste menu
    // item is kept apart: editing state switches it off even when it switches
    // the Paste button on.
    struct EditButtons {
        bool Insert = false;
        bool Delete = false;
        bool Copy = false;
        bool Paste = false;
        bool PasteMenu = false;

        bool operator==(const EditButtons&) const = default;
    };

    // Cells the window redraws after an edit, From..To; none when To < From.
    struct CellRange {
        int From = 1;
        int To = 0;

        bool operator==(const CellRange&) const = default;
    };

    SequenceEditing(SequenceClass& sequence, SequenceGrid& grid);

    // The sequencer task starts: the whole sequence is the play range, cell 1
    // current and editing off until something is selected.
    void StartTask();
    // The task ends: cell 0 (the current chord) takes over again with a plain
    // strum, the play range is 0..0 and editing is off. The bank's own
    // pointer is the caller's.
    void EndTask();

    // The mouse went down on the grid in `column`.
    void MouseDown(int column) { MouseDownColumn = column; }
    // The mouse moved (or a drag passed) over the grid at x, y: the grid
    // position to select, remembered as the end of the selection. A move
    // without a button down selects nothing.
    std::optional<SequenceGrid::Position> MouseMove(int x, int y, int firstVisibleRow);
    std::optional<SequenceGrid::Position> DragOver(int x, int y, int firstVisibleRow);

    // Turns the grid's selection into Start..Finish and the paste target.
    // A selection that begins past the sequence's end only sets the paste
    // target; one that ends before its start or past the end runs to the
    // end. Returns the strum of the selected cell when one cell is selected,
    // which the strum list then shows; none for a range.
    std::optional<int> TakeSelection(const GridSelection& selection);

    // Stored chord `bankIndex` (its picture's index in the bank, from 0) is
    // dropped on the cell at `position`: the cell takes it with a plain strum,
    // and a cell past the end makes the cells up to it part of the sequence.
    // Returns the cell dropped on.
    int DropChord(SequenceGrid::Position position, int bankIndex);

    // The task buttons' commands in the sequencer (Command::Copy, Delete,
    // Paste, Insert): the edit, then unsaved changes (none for Copy, which
    // changes no cell). Other commands change nothing.
    CellRange Exec(Command command);
    // A click on the strum list: true when the clicked strum is to be given to
    // Start..Finish. The first click after a selection is the selection
    // showing its strum in the list, not the user's choice, and is swallowed.
    bool StrumListClick();

    // Blank cells as many as the selection holds, in front of it.
    CellRange InsertChords();
    // Removes the selected cells, closing the gap.
    CellRange DeleteChords();
    // Remembers the selected range (not its cells: Paste reads them then).
    void Copy();
    // Writes the copied range at the paste target, growing the sequence when
    // it runs past the end.
    CellRange Paste();

    // The command a key on the grid (a Qt::Key, with the keyboard's
    // modifiers) asks for, given which edit buttons are available.
    KeyAction KeyDown(int key, Qt::KeyboardModifiers modifiers) const;

    // The edit buttons take `enabled`; the paste menu item goes off.
    void EnableEditing(int enabled);
    const EditButtons& Buttons() const { return m_buttons; }

    int ClipStart = 0;
    int ClipFinish = 0;
    int PasteTarget = 0;
    int MouseDownColumn = -1;
    int DragColumn = -1;
    // 2 right after a selection set the strum list; otherwise 0 or the value
    // given to EnableEditing.
    int SelectionMade = 0;

private:
    // Copies the current cell aside and back, while cells move.
    void SaveCell();
    void RestoreCell();
    // Lays out the grid rows that the cells from..to need and hands the range
    // back for redrawing.
    CellRange Repaint(int from, int to);
    // Start..Finish is a range of cells inside the sequence.
    bool HasSelection() const;

    SequenceClass& m_sequence;
    SequenceGrid& m_grid;
    SequenceCell m_heldCell;
    EditButtons m_buttons;
};

} // namespace fingrove
