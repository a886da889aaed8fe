#pragma once

#include "theory/ChordPointerListener.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace fingrove {

// One cell of the chord sequence: a stored chord and the strum it is played
// with. A Limit of 0 marks a blank cell (drawn empty, playing nothing), which
// keeps its chord number.
struct SequenceCell {
    int16_t ChordNumber = 0; // stored chord, from 1; 0 = none
    int16_t StrumChoice = 0; // first pick-table entry of the cell's strum
    int16_t Limit = 0;       // the strum's last entry, counted from StrumChoice

    bool operator==(const SequenceCell&) const = default;
};

// The chord sequence: cells 1..Last, the selection and play range Start..Finish
// and the current cell. Cell 0 is not part of the sequence: it holds the
// current chord, so that strumming one chord and playing a sequence take the
// same road. The cells only grow; those above Last are outside the sequence.
class SequenceClass : public ChordPointerListener {
public:
    // `selectChord` makes a stored chord the bank's current one; `playRange`
    // hands Start and Finish to the player. Either may be empty.
    SequenceClass(QString untitledName, std::function<void(int chordNumber)> selectChord,
                  std::function<void(int16_t start, int16_t finish)> playRange);

    // Makes cell `n` current (growing the cells to reach it) and its chord the
    // bank's current one.
    void SetPointer(int n);
    int Pointer() const { return SequencerPointer; }

    // Fields of the current cell. Setting the chord number selects that chord.
    int ChordNumber() const { return Current().ChordNumber; }
    void SetChordNumber(int chordNumber) override;
    int StrumChoice() const { return Current().StrumChoice; }
    void SetStrumChoice(int entry) { Current().StrumChoice = static_cast<int16_t>(entry); }
    int Limit() const { return Current().Limit; }
    void SetLimit(int limit) { Current().Limit = static_cast<int16_t>(limit); }
    // The chord of cell `c`, leaving the current cell alone.
    int ChordPointer(int c) const;
    const SequenceCell& Cell(int c) const { return m_cells.at(static_cast<size_t>(c)); }
    int CellCount() const { return static_cast<int>(m_cells.size()); }

    int Start() const { return m_start; }
    void SetStart(int start);
    int Finish() const { return m_finish; }
    void SetFinish(int finish);

    // Cell 0 current and the play range 0..0: playing plays the current chord.
    void ResetPlayRange();

    // Stored chord `n` is deleted: cells holding it inside the sequence turn
    // blank, those at its end drop off.
    void RemoveChord(int n);

    // The bank's chord count changed: unsaved changes while it holds chords.
    void ChordCountChanged(int count) override;

    // The cells 0..Last a sequence file brings; the current cell goes back to 0.
    void TakeCells(std::span<const SequenceCell> cells);

    // Plain members, read and written by the sequencer and the files.
    int16_t Last = 0;
    // Set directly (to scan the cells) it neither grows the cells nor selects.
    int16_t SequencerPointer = 0;
    QString SongName;
    QString Comments;
    QString Filename = QStringLiteral("Untitled.fgs");
    int16_t Change = 0; // -1 when there are unsaved changes
    int16_t Active = 0; // -1 while the sequencer task runs

private:
    SequenceCell& Current() { return m_cells.at(static_cast<size_t>(SequencerPointer)); }
    const SequenceCell& Current() const
    {
        return m_cells.at(static_cast<size_t>(SequencerPointer));
    }

    std::function<void(int)> m_selectChord;
    std::function<void(int16_t, int16_t)> m_playRange;
    std::vector<SequenceCell> m_cells{SequenceCell{}};
    int16_t m_start = 0;
    int16_t m_finish = 0;
};

} // namespace fingrove
