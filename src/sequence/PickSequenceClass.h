#pragma once

#include "strums/PickEntry.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace fingrove {

class SequenceClass;

// The pick patterns of every strum in use: one table of picks in which each
// strum takes a run of entries, and the strum slots telling which strum sits
// where. Sequence cells name their strum by its first entry (StrumChoice), and
// the player reads the picks of the current strum relative to CurrentPointer.
class PickSequenceClass {
public:
    struct StrumSlot {
        int16_t StrumType = 0; // the strum's position in the strum list
        int16_t Pointer = 0;   // its first entry in the table
        bool Used = false;     // it belongs to the current sequence
    };

    explicit PickSequenceClass(SequenceClass& sequence);

    // Picks of the current strum, index relative to CurrentPointer. Reading an
    // entry the table does not hold gives an empty entry.
    int Strings(int i) const { return Entry(i).Strings; }
    void SetStrings(int i, int string) { At(i).Strings = static_cast<int16_t>(string); }
    int32_t Delay(int i) const { return Entry(i).Delay; }
    void SetDelay(int i, int32_t delay) { At(i).Delay = delay; }
    // The volume as stored, and scaled by the guitar's loudness.
    int EditVolume(int i) const { return Entry(i).Volume; }
    int Volume(int i, float guitarVolume) const;
    void SetVolume(int i, int volume) { At(i).Volume = static_cast<int16_t>(volume); }
    // The delay in MIDI time units.
    long MIDIDelay(int i) const;

    // Places the strum at strum-list position `strumType` with `numberPicks` + 1
    // entries and makes it the strum of every cell Start..Finish; the caller
    // writes its picks next.
    void SetSequence(int strumType, int numberPicks);
    // Back to the strum placed last.
    void Reset();
    // Whether no used slot holds the strum at list position `listIndex`.
    bool NewStrum(int listIndex) const;
    // The slot whose strum starts at `strumChoice`; 0 when none does.
    int SetListIndexFromPointer(int strumChoice) const;

    const std::vector<PickEntry>& Table() const { return m_table; }
    const std::vector<StrumSlot>& Slots() const { return m_slots; }
    int CurrentSlot() const { return m_currentSlot; }
    // Empties the table: one slot, nothing placed.
    void Clear();

    int CurrentPointer = 0; // first entry of the current strum
    int CurrentLimit = 0;   // its last entry, relative
    int PickLast = 0;       // last entry of the table
    bool SaveStrum = true;  // the next placed strum joins the sequence
    bool StrumChange = false;

    // The sequencer's part of placing a strum that is new to the sequence (its
    // strum file and list); called with the slot before the slot is marked used.
    std::function<void(int slot)> JoinSequence;

private:
    const PickEntry& Entry(int i) const;
    PickEntry& At(int i);
    void PlaceStrum(int strumType);

    SequenceClass& m_sequence;
    std::vector<PickEntry> m_table{PickEntry{}};
    std::vector<StrumSlot> m_slots{StrumSlot{}};
    int m_currentSlot = 0;
    int m_lastPlacedSlot = 0;
};

} // namespace fingrove
