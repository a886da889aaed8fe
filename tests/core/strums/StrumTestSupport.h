#pragma once

#include "strums/PickEntry.h"

#include <ostream>
#include <vector>

namespace fingrove {

inline void PrintTo(const PickEntry& entry, std::ostream* os)
{
    *os << "{string " << entry.Strings << ", delay " << entry.Delay << ", volume " << entry.Volume
        << '}';
}

} // namespace fingrove

namespace fingrove::test {

inline PickEntry Pick(int string, int delay, int volume)
{
    return PickEntry{static_cast<int16_t>(string), delay, static_cast<int16_t>(volume)};
}

// The entry that closes a riff, `rest` units after its last pick.
inline PickEntry Rest(int rest)
{
    return PickEntry{1, -rest, 0};
}

} // namespace fingrove::test
