#pragma once

#include <cstdint>

namespace fingrove {

// How one note marker on the neck looks: shown or not, a solid or transparent
// fill, its colours (0xRRGGBB) and the width of its border in pixels, drawn
// inside the marker's square.
struct MarkerState {
    static constexpr uint32_t White = 0xFFFFFF;
    static constexpr uint32_t Black = 0x000000;

    bool Visible = false;
    bool Solid = true;
    uint32_t FillColour = White;
    uint32_t BorderColour = White;
    int BorderWidth = 2;

    bool operator==(const MarkerState&) const = default;
};

} // namespace fingrove
