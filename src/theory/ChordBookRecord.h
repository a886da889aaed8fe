#pragma once

#include "theory/ChordShape.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>

namespace fingrove {

// One record of the chord book chords.dat: the shapes of one chord type and,
// for each root, which of them the five chord-book pictures offer. Records are
// 174 bytes, all numbers little-endian:
//
//   offset   0   word 0: unused (written as 0)
//   offset   2   words 1..60: shapes 1..20, three words each; shape k is words
//                3k-2 (strings 1 and 2), 3k-1 (strings 3 and 4), 3k (strings 5, 6)
//   offset 122   root entry 0: unused (written as 0)
//   offset 126   root entries 1..12, 32 bits each, for roots A, B flat ... A flat
//
// A shape word holds two strings, the lower-numbered one first:
//   bits 0-3    fret of the first string, as played for root A (0..15)
//   bits 4-6    finger of the first string: 0 none (open or muted), 1 index,
//               2 middle, 3 ring, 4 little, 5 thumb; 6 and 7 are not used and
//               read as none
//   bits 7-10   fret of the second string
//   bits 11-13  finger of the second string
//   bit 14      the first string is muted
//   bit 15      the second string is muted
// Fingers describe the shape as a barre: a string that sounds open where the
// shape is played at the nut carries the index finger of the barre.
//
// A root entry holds five 4-bit fields, bits 4j..4j+3 for picture j = 0..4: the
// shape (1..15) that picture j offers at that root; 0 leaves picture j on shape
// j + 1. Shapes 16..20 can be stored but never offered.
class ChordBookRecord {
public:
    static constexpr int Size = 174;
    static constexpr int Shapes = 20;
    static constexpr int Roots = 12;
    static constexpr int Pictures = 5;
    static constexpr int Words = 3 * Shapes + 1;
    static constexpr int RootEntriesOffset = 122;
    // The largest value of a 4-bit fret or picture field.
    static constexpr int MaxField = 15;
    // The largest finger value the book holds (the thumb).
    static constexpr int MaxFinger = 5;

    // A record from exactly Size bytes (fewer bytes leave the rest zero).
    static ChordBookRecord FromBytes(QByteArrayView bytes);
    QByteArray ToBytes() const;

    uint16_t Word(int index) const { return m_words[static_cast<size_t>(index)]; }
    // Root entries 0..12 (0 is not used).
    uint32_t RootEntry(int root) const { return m_rootEntries[static_cast<size_t>(root)]; }
    void SetRootEntry(int root, uint32_t entry)
    {
        m_rootEntries[static_cast<size_t>(root)] = entry;
    }

    // Shape 1..20 as stored (for root A).
    ChordShape Shape(int shape) const;
    // Stores a shape; frets are kept to 4 bits and fingers to 3 bits.
    void SetShape(int shape, const ChordShape& fingering);

    // Field `picture` (0..4) of the entry of `root` (1..12): a shape number, 0 = default.
    int PictureField(int root, int picture) const;
    // The shape picture `picture` offers at `root`: the field when it names a
    // shape, else picture + 1.
    int PictureShape(int root, int picture) const;
    void SetPictureShapes(int root, const std::array<int, Pictures>& shapes);

    bool operator==(const ChordBookRecord&) const = default;

private:
    std::array<uint16_t, Words> m_words{};
    std::array<uint32_t, Roots + 1> m_rootEntries{};
};

} // namespace fingrove
