/*
 * Tells which strings of a chord-book shape sound and their fret range, and moves a shape from
 * root A to another root and capo position.
 */
#include "theory/ChordShape.h"

#include <algorithm>

namespace fingrove {

bool ChordShape::AnySounds() const
{
    return std::any_of(Mute.begin(), Mute.end(),
                       [](StringState m) { return m == StringState::Sounds; });
}

int ChordShape::LowestFret() const
{
    int lowest = NoLowestFret;
    for (int i = 0; i < Neck::Strings; ++i) {
        if (IsSounding(i))
            lowest = std::min<int>(lowest, Fret[static_cast<size_t>(i)]);
    }
    return lowest;
}

int ChordShape::HighestFret() const
{
    int highest = NoHighestFret;
    for (int i = 0; i < Neck::Strings; ++i) {
        if (IsSounding(i))
            highest = std::max<int>(highest, Fret[static_cast<size_t>(i)]);
    }
    return highest;
}

void ChordShape::Place(int root, int capoFret)
{
    // Muted strings move too; they return to 0 only when the shape drops an octave.
    for (auto& fret : Fret)
        fret = static_cast<int16_t>(fret + root - 1);

    const auto shiftSounding = [this](int by) {
        for (size_t i = 0; i < Fret.size(); ++i) {
            if (Mute[i] == StringState::Sounds)
                Fret[i] = static_cast<int16_t>(Fret[i] + by);
        }
    };
    int lowest = LowestFret();
    if (AnySounds() && lowest < capoFret) {
        shiftSounding(Octave);
        lowest += Octave;
    }
    // With no string sounding, lowest stays 100, so this branch runs for any capo up to 88 and
    // sets every fret to 0. For example, root 3 with capo 0 turns a lowest fret of 12 into 14,
    // which then drops to 2.
    if (lowest >= capoFret + Octave) {
        for (size_t i = 0; i < Fret.size(); ++i) {
            if (Mute[i] != StringState::Sounds)
                Fret[i] = 0;
        }
        shiftSounding(-Octave);
    }

    bool barreLifted = false;
    for (size_t i = 0; i < Fret.size(); ++i) {
        if (Mute[i] != StringState::Sounds) {
            Finger[i] = NoFinger;
        } else if (Fret[i] == capoFret && Finger[i] != NoFinger) {
            barreLifted = barreLifted || Finger[i] == Index;
            Finger[i] = NoFinger;
        }
    }
    // Fingers 2..4 shift down only when no index finger remains on another string; the thumb keeps
    // its number.
    if (barreLifted && std::find(Finger.begin(), Finger.end(), Index) == Finger.end()) {
        for (auto& finger : Finger) {
            if (finger > Index && finger <= Little)
                --finger;
        }
    }
}

} // namespace fingrove
