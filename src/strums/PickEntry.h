#pragma once

#include <cstdint>

namespace fingrove {

// One entry of a pick table: a pick of one string, or, with a negative delay,
// the interval entry that closes a riff.
struct PickEntry {
    // String 1..6 from the low E side (1 for an interval entry).
    int16_t Strings = 1;
    // Delay units (a 4/4 bar is 768), already scaled by the strum's attack. A
    // pick counts from the pick before it; an interval entry's magnitude is the
    // time from the riff's last pick to the start of the next riff.
    int32_t Delay = 0;
    // 0..127.
    int16_t Volume = 0;

    bool IsInterval() const { return Delay < 0; }
    bool operator==(const PickEntry&) const = default;
};

} // namespace fingrove
