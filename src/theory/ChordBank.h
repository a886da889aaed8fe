#pragma once

#include "theory/ChordRecord.h"

#include <vector>

namespace fingrove {

// The working chord (slot 0) and the stored chords (slots 1 and up). Starts
// with slots 0..15 and grows 15 slots at a time, keeping its contents.
class ChordBank {
public:
    static constexpr int GrowthStep = 15;

    ChordBank() : m_slots(GrowthStep + 1) {}

    // Current upper index: 15, 30, 45...
    int Last() const { return static_cast<int>(m_slots.size()) - 1; }
    // Adds slots until `slot` exists.
    void GrowTo(int slot)
    {
        while (slot > Last())
            m_slots.resize(m_slots.size() + GrowthStep);
    }

    ChordRecord& operator[](int slot) { return m_slots[static_cast<size_t>(slot)]; }
    const ChordRecord& operator[](int slot) const { return m_slots[static_cast<size_t>(slot)]; }

private:
    std::vector<ChordRecord> m_slots;
};

} // namespace fingrove
