/*
 * Holds the chord sequence's cells in a vector that grows but never shrinks, with cell 0 standing
 * for the current chord. Moving the pointer or setting a chord reports the cell's chord through
 * the selectChord callback. Each change to Start or Finish hands both ends to the playRange
 * callback, and either callback may be empty.
 */
#include "sequence/SequenceClass.h"

namespace fingrove {

SequenceClass::SequenceClass(QString untitledName, std::function<void(int)> selectChord,
                             std::function<void(int16_t, int16_t)> playRange)
    : SongName(std::move(untitledName)), m_selectChord(std::move(selectChord)),
      m_playRange(std::move(playRange))
{
}

void SequenceClass::SetPointer(int n)
{
    // A negative index is ignored, and any larger one grows the cells, so index n always exists
    // afterwards.
    if (n < 0)
        return;
    if (static_cast<size_t>(n) >= m_cells.size())
        m_cells.resize(static_cast<size_t>(n) + 1);
    SequencerPointer = static_cast<int16_t>(n);
    if (m_selectChord)
        m_selectChord(Current().ChordNumber);
}

void SequenceClass::SetChordNumber(int chordNumber)
{
    Current().ChordNumber = static_cast<int16_t>(chordNumber);
    if (m_selectChord)
        m_selectChord(chordNumber);
}

int SequenceClass::ChordPointer(int c) const
{
    return c >= 0 && static_cast<size_t>(c) < m_cells.size() ? Cell(c).ChordNumber : 0;
}

void SequenceClass::SetStart(int start)
{
    m_start = static_cast<int16_t>(start);
    if (m_playRange)
        m_playRange(m_start, m_finish);
}

void SequenceClass::SetFinish(int finish)
{
    m_finish = static_cast<int16_t>(finish);
    if (m_playRange)
        m_playRange(m_start, m_finish);
}

void SequenceClass::ResetPlayRange()
{
    SetPointer(0);
    SetStart(0);
    SetFinish(0);
}

void SequenceClass::RemoveChord(int n)
{
    const int last = Last;
    // Cells holding chord n turn blank, and Last follows the last cell that still holds another
    // chord: with chords 2,3,2,4,3 in cells 1..5, removing 3 blanks cells 2 and 5 and leaves Last
    // at 4.
    for (int i = 1; i <= last && static_cast<size_t>(i) < m_cells.size(); ++i) {
        SequenceCell& cell = m_cells[static_cast<size_t>(i)];
        if (cell.ChordNumber == n)
            cell.Limit = 0;
        else
            Last = static_cast<int16_t>(i);
    }
}

void SequenceClass::ChordCountChanged(int count)
{
    Change = count > 0 ? -1 : 0;
}

void SequenceClass::TakeCells(std::span<const SequenceCell> cells)
{
    Last = static_cast<int16_t>(cells.empty() ? 0 : cells.size() - 1);
    // Moving to Last first grows the cells, so that indexes 0..Last exist for the copy below.
    SetPointer(Last);
    SetPointer(0);
    for (size_t i = 0; i < cells.size(); ++i)
        m_cells[i] = cells[i];
}

} // namespace fingrove
