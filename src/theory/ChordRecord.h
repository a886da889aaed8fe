#pragma once

#include "theory/Neck.h"
#include "theory/StringState.h"

#include <QString>
#include <array>
#include <cstdint>

namespace fingrove {

// One chord: a voicing on the six strings (string 1 on the low E side) with its
// root, name and chord type.
struct ChordRecord {
    static constexpr int NameLength = 8;

    int16_t Root = 0;                              // 1..12, 1 = A
    std::array<int16_t, Neck::Strings> Note{};     // absolute note sounding on each string
    std::array<int16_t, Neck::Strings> Fret{};     // fret pressed, 0 = open
    std::array<int16_t, Neck::Strings> Interval{}; // interval number within the chord, 0 = none
    std::array<int16_t, Neck::Strings> Finger{};   // finger from the chord book
    std::array<StringState, Neck::Strings> Mute{}; // Sounds, NoNote or Muted
    QString Name = QString(NameLength, u' ');      // short name, 8 characters; blanks = empty slot
    int16_t ChordType = 0;                         // catalogue index, 127 = named by the user

    bool IsEmpty() const { return Name.trimmed().isEmpty(); }

    // A name padded with blanks or cut to 8 characters.
    static QString FitName(const QString& name)
    {
        return name.left(NameLength).leftJustified(NameLength, u' ');
    }
};

} // namespace fingrove
