#pragma once

namespace fingrove {

// The neck every part of the program draws, fingers and plays: six strings,
// counted 1..6 from the low E side (index 0..5 where a table starts at 0), and
// frets 0..18 from the nut, each with a marker on every string.
struct Neck {
    static constexpr int Strings = 6;
    static constexpr int MaxFrets = 18;
};

} // namespace fingrove
