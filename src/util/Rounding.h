#pragma once

#include <cmath>

namespace fingrove {

// Whole numbers from fractions, the two ways the program needs them:
// Round goes to the nearest integer with halves to even (2.5 -> 2, 3.5 -> 4),
// Int rounds down (-0.5 -> -1).
inline int Round(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

inline int Int(double value)
{
    return static_cast<int>(std::floor(value));
}

} // namespace fingrove
