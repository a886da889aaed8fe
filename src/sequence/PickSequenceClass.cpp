/*
 * Keeps the pick table: a flat vector holding every strum's picks back to back, and a list of
 * slots giving each strum type's first entry (Pointer), its entries past the first (Limit), title,
 * attack and whether it is used. Placing a strum finds or makes its slot, moves the slot to the
 * table's end when it has outgrown its room, and points the play range's cells at it; a strum kept
 * with SaveStrum may also join the sequence's strum list and SONG.INI. Saving gathers the table
 * and used slots into file data. Loading writes the strums the cells use into SONG.INI and clears
 * the table; PointCellsAtRestoredStrums later re-points the cells once the strums are placed
 * again.
 */
#include "sequence/PickSequenceClass.h"

#include "program/TempoScale.h"
#include "sequence/PickSequenceHost.h"
#include "sequence/SequenceClass.h"
#include "sequence/SequenceFileData.h"
#include "util/Rounding.h"

#include <algorithm>
#include <limits>
#include <set>

namespace fingrove {

namespace {

// Delay units to MIDI time units.
constexpr double MidiUnitsPerDelayUnit = 2.6042;
constexpr int16_t LoudestPick = 127;
// Marks every used strum of a saved pick block.
constexpr int UsedStrumFlag = -1;

// Rounded (halves to even) and kept within lo..hi.
int RoundWithin(double value, int lo, int hi)
{
    // Clamping comes before rounding, so an out-of-range double never reaches the integer
    // conversion. Example: 127.6 within 0..127 gives 127.
    return Round(std::clamp(value, static_cast<double>(lo), static_cast<double>(hi)));
}

} // namespace

PickSequenceClass::PickSequenceClass(SequenceClass& sequence, QString songFilePath)
    : m_sequence(sequence), m_songFile(std::move(songFilePath))
{
}

// i counts from the current strum's first entry. An index outside the table reads a shared default
// entry, so reading never grows the table.
const PickEntry& PickSequenceClass::Entry(int i) const
{
    static const PickEntry none;
    const int index = CurrentPointer + i;
    return index >= 0 && static_cast<size_t>(index) < m_table.size()
               ? m_table[static_cast<size_t>(index)]
               : none;
}

// Unlike Entry, this grows the table to reach the index, and a negative index is taken as 0.
PickEntry& PickSequenceClass::At(int i)
{
    const auto index = static_cast<size_t>(std::max(0, CurrentPointer + i));
    if (index >= m_table.size())
        m_table.resize(index + 1);
    return m_table[index];
}

int PickSequenceClass::Volume(int i, float guitarVolume) const
{
    // Example: an edit volume of 100 at guitar volume 0.5 gives 50.
    return Round(EditVolume(i) * static_cast<double>(guitarVolume));
}

long PickSequenceClass::MIDIDelay(int i) const
{
    // Example: a delay of 10 gives Round(26.042) = 26.
    return Round(Delay(i) * MidiUnitsPerDelayUnit);
}

void PickSequenceClass::SetSequence(int strumType, int numberPicks)
{
    Place(strumType, numberPicks);
    // SONG.INI is rewritten only when placing this strum made it join the sequence.
    WriteDueSongFile();
}

void PickSequenceClass::SetSequence(int strumType, std::span<const PickEntry> picks)
{
    // The limit is the pick count less one; an empty span gives limit 0 and copies nothing.
    Place(strumType, std::max(static_cast<int>(picks.size()) - 1, 0));
    for (size_t i = 0; i < picks.size(); ++i)
        At(static_cast<int>(i)) = picks[i];
    WriteDueSongFile();
}

void PickSequenceClass::RestoreStrum(int strumType, std::span<const PickEntry> picks)
{
    // Like SetSequence with picks, but it never writes SONG.INI.
    Place(strumType, std::max(static_cast<int>(picks.size()) - 1, 0), Placing::Restored);
    for (size_t i = 0; i < picks.size(); ++i)
        At(static_cast<int>(i)) = picks[i];
}

void PickSequenceClass::WriteDueSongFile()
{
    if (!m_songFileDue)
        return;
    // The flag is cleared before rewriting, so each join causes a single rewrite.
    m_songFileDue = false;
    RewriteSongFile();
}

void PickSequenceClass::Place(int strumType, int numberPicks, Placing placing)
{
    // CurrentLimit is set first because PlaceStrum sizes and moves the slot by it.
    CurrentLimit = numberPicks;
    PlaceStrum(strumType, placing);
    // PickLast can lie past the table after placing, so the table grows to hold it; only the entry
    // at PickLast is set to the loudest volume.
    if (static_cast<size_t>(PickLast) >= m_table.size())
        m_table.resize(static_cast<size_t>(PickLast) + 1);
    m_table[static_cast<size_t>(PickLast)].Volume = LoudestPick;
    // Each cell of the play range Start..Finish takes the placed strum and its limit, and the
    // sequence pointer ends back at Start.
    for (int cell = m_sequence.Start(); cell <= m_sequence.Finish(); ++cell) {
        m_sequence.SetPointer(cell);
        m_sequence.SetStrumChoice(CurrentPointer);
        m_sequence.SetLimit(CurrentLimit);
    }
    m_sequence.SetPointer(m_sequence.Start());
}

std::vector<PickEntry> PickSequenceClass::CurrentStrum() const
{
    std::vector<PickEntry> strum;
    // The limit counts entries past the first, so the strum has CurrentLimit + 1 entries.
    for (int i = 0; i <= CurrentLimit; ++i)
        strum.push_back(Entry(i));
    return strum;
}

int PickSequenceClass::FindSlot(int strumType) const
{
    // The first slot with the type wins; -1 when none has it.
    for (size_t s = 0; s < m_slots.size(); ++s) {
        if (m_slots[s].StrumType == strumType)
            return static_cast<int>(s);
    }
    return -1;
}

// The room is the number of entries that fit after this slot's first before the nearest higher
// slot starts. Example: with slots at 0 and 5, slot 0 has room 4 (entries 0..4). With no higher
// slot the room stays int's maximum.
int PickSequenceClass::Room(int slot) const
{
    const int pointer = m_slots[static_cast<size_t>(slot)].Pointer;
    int room = std::numeric_limits<int>::max();
    for (const StrumSlot& other : m_slots) {
        if (other.Pointer > pointer)
            room = std::min(room, other.Pointer - pointer - 1);
    }
    return room;
}

bool PickSequenceClass::IsHighest(int slot) const
{
    return Room(slot) == std::numeric_limits<int>::max();
}

void PickSequenceClass::SetCellStrum(int cell, int pointer, int limit)
{
    // SetStrumChoice and SetLimit act on the current cell, so the cell is made current first;
    // callers save and restore SequencerPointer around these calls. A blank cell (limit 0) keeps
    // limit 0.
    m_sequence.SequencerPointer = static_cast<int16_t>(cell);
    m_sequence.SetStrumChoice(pointer);
    if (m_sequence.Limit() > 0 && limit > 0)
        m_sequence.SetLimit(limit);
}

void PickSequenceClass::PlaceStrum(int strumType, Placing placing)
{
    int slot = FindSlot(strumType);
    if (slot >= 0) {
        StrumSlot& found = m_slots[static_cast<size_t>(slot)];
        CurrentPointer = found.Pointer;
        if (CurrentLimit > Room(slot)) {
            // Grown beyond the next slot's first entry: the strum moves to the
            // end of the table, and the cells that named it follow it there.
            const int oldPointer = found.Pointer;
            // The picks are not copied here; the new entries are written at the new place by the
            // caller or left as they are.
            CurrentPointer = PickLast + 1;
            found.Pointer = static_cast<int16_t>(CurrentPointer);
            const int16_t keep = m_sequence.SequencerPointer;
            for (int cell = 0; cell < m_sequence.CellCount(); ++cell) {
                if (m_sequence.Cell(cell).StrumChoice == oldPointer)
                    SetCellStrum(cell, CurrentPointer, CurrentLimit);
            }
            m_sequence.SequencerPointer = keep;
        }
        // PickLast 0 stands for a table holding nothing yet. Otherwise PickLast only grows;
        // example: pointer 6 with limit 3 makes it at least 9.
        if (PickLast == 0)
            PickLast = CurrentLimit;
        PickLast = std::max(PickLast, CurrentPointer + CurrentLimit);
    } else {
        // A strum only tried out keeps reusing the last slot.
        if (m_slots.back().Used) {
            StrumSlot added;
            added.Pointer = static_cast<int16_t>(PickLast + 1);
            m_slots.push_back(added);
        }
        slot = static_cast<int>(m_slots.size()) - 1;
        StrumSlot& last = m_slots.back();
        last.StrumType = static_cast<int16_t>(strumType);
        if (IsHighest(slot)) {
            CurrentPointer = last.Pointer;
            // As the highest slot, its entries end the table, so PickLast is set rather than
            // raised: a shorter trial strum shrinks the table's used end.
            PickLast = CurrentPointer + CurrentLimit;
        } else {
            // A slot moved past it: it is reused only where the strum fits.
            if (CurrentLimit > Room(slot))
                last.Pointer = static_cast<int16_t>(PickLast + 1);
            CurrentPointer = last.Pointer;
            PickLast = std::max(PickLast, CurrentPointer + CurrentLimit);
        }
    }
    m_currentSlot = slot;
    StrumSlot& placed = m_slots[static_cast<size_t>(slot)];
    placed.Limit = static_cast<int16_t>(CurrentLimit);
    // Without a host, the slot keeps whatever title and attack it had.
    if (m_host) {
        placed.Title = m_host->StrumTitle(strumType);
        placed.Attack = m_host->StrumAttack(strumType);
    }
    if (placing == Placing::Restored) {
        // A strum of SONG.INI, which a loaded sequence has just written whole.
        placed.Used = true;
    } else if (SaveStrum) {
        // A strum placed with SaveStrum set is marked used. It also joins the sequence's strum
        // list when the sequencer is active and the slot is new to it.
        if (m_host && m_host->SequencerActive() && IsNewToSequence(slot))
            JoinSequence(slot);
        placed.Used = true;
    }
    m_lastPlacedSlot = slot;
    // SaveStrum holds for one placing only.
    SaveStrum = false;
}

bool PickSequenceClass::IsNewToSequence(int slot) const
{
    // New means the sequence's strum list is shorter than slot + 1 and holds no item of the slot's
    // strum type.
    return m_sequenceStrums.Count() < slot + 1 &&
           !m_sequenceStrums.HasData(m_slots[static_cast<size_t>(slot)].StrumType);
}

void PickSequenceClass::JoinSequence(int slot)
{
    // SONG.INI takes the strum once its picks are in the table.
    m_songFileDue = true;
    StrumSlot& joined = m_slots[static_cast<size_t>(slot)];
    // Slot s is section s - 1 of SONG.INI, listed right after the standard
    // strums. Slot 0 is never written there and keeps its own position.
    if (slot > 0)
        joined.StrumType = static_cast<int16_t>(m_host->StandardStrumCount() + slot - 1);
    m_sequenceStrums.Insert(slot, SequenceStrumItem{joined.Title, joined.StrumType});
    CurrentPointer = joined.Pointer;
    ChangedSequenceStrums();
}

void PickSequenceClass::RewriteSongFile()
{
    m_songFile.Begin();
    // Sections are attempted in slot order from slot 1, matching section s - 1 for slot s; a slot
    // Add refuses is handed to Skip.
    for (size_t s = 1; s < m_slots.size(); ++s) {
        const StrumSlot& slot = m_slots[s];
        if (!m_songFile.Add(m_table, slot.Pointer, slot.Limit, slot.Title, slot.Attack))
            m_songFile.Skip();
    }
    m_songFile.End();
}

void PickSequenceClass::ChangedSequenceStrums()
{
    if (m_host)
        m_host->SequenceStrumsChanged();
}

void PickSequenceClass::Reset()
{
    // Puts CurrentPointer back at the first entry of the slot placed last.
    CurrentPointer = m_slots[static_cast<size_t>(m_lastPlacedSlot)].Pointer;
}

bool PickSequenceClass::NewStrum(int listIndex) const
{
    // Slots only tried out do not count, so their strums still read as new.
    for (const StrumSlot& slot : m_slots) {
        if (slot.Used && slot.StrumType == listIndex)
            return false;
    }
    return true;
}

int PickSequenceClass::SetListIndexFromPointer(int strumChoice) const
{
    // Returns slot 0 when no slot starts at strumChoice.
    for (size_t s = 0; s < m_slots.size(); ++s) {
        if (m_slots[s].Pointer == strumChoice)
            return static_cast<int>(s);
    }
    return 0;
}

void PickSequenceClass::FillList()
{
    // The list is rebuilt from the used slots in slot order, and then the host is told.
    m_sequenceStrums.Clear();
    for (const StrumSlot& slot : m_slots) {
        if (slot.Used)
            m_sequenceStrums.Add(SequenceStrumItem{slot.Title, slot.StrumType});
    }
    ChangedSequenceStrums();
}

void PickSequenceClass::GatherFileBlock(SequenceFileData& data)
{
    // The tempo slider at 120 beats a minute is saved when no window shows one.
    data.Tempo =
        static_cast<int16_t>(m_host ? m_host->TempoSlider() : TempoScale::StandardPosition);
    data.Picks.clear();
    // Entries 0..PickLast are written, with default entries past the table's end.
    for (int i = 0; i <= PickLast; ++i) {
        const PickEntry entry =
            static_cast<size_t>(i) < m_table.size() ? m_table[static_cast<size_t>(i)] : PickEntry{};
        data.Picks.push_back({entry.Strings, entry.Delay, static_cast<float>(entry.Volume)});
    }
    // Cells past the sequence's real cells are never read, whatever Last says.
    const int lastCell = std::min<int>(m_sequence.Last, m_sequence.CellCount() - 1);
    data.UsedStrums.clear();
    for (size_t s = 0; s < m_slots.size(); ++s) {
        StrumSlot& slot = m_slots[s];
        // Used is recomputed and kept on the slot: slot 0 always counts, and any other slot only
        // when some cell 1..lastCell names its first entry.
        slot.Used = s == 0;
        for (int cell = 1; cell <= lastCell && !slot.Used; ++cell)
            slot.Used = m_sequence.Cell(cell).StrumChoice == slot.Pointer;
        if (slot.Used)
            data.UsedStrums.push_back(
                {slot.StrumType, slot.Pointer, UsedStrumFlag, slot.Attack, slot.Title});
    }
}

std::vector<std::vector<int>> PickSequenceClass::TakeFileBlock(const SequenceFileData& data,
                                                               FileRevision revision)
{
    m_songFile.Begin();
    TakeFilePicks(data, revision);

    // The strums that cells 1..Last use go into SONG.INI, in file order.
    std::vector<std::vector<int>> written;
    std::set<int> seen;
    const int lastCell = std::min<int>(m_sequence.Last, m_sequence.CellCount() - 1);
    for (const SequenceFileData::UsedStrum& used : data.UsedStrums) {
        // Files without strum titles name the strums "Sequence 0", "Sequence 1" and so on, by how
        // many were written before.
        const QString title = revision.StrumTitles
                                  ? used.Name
                                  : QStringLiteral("Sequence ") + QString::number(written.size());
        // A strum choice listed twice is written once, at its first listing.
        if (!seen.insert(used.StrumChoice).second)
            continue;
        // A blank cell keeps the strum it had but plays none of it: the length
        // is the last playing cell's.
        std::vector<int> cells;
        int limit = 0;
        // Example: cells 2 and 5 use the strum, with limits 4 and 0; both cells are listed and the
        // limit is 4.
        for (int cell = 1; cell <= lastCell; ++cell) {
            const SequenceCell& c = m_sequence.Cell(cell);
            if (c.StrumChoice != used.StrumChoice)
                continue;
            cells.push_back(cell);
            if (c.Limit > 0)
                limit = c.Limit;
        }
        // A strum no playing cell uses, or one that Add refuses, is left out together with its
        // cells. Each returned list therefore holds the cells of one written strum, in written
        // order.
        if (limit > 0 && m_songFile.Add(m_table, used.StrumChoice, limit, title, used.Attack))
            written.push_back(std::move(cells));
    }
    m_songFile.End();

    // The table is rebuilt from the strum list: nothing is placed yet.
    Clear();
    m_sequenceStrums.Clear();
    m_sequence.SetStart(0);
    m_sequence.SetFinish(0);
    m_sequence.SetPointer(0);
    return written;
}

void PickSequenceClass::TakeFilePicks(const SequenceFileData& data, FileRevision revision)
{
    // The table's last index follows the file's pick count; a file with no picks leaves index 0.
    PickLast = std::max(static_cast<int>(data.Picks.size()) - 1, 0);
    if (static_cast<size_t>(PickLast) >= m_table.size())
        m_table.resize(static_cast<size_t>(PickLast) + 1);
    for (size_t i = 0; i < data.Picks.size(); ++i) {
        const SequenceFileData::Pick& pick = data.Picks[i];
        PickEntry& entry = m_table[i];
        entry.Strings = pick.Strings;
        constexpr int32_t longest = std::numeric_limits<int32_t>::max();
        if (revision.Oldest) {
            // The oldest files count delays at their tempo and keep volumes as fractions.
            entry.Delay =
                RoundWithin(pick.Delay * static_cast<double>(data.Tempo) / 64.0, -longest, longest);
            // Example: a volume of 0.5 gives Round(63.5) = 64.
            entry.Volume = static_cast<int16_t>(RoundWithin(pick.Volume * 127.0, 0, LoudestPick));
        } else {
            entry.Delay = pick.Delay;
            entry.Volume = static_cast<int16_t>(RoundWithin(pick.Volume, 0, LoudestPick));
        }
    }
    // The tempo slider; the oldest files keep a fifth of it.
    const int tempo = revision.Oldest ? RoundWithin(data.Tempo * 5.0, 0, 32767) : data.Tempo;
    // Without a host the tempo read from the file is not applied.
    if (m_host)
        m_host->SetTempoSlider(tempo);
}

void PickSequenceClass::PointCellsAtRestoredStrums(const std::vector<std::vector<int>>& cells,
                                                   int firstSongStrum, int songStrumsLoaded)
{
    // Where each landed; one that could not be loaded gave way to the first.
    std::vector<StrumSlot> placed(cells.size());
    // placed[k] takes the slot of the SONG.INI strum k as reloaded; when its type is not found it
    // copies slot 0. Strums past songStrumsLoaded keep a default slot.
    for (int k = 0; k < songStrumsLoaded && k < static_cast<int>(cells.size()); ++k) {
        const int slot = FindSlot(firstSongStrum + k);
        placed[static_cast<size_t>(k)] = m_slots[static_cast<size_t>(std::max(slot, 0))];
    }
    // Every cell takes its strum's first entry in the rebuilt table, and one
    // whose strum was lost the first strum's.
    const StrumSlot first = m_slots.front();
    const int16_t keep = m_sequence.SequencerPointer;
    const int lastCell = std::min<int>(m_sequence.Last, m_sequence.CellCount() - 1);
    // Every cell 1..lastCell first takes the first strum, so any cell no written strum claims
    // stays there.
    for (int cell = 1; cell <= lastCell; ++cell)
        SetCellStrum(cell, first.Pointer, first.Limit);
    for (size_t k = 0; k < cells.size(); ++k) {
        // A slot with no entries past its first gives way to the first slot.
        const StrumSlot& slot = placed[k].Limit > 0 ? placed[k] : first;
        for (int cell : cells[k])
            SetCellStrum(cell, slot.Pointer, slot.Limit);
    }
    m_sequence.SequencerPointer = keep;

    // Strums chosen from now on are only tried out, until one is chosen with OK.
    SaveStrum = false;
    StrumChange = false;
    FillList();
}

void PickSequenceClass::Clear()
{
    // After Clear one entry and one slot always remain, so Entry(0), m_slots.front(),
    // m_slots.back() and Reset have something to read.
    m_table.assign(1, PickEntry{});
    m_slots.assign(1, StrumSlot{});
    PickLast = 0;
    CurrentPointer = 0;
    CurrentLimit = 0;
    m_currentSlot = 0;
    m_lastPlacedSlot = 0;
}

} // namespace fingrove
