#pragma once

#include "theory/Neck.h"
#include "theory/StringState.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace fingrove {

// One chord-book fingering on the six strings (index 0 = string 1, the low E
// string): the fret, whether the string is muted and the finger of each string.
// The book stores every shape as it is played for root A; Place moves it to the
// neck for another root.
struct ChordShape {
    // Finger values: none (an open or muted string), index..little, thumb.
    static constexpr int16_t NoFinger = 0;
    static constexpr int16_t Index = 1;
    static constexpr int16_t Little = 4;
    static constexpr int16_t Thumb = 5;
    // With the lowest sounding fret this far above the capo a shape drops an octave.
    static constexpr int Octave = 12;
    // The lowest fret when no string sounds, the highest when none does.
    static constexpr int NoLowestFret = 100;
    static constexpr int NoHighestFret = -1;

    std::array<int16_t, Neck::Strings> Fret{};
    // Sounds or Muted, as the working chord keeps them.
    std::array<StringState, Neck::Strings> Mute{};
    std::array<int16_t, Neck::Strings> Finger{};

    bool IsSounding(int index) const
    {
        return Mute[static_cast<size_t>(index)] == StringState::Sounds;
    }
    bool AnySounds() const;
    // Over the sounding strings; NoLowestFret / NoHighestFret when none sounds.
    int LowestFret() const;
    int HighestFret() const;

    // Moves a shape stored for root A to `root` (1..12, the sounding root) on a
    // neck with the capo on `capoFret`: every fret rises by root - 1, and a shape
    // whose lowest sounding fret is an octave or more above the capo drops an
    // octave (its muted strings go to fret 0). A shape that would lie below the
    // capo (the root is fingered behind the capo as a higher note than it
    // sounds) rises an octave instead, so it is placed where it is played.
    // Strings that end on the capo fret sound open and lose their finger; when
    // that lifts the barre of the index finger, the other fingers move down one.
    void Place(int root, int capoFret);
};

} // namespace fingrove
