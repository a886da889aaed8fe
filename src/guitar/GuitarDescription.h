#pragma once

#include "theory/Neck.h"

#include <QString>
#include <array>
#include <vector>

namespace fingrove {

// The numbers of a guitar description file (".gim") as they are stored: twips
// of the picture drawn at scale 1 on the reference screen, 15 to a bitmap pixel.
// A key that is missing or not a number reads as 0. A place is kept within
// MaxTwips either side of the origin and the scale within 0..MaxScaleFactor,
// so that a damaged file cannot place anything beyond what a window can hold.
struct GuitarDescription {
    // 100 000 twips: a picture 6 667 pixels wide.
    static constexpr int MaxTwips = 100000;
    // A picture scaled ten times.
    static constexpr int MaxScaleFactor = 100;

    int MirrorAdjust = 0;                  // "Mirror"/"Adjust": vertical correction in mirror view
    int ScaleFactor = 0;                   // "Scale"/"Factor": picture scale x 10
    std::array<int, Neck::Strings> PegX{}; // "Pegs"/"0X".."5X", string index + 1
    // "Pegs"/"0Y".."5Y"; the sign says where the button hangs
    std::array<int, Neck::Strings> PegY{};
    std::array<int, 7> Coords{};   // "Coords"/"1".."6"; element 0 unused
    int NutPosition = 0;           // "Nut"/"Position"
    int NumberFrets = 0;           // "Frets"/"Number", limited to 0..Neck::MaxFrets
    std::vector<int> FretDistance; // "Frets"/"1".."Number" at [1..]; [0] is 0

    static GuitarDescription Read(const QString& path);
    static GuitarDescription FromText(const QString& text);
};

} // namespace fingrove
