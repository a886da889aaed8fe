#pragma once

#include <cstdint>

namespace fingrove {

// What one string of a chord does. The numbers are those the stored-chord
// files keep, so they never change. A number read back that is none of these
// is kept as it is: such a string neither sounds nor counts as muted.
enum class StringState : int16_t {
    Sounds = 0,  // sounds at its fret
    NoNote = -1, // no note chosen yet
    Muted = -2,  // muted: never sounds
};

// The number a file keeps for a state, and the state of a number read back.
constexpr int16_t StoredNumber(StringState state)
{
    return static_cast<int16_t>(state);
}

constexpr StringState StringStateOf(int16_t number)
{
    return static_cast<StringState>(number);
}

} // namespace fingrove
