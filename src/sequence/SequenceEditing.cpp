/*
 * Turns grid input into edits of the SequenceClass cells. TakeSelection sets Start..Finish and
 * PasteTarget, which Insert, Delete and Paste then read, while Copy records only the range's ends.
 * Cells move by walking the sequence pointer and passing each cell through m_heldCell with
 * SaveCell and RestoreCell. Insert, Delete and Paste end with Start and the pointer back at 1 and
 * editing off, and hand back the cells to redraw.
 */
#include "sequence/SequenceEditing.h"

#include <vector>

namespace fingrove {

namespace {

// The modifiers an edit key is read with; the keypad's is not one of them.
constexpr Qt::KeyboardModifiers EditModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

} // namespace

SequenceEditing::SequenceEditing(SequenceClass& sequence, SequenceGrid& grid)
    : m_sequence(sequence), m_grid(grid)
{
}

void SequenceEditing::StartTask()
{
    EnableEditing(0);
    m_sequence.SetPointer(1);
    m_sequence.SetStart(1);
    m_sequence.SetFinish(m_sequence.Last);
    m_sequence.Active = -1;
}

void SequenceEditing::EndTask()
{
    m_sequence.ResetPlayRange();
    // A Limit of 6 keeps cell 0 playing, since a Limit of 0 would mark it blank.
    m_sequence.SetStrumChoice(0);
    m_sequence.SetLimit(6);
    EnableEditing(0);
    m_sequence.Active = 0;
}

std::optional<SequenceGrid::Position> SequenceEditing::MouseMove(int x, int y, int firstVisibleRow)
{
    if (MouseDownColumn == -1)
        return std::nullopt;
    return DragOver(x, y, firstVisibleRow);
}

std::optional<SequenceGrid::Position> SequenceEditing::DragOver(int x, int y, int firstVisibleRow)
{
    const auto position = m_grid.PositionAt(x, y, firstVisibleRow);
    if (position)
        DragColumn = position->Column;
    return position;
}

std::optional<int> SequenceEditing::TakeSelection(const GridSelection& selection)
{
    // A mouse selection names its columns by the button-down and the last
    // cell the mouse passed; a selection by keys has neither and takes the
    // grid's.
    const int firstColumn = MouseDownColumn != -1 ? MouseDownColumn : selection.FirstColumn;
    const int p = m_grid.CellFromGrid(selection.FirstRow, firstColumn);
    PasteTarget = p;
    // A selection starting past Last moves neither Start nor the pointer, yet it still sets
    // PasteTarget, so a paste can grow the sequence there.
    const bool inside = p <= m_sequence.Last;
    if (inside) {
        m_sequence.SetStart(p);
        m_sequence.SetPointer(p);
    }
    m_buttons.Insert = m_buttons.Delete = m_buttons.Copy = inside;

    const int lastColumn = DragColumn != -1 ? DragColumn : selection.LastColumn;
    const int e = m_grid.CellFromGrid(selection.LastRow, lastColumn);
    // An end past Last or before Start runs to Last: with Last 8, a selection from cell 3 to cell
    // 12 gives Start 3 and Finish 8.
    m_sequence.SetFinish(e > m_sequence.Last || e < m_sequence.Start() ? m_sequence.Last : e);

    // The value 2 makes StrumListClick swallow the next strum-list click, which comes from showing
    // the selected strum.
    SelectionMade = 2;
    MouseDownColumn = DragColumn = -1;
    if (m_sequence.Start() == m_sequence.Finish())
        return m_sequence.StrumChoice();
    return std::nullopt;
}

int SequenceEditing::DropChord(SequenceGrid::Position position, int bankIndex)
{
    const int p = m_grid.CellFromGrid(position);
    // Cell 0 holds the current chord and cannot be dropped on; 0 tells the caller that nothing was
    // dropped.
    if (p < 1)
        return 0;
    if (p > m_sequence.Last) {
        m_sequence.Last = static_cast<int16_t>(p);
        m_sequence.SetFinish(p);
    }
    m_sequence.SetStart(1);
    m_sequence.SetPointer(p);
    // Bank indexes count from 0 and chord numbers from 1, with 0 meaning no chord.
    m_sequence.SetChordNumber(bankIndex + 1);
    m_sequence.SetStrumChoice(0);
    m_sequence.SetLimit(6);
    m_grid.LayOutRowsFor(p, m_sequence.Last);
    m_sequence.SetPointer(1);
    m_sequence.Change = -1;
    return p;
}

SequenceEditing::CellRange SequenceEditing::Exec(Command command)
{
    CellRange changed;
    switch (command) {
    case Command::Copy: Copy(); return changed;
    case Command::Delete: changed = DeleteChords(); break;
    case Command::Paste: changed = Paste(); break;
    case Command::Insert: changed = InsertChords(); break;
    default: return changed;
    }
    // An empty range (To below From) means the edit changed nothing, so no unsaved change is
    // recorded.
    if (changed.To >= changed.From)
        m_sequence.Change = -1;
    return changed;
}

bool SequenceEditing::StrumListClick()
{
    if (SelectionMade == 2) {
        SelectionMade = 0;
        return false;
    }
    m_sequence.Change = -1;
    return true;
}

SequenceEditing::CellRange SequenceEditing::InsertChords()
{
    if (!HasSelection())
        return {};
    const int start = m_sequence.Start();
    const int n = m_sequence.Finish() - start + 1;
    const int last = m_sequence.Last;
    // Blank cells keep a chord number: the new ones take the chord before the
    // selection, or the first selected one's when the selection opens the
    // sequence.
    const int chord = m_sequence.ChordPointer(start < 2 ? start : start - 1);
    // Walking down from Last moves each cell n places up before its target is overwritten, and
    // each source is blanked with the shared chord. With Last 5 and selection 2..3, cells 5,4,3,2
    // go to 7,6,5,4, and cells 2 and 3 stay blank.
    for (int s = last; s >= start; --s) {
        m_sequence.SetPointer(s);
        SaveCell();
        m_sequence.SetChordNumber(chord);
        m_sequence.SetLimit(0);
        m_sequence.SetPointer(s + n);
        RestoreCell();
    }
    m_sequence.Last = static_cast<int16_t>(last + n);
    m_sequence.SetFinish(m_sequence.Last);
    const CellRange changed = Repaint(start, m_sequence.Last);
    m_sequence.SetStart(1);
    m_sequence.SetPointer(1);
    EnableEditing(0);
    return changed;
}

SequenceEditing::CellRange SequenceEditing::DeleteChords()
{
    if (!HasSelection())
        return {};
    const int start = m_sequence.Start();
    const int finish = m_sequence.Finish();
    const int last = m_sequence.Last;
    for (int i = start; i <= finish; ++i) {
        m_sequence.SetPointer(i);
        m_sequence.SetLimit(0);
    }
    // The cells after the selection move down; those they leave turn blank,
    // so a redraw up to the old end clears them.
    for (int k = finish + 1; k <= last; ++k) {
        m_sequence.SetPointer(k);
        SaveCell();
        m_sequence.SetLimit(0);
        m_sequence.SetPointer(start + k - finish - 1);
        RestoreCell();
    }
    // Repaint runs before Last shrinks, so the grid still lays out rows up to the old end.
    const CellRange changed = Repaint(start, last);
    m_sequence.Last = static_cast<int16_t>(last - (finish - start + 1));
    m_sequence.SetFinish(m_sequence.Last);
    m_sequence.SetStart(1);
    m_sequence.SetPointer(1);
    EnableEditing(0);
    return changed;
}

void SequenceEditing::Copy()
{
    ClipStart = m_sequence.Start();
    ClipFinish = m_sequence.Finish();
    // Copying turns every edit button on, Paste and its menu item included.
    m_buttons = {true, true, true, true, true};
}

SequenceEditing::CellRange SequenceEditing::Paste()
{
    // There is nothing to paste until a range has been copied and a selection has set the target.
    if (ClipStart < 1 || ClipFinish < ClipStart || PasteTarget < 1)
        return {};
    const int n = ClipFinish - ClipStart + 1;
    const int target = PasteTarget;
    // The range is read whole before any of it is written, so a target inside
    // the copied range gets the cells as they were copied, not cells already
    // overwritten by the paste.
    std::vector<SequenceCell> copied;
    copied.reserve(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) {
        // SetPointer grows the cells when needed, as Cell reads them with bounds checking.
        m_sequence.SetPointer(ClipStart + j);
        copied.push_back(m_sequence.Cell(ClipStart + j));
    }
    for (int j = 0; j < n; ++j) {
        m_sequence.SetPointer(target + j);
        m_heldCell = copied[static_cast<size_t>(j)];
        RestoreCell();
    }
    // Clip 2..4 pasted at 6 with Last 5 writes cells 6..8, and Last becomes 8.
    if (target + n - 1 > m_sequence.Last)
        m_sequence.Last = static_cast<int16_t>(target + n - 1);
    m_sequence.SetFinish(m_sequence.Last);
    m_sequence.SetStart(target);
    const CellRange changed = Repaint(target, m_sequence.Last);
    m_sequence.SetStart(1);
    m_sequence.SetPointer(1);
    EnableEditing(0);
    return changed;
}

SequenceEditing::KeyAction SequenceEditing::KeyDown(int key, Qt::KeyboardModifiers modifiers) const
{
    // Only an exact match counts, so Ctrl+Shift is neither shift nor ctrl here.
    const Qt::KeyboardModifiers held = modifiers & EditModifiers;
    const bool shift = held == Qt::ShiftModifier;
    const bool ctrl = held == Qt::ControlModifier;
    if (shift && key >= Qt::Key_Left && key <= Qt::Key_Down)
        return KeyAction::TakeSelection;
    // Ctrl+X deletes without copying: the clipboard keeps the range copied last.
    if ((key == Qt::Key_Delete || (key == Qt::Key_X && ctrl)) && m_buttons.Delete)
        return KeyAction::Delete;
    // Shift+Insert is tested before plain Insert; with Paste off, it falls through to Insert.
    if (((key == Qt::Key_V && ctrl) || (key == Qt::Key_Insert && shift)) && m_buttons.Paste)
        return KeyAction::Paste;
    if (key == Qt::Key_Insert && m_buttons.Insert)
        return KeyAction::Insert;
    if (key == Qt::Key_C && ctrl && m_buttons.Copy)
        return KeyAction::Copy;
    return KeyAction::None;
}

void SequenceEditing::EnableEditing(int enabled)
{
    const bool on = enabled != 0;
    // PasteMenu always goes off here, and SelectionMade takes the value as given.
    m_buttons = {on, on, on, on, false};
    SelectionMade = enabled;
}

void SequenceEditing::SaveCell()
{
    m_heldCell = m_sequence.Cell(m_sequence.Pointer());
}

void SequenceEditing::RestoreCell()
{
    m_sequence.SetLimit(m_heldCell.Limit);
    m_sequence.SetStrumChoice(m_heldCell.StrumChoice);
    m_sequence.SetChordNumber(m_heldCell.ChordNumber);
}

SequenceEditing::CellRange SequenceEditing::Repaint(int from, int to)
{
    // An empty range lays out nothing but is still returned, letting the caller see that nothing
    // changed.
    if (to >= from)
        m_grid.LayOutRowsFor(to, m_sequence.Last);
    return {from, to};
}

bool SequenceEditing::HasSelection() const
{
    return m_sequence.Start() >= 1 && m_sequence.Start() <= m_sequence.Finish() &&
           m_sequence.Finish() <= m_sequence.Last;
}

} // namespace fingrove
