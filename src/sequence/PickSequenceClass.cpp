#include "sequence/PickSequenceClass.h"

#include "sequence/SequenceClass.h"
#include "util/Rounding.h"

#include <algorithm>

namespace fingrove {

namespace {

// Delay units to MIDI time units.
constexpr double MidiUnitsPerDelayUnit = 2.6042;
constexpr int16_t LoudestPick = 127;

} // namespace

PickSequenceClass::PickSequenceClass(SequenceClass& sequence) : m_sequence(sequence) {}

const PickEntry& PickSequenceClass::Entry(int i) const
{
    static const PickEntry none;
    const int index = CurrentPointer + i;
    return index >= 0 && static_cast<size_t>(index) < m_table.size()
               ? m_table[static_cast<size_t>(index)]
               : none;
}

PickEntry& PickSequenceClass::At(int i)
{
    const auto index = static_cast<size_t>(std::max(0, CurrentPointer + i));
    if (index >= m_table.size())
        m_table.resize(index + 1);
    return m_table[index];
}

int PickSequenceClass::Volume(int i, float guitarVolume) const
{
    return Round(EditVolume(i) * static_cast<double>(guitarVolume));
}

long PickSequenceClass::MIDIDelay(int i) const
{
    return Round(Delay(i) * MidiUnitsPerDelayUnit);
}

void PickSequenceClass::SetSequence(int strumType, int numberPicks)
{
    CurrentLimit = numberPicks;
    PlaceStrum(strumType);
    if (static_cast<size_t>(PickLast) >= m_table.size())
        m_table.resize(static_cast<size_t>(PickLast) + 1);
    m_table[static_cast<size_t>(PickLast)].Volume = LoudestPick;
    for (int cell = m_sequence.Start(); cell <= m_sequence.Finish(); ++cell) {
        m_sequence.SetPointer(cell);
        m_sequence.SetStrumChoice(CurrentPointer);
        m_sequence.SetLimit(CurrentLimit);
    }
    m_sequence.SetPointer(m_sequence.Start());
}

void PickSequenceClass::PlaceStrum(int strumType)
{
    int slot = -1;
    for (size_t s = 0; s < m_slots.size(); ++s) {
        if (m_slots[s].StrumType == strumType) {
            slot = static_cast<int>(s);
            break;
        }
    }
    if (slot >= 0) {
        CurrentPointer = m_slots[static_cast<size_t>(slot)].Pointer;
        if (PickLast == 0)
            PickLast = CurrentLimit;
        PickLast = std::max(PickLast, CurrentPointer + CurrentLimit);
    } else {
        // A strum only tried out keeps reusing the last slot.
        if (m_slots.back().Used)
            m_slots.push_back(StrumSlot{0, static_cast<int16_t>(PickLast + 1), false});
        slot = static_cast<int>(m_slots.size()) - 1;
        StrumSlot& last = m_slots.back();
        CurrentPointer = last.Pointer;
        last.StrumType = static_cast<int16_t>(strumType);
        PickLast = CurrentPointer + CurrentLimit;
    }
    m_currentSlot = slot;
    if (SaveStrum) {
        if (JoinSequence)
            JoinSequence(slot);
        m_slots[static_cast<size_t>(slot)].Used = true;
    }
    m_lastPlacedSlot = slot;
    SaveStrum = false;
}

void PickSequenceClass::Reset()
{
    CurrentPointer = m_slots[static_cast<size_t>(m_lastPlacedSlot)].Pointer;
}

bool PickSequenceClass::NewStrum(int listIndex) const
{
    for (const StrumSlot& slot : m_slots) {
        if (slot.Used && slot.StrumType == listIndex)
            return false;
    }
    return true;
}

int PickSequenceClass::SetListIndexFromPointer(int strumChoice) const
{
    for (size_t s = 0; s < m_slots.size(); ++s) {
        if (m_slots[s].Pointer == strumChoice)
            return static_cast<int>(s);
    }
    return 0;
}

void PickSequenceClass::Clear()
{
    m_table.assign(1, PickEntry{});
    m_slots.assign(1, StrumSlot{});
    PickLast = 0;
    CurrentPointer = 0;
    CurrentLimit = 0;
    m_currentSlot = 0;
    m_lastPlacedSlot = 0;
}

} // namespace fingrove
