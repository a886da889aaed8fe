#pragma once

#include "strums/EditorEntry.h"
#include "strums/PickEntry.h"

#include <span>
#include <vector>

namespace fingrove {

class StrumWriteClass;

// The strum editor's picture as data: every pick and interval bar of one strum
// at its absolute position, kept sorted by position. Every change keeps the
// strum one the player can read back: the last bar stays after the last pick,
// no pick falls outside a riff, and no riff holds more picks than a strum file
// can store. The window draws these entries and writes them out as the working
// copy after each change.
//
// Indexes name entries in their sorted order; a change that moves an entry
// returns where it went.
class StrumEditorModel {
public:
    // The picture's width in delay units: two 4/4 bars.
    static constexpr int WindowUnits = 1536;
    static constexpr int LoudestPick = 127;
    // Where a pick dragged past the last bar, and the last bar dragged before the
    // last pick, end up: the pick just inside the riff, the bar just after it.
    static constexpr int PickBeforeLastBar = 1;
    static constexpr int LastBarAfterPick = 2;

    const std::vector<EditorEntry>& Entries() const { return m_entries; }
    int Size() const { return static_cast<int>(m_entries.size()); }
    // Entry `index`; a deleted entry for an index outside the list.
    const EditorEntry& Entry(int index) const;
    bool IsLive(int index) const;
    // The entries that are not deleted, and the bars among them.
    int LiveCount() const;
    int IntervalCount() const;
    // The bar furthest right and the pick furthest right; -1 when there is none.
    int LastInterval() const { return Latest(true); }
    int LastPick() const { return Latest(false); }
    // A bar's number in the picture, 1 for the first; 0 for anything else.
    int BarNumber(int index) const;

    // Every entry deleted.
    void DeleteAll();
    // Entry `index` becomes a bar or a pick at `position` (the list grows to hold it).
    void AddBarData(int index, int position);
    void AddPickData(int index, int position, int volume, int string);

    // Rebuilds the entries from one strum as the pick table holds it (entry 0
    // is the strum's first). A pick lies its delay after the pick before it,
    // counted from the start of its riff; an interval entry's magnitude is the
    // time from its riff's last pick to the next riff, so a riff ends at its
    // start plus its picks' delays plus that magnitude. The entries come out in
    // table order, which is position order, so entry i is table entry i (the
    // player's pick highlighting relies on it).
    void GetPickData(std::span<const PickEntry> strum);

    // Sorts by position (stable; at one position a bar comes before a pick, so
    // the pick starts the next riff rather than sitting on the bar). Returns
    // where entry `follow` went (-1 for none).
    int SortEntries(int follow = -1);

    // Moves entry `index` to `position`, and a pick to string `string` (1..6;
    // 0 keeps its string), within the rules: a pick past the last bar goes 1
    // unit before it, a pick before the start goes to 0, the last bar before
    // the last pick goes 2 units after it. A pick is not moved into a riff that
    // is already full. Returns the entry's index after sorting (-1 for an
    // entry that does not exist).
    int TakePosition(int index, int position, int string = 0);
    // Moves entry `index` by `units` (the nudge arrows and keys).
    int Nudge(int index, int units);

    // Whether entry `index` may be deleted: never the last bar (the picks of
    // the last riff would be lost), a pick only while two entries or more are
    // left, and no bar whose two riffs together would hold too many picks.
    bool CanDelete(int index) const;
    bool Delete(int index);
    // Adds a pick of full volume, or a bar, and places it by TakePosition's
    // rules. Returns its index; -1 when a pick's riff is full.
    int AddPick(int position, int string);
    int AddInterval(int position);
    // A pick's volume, kept within 0..127.
    void SetVolume(int index, int volume);

    // A fresh strum of `bars` bars of `barLength` units with `picksPerBar`
    // picks each: pick k of bar b lies at (b - 1) x bar + k x round(bar / picks
    // - 2) on string (k mod 6) + 1 at full volume, and a bar closes each riff at
    // b x bar.
    void BuildNewStrum(int barLength, int bars, int picksPerBar);

    // Writes the strum into the writer's file and section: per riff its picks
    // (string, volume, delay after the pick before) and its interval, then the
    // entry count, the riffs and `attack`. Returns false when a value could not
    // be written.
    bool WriteWorkingCopy(StrumWriteClass& writer, int attack) const;

private:
    // The entry furthest on of the bars, or of the picks; -1 when there is none.
    int Latest(bool intervals) const;
    int NewEntry();
    // Where a pick meant for `position` goes: inside the last riff and not
    // before the start.
    int PickPlace(int position) const;
    // Whether every riff holds no more picks than a strum file can store.
    bool RiffsFit() const;

    std::vector<EditorEntry> m_entries;
};

} // namespace fingrove
