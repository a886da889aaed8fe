/*
 * Holds the strum editor's entries at absolute positions, kept sorted by position with bars before
 * picks at the same spot and deleted entries last. GetPickData fills it from a pick table, and
 * WriteWorkingCopy turns it back into relative delays through StrumWriteClass. Edits that move or
 * add a pick work on a saved copy and restore it when a riff would exceed
 * StrumFormat::MaxRiffPicks picks. Deleting only moves an entry to DeletedPosition, and NewEntry
 * reuses such slots.
 */
#include "strums/StrumEditorModel.h"

#include "strums/StrumFormat.h"
#include "strums/StrumWriteClass.h"
#include "theory/Neck.h"
#include "util/Rounding.h"

#include <algorithm>
#include <numeric>

namespace fingrove {

const EditorEntry& StrumEditorModel::Entry(int index) const
{
    // An index out of range gets a shared default entry at DeletedPosition, so callers see a
    // deleted entry instead of reading outside the vector.
    static const EditorEntry none;
    return index >= 0 && index < Size() ? m_entries[static_cast<size_t>(index)] : none;
}

bool StrumEditorModel::IsLive(int index) const
{
    return !Entry(index).IsDeleted();
}

int StrumEditorModel::LiveCount() const
{
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [](const EditorEntry& e) { return !e.IsDeleted(); }));
}

int StrumEditorModel::IntervalCount() const
{
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(),
                      [](const EditorEntry& e) { return !e.IsDeleted() && e.IsInterval(); }));
}

int StrumEditorModel::Latest(bool intervals) const
{
    int last = -1;
    for (int i = 0; i < Size(); ++i) {
        const EditorEntry& e = m_entries[static_cast<size_t>(i)];
        if (!e.IsDeleted() && e.IsInterval() == intervals &&
            (last < 0 || e.Position >= m_entries[static_cast<size_t>(last)].Position))
            last = i;
    }
    return last;
}

int StrumEditorModel::BarNumber(int index) const
{
    if (!IsLive(index) || !Entry(index).IsInterval())
        return 0;
    int number = 0;
    // Counts live bars in vector order up to and including this one, so the first bar is 1.
    for (int i = 0; i <= index; ++i) {
        const EditorEntry& e = m_entries[static_cast<size_t>(i)];
        if (!e.IsDeleted() && e.IsInterval())
            ++number;
    }
    return number;
}

void StrumEditorModel::DeleteAll()
{
    m_entries.clear();
}

void StrumEditorModel::AddBarData(int index, int position)
{
    AddPickData(index, position, 0, 0);
}

void StrumEditorModel::AddPickData(int index, int position, int volume, int string)
{
    if (index < 0)
        return;
    if (index >= Size())
        m_entries.resize(static_cast<size_t>(index) + 1);
    // string 0 stays 0 to make a bar; other strings are clamped to 1 .. Neck::Strings, and volume
    // to 0 .. LoudestPick.
    m_entries[static_cast<size_t>(index)] =
        EditorEntry{position, static_cast<int16_t>(std::clamp(volume, 0, LoudestPick)),
                    static_cast<int16_t>(string == 0 ? 0 : std::clamp(string, 1, Neck::Strings))};
}

void StrumEditorModel::GetPickData(std::span<const PickEntry> strum)
{
    DeleteAll();
    int riffStart = 0;
    int sum = 0;
    for (size_t i = 0; i < strum.size(); ++i) {
        const PickEntry& entry = strum[i];
        if (entry.IsInterval()) {
            // The interval delay is negative, so subtracting adds its magnitude: picks of 10 and
            // 20 and then -30 put the bar at 30 + 30 = 60, where the next riff starts.
            riffStart += sum - entry.Delay;
            sum = 0;
            AddBarData(static_cast<int>(i), riffStart);
        } else {
            sum += entry.Delay;
            AddPickData(static_cast<int>(i), riffStart + sum, entry.Volume, entry.Strings);
        }
    }
}

int StrumEditorModel::SortEntries(int follow)
{
    std::vector<int> order(m_entries.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indexes rather than entries lets the followed entry be found afterwards; stable_sort
    // keeps ties in their old order.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        const EditorEntry& x = m_entries[static_cast<size_t>(a)];
        const EditorEntry& y = m_entries[static_cast<size_t>(b)];
        if (x.Position != y.Position)
            return x.Position < y.Position;
        return x.IsInterval() && y.IsPick();
    });
    std::vector<EditorEntry> sorted;
    sorted.reserve(m_entries.size());
    int moved = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(m_entries[static_cast<size_t>(order[i])]);
        if (order[i] == follow)
            moved = static_cast<int>(i);
    }
    m_entries = std::move(sorted);
    return moved;
}

bool StrumEditorModel::RiffsFit() const
{
    int picks = 0;
    for (const EditorEntry& e : m_entries) {
        // Stopping at the first deleted entry relies on the sort that puts them last; picks after
        // the last bar count as one more riff.
        if (e.IsDeleted())
            break;
        if (e.IsInterval())
            picks = 0;
        else if (++picks > StrumFormat::MaxRiffPicks)
            return false;
    }
    return true;
}

int StrumEditorModel::PickPlace(int position) const
{
    const int lastBar = LastInterval();
    // A pick at or past the last bar is pulled back to PickBeforeLastBar units before it, so it
    // stays inside the final riff.
    if (lastBar >= 0 && position >= Entry(lastBar).Position)
        position = Entry(lastBar).Position - PickBeforeLastBar;
    return std::max(position, 0);
}

int StrumEditorModel::TakePosition(int index, int position, int string)
{
    if (!IsLive(index))
        return -1;
    // The copy lets the whole move be undone if the new order overfills a riff.
    const std::vector<EditorEntry> before = m_entries;
    EditorEntry& entry = m_entries[static_cast<size_t>(index)];
    if (entry.IsPick()) {
        position = PickPlace(position);
        if (string != 0)
            entry.String = static_cast<int16_t>(std::clamp(string, 1, Neck::Strings));
    } else {
        position = std::max(position, 0);
        const int lastPick = LastPick();
        // The last bar may not land at or before the last pick; it goes LastBarAfterPick past it,
        // so every pick stays in a riff.
        if (index == LastInterval() && lastPick >= 0 && position <= Entry(lastPick).Position)
            position = Entry(lastPick).Position + LastBarAfterPick;
    }
    entry.Position = position;
    const int moved = SortEntries(index);
    if (RiffsFit())
        return moved;
    m_entries = before;
    return index;
}

int StrumEditorModel::Nudge(int index, int units)
{
    return TakePosition(index, Entry(index).Position + units);
}

bool StrumEditorModel::CanDelete(int index) const
{
    if (!IsLive(index))
        return false;
    if (Entry(index).IsPick())
        return LiveCount() >= 2;
    // The last bar stays because it closes the final riff.
    if (index == LastInterval())
        return false;
    // Removing a bar joins two riffs, so the deletion is tried on a copy and allowed only if the
    // joined riff fits.
    StrumEditorModel without = *this;
    without.m_entries[static_cast<size_t>(index)].Position = EditorEntry::DeletedPosition;
    without.SortEntries();
    return without.RiffsFit();
}

bool StrumEditorModel::Delete(int index)
{
    if (!CanDelete(index))
        return false;
    m_entries[static_cast<size_t>(index)].Position = EditorEntry::DeletedPosition;
    SortEntries();
    return true;
}

int StrumEditorModel::NewEntry()
{
    // Deleted slots are reused before the vector grows.
    const auto free = std::find_if(m_entries.begin(), m_entries.end(),
                                   [](const EditorEntry& e) { return e.IsDeleted(); });
    if (free != m_entries.end())
        return static_cast<int>(free - m_entries.begin());
    m_entries.emplace_back();
    return Size() - 1;
}

int StrumEditorModel::AddPick(int position, int string)
{
    const std::vector<EditorEntry> before = m_entries;
    const int index = NewEntry();
    AddPickData(index, PickPlace(position), LoudestPick, std::max(string, 1));
    const int placed = SortEntries(index);
    if (RiffsFit())
        return placed;
    m_entries = before;
    return -1;
}

int StrumEditorModel::AddInterval(int position)
{
    // A new bar only splits a riff, so every riff still fits.
    const int index = NewEntry();
    AddBarData(index, std::max(position, 0));
    return SortEntries(index);
}

void StrumEditorModel::SetVolume(int index, int volume)
{
    if (IsLive(index) && Entry(index).IsPick())
        m_entries[static_cast<size_t>(index)].Volume =
            static_cast<int16_t>(std::clamp(volume, 0, LoudestPick));
}

void StrumEditorModel::BuildNewStrum(int barLength, int bars, int picksPerBar)
{
    DeleteAll();
    if (barLength <= 0 || bars <= 0 || picksPerBar <= 0)
        return;
    // Picks sit barLength / picksPerBar - 2 apart, rounded: 768 and 12 give 62, so the last pick
    // at 11 * 62 = 682 falls before the bar at 768.
    const int spacing = Round(static_cast<double>(barLength) / picksPerBar - 2);
    int index = 0;
    for (int b = 1; b <= bars; ++b) {
        for (int k = 0; k < picksPerBar; ++k) {
            AddPickData(index++, (b - 1) * barLength + k * spacing, LoudestPick,
                        k % Neck::Strings + 1);
        }
        AddBarData(index++, b * barLength);
    }
    SortEntries();
}

bool StrumEditorModel::WriteWorkingCopy(StrumWriteClass& writer, int attack) const
{
    const int lastBar = LastInterval();
    bool ok = true;
    int riff = 1;
    int riffStart = 0;
    int lastPosition = 0;
    int firstEntry = 0;
    int picks = 0;
    // Picks past the last bar belong to no riff; the rules keep them from
    // arising, and they are left out should they ever be there.
    for (int i = 0; i <= lastBar; ++i) {
        const EditorEntry& e = m_entries[static_cast<size_t>(i)];
        if (e.IsDeleted())
            break;
        if (e.IsPick()) {
            // A pick's delay counts from the entry before it, pick or bar, because lastPosition
            // follows both.
            writer.AddToStringGroup(e.String, e.Volume, e.Position - lastPosition);
            lastPosition = e.Position;
            ++picks;
            continue;
        }
        // A bar writes the riff's pick count and its length from the previous bar; ok is combined
        // after the call, so later riffs are still written after a failure.
        ok = writer.StringGroup(picks, riff, firstEntry, e.Position - riffStart) && ok;
        riffStart = lastPosition = e.Position;
        firstEntry = i + 1;
        ++riff;
        picks = 0;
    }
    // riff - 1 is the number of bars written.
    return writer.Tail(firstEntry, riff - 1, attack) && ok;
}

} // namespace fingrove
