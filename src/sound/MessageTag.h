#pragma once

#include <cstdint>

namespace fingrove {

// The tag a queued message carries and gets back when it is sent, telling the
// windows what to show at that moment:
//
//   bits 0..5   the strings sounding (bit s - 1 for string s)
//   bit 6       with bits 8..19: the sequence cell to show
//   bit 7       with bits 8..19: the strum editor's pick to highlight
//   bit 20      that pick sounds together with the one before it
//   negative    a play position of a MIDI file being played
//
// Encoding and decoding live side by side here so that the strum player and
// every reader of a tag agree on the bits.
struct MessageTag {
    static constexpr int32_t StringsMask = 0x3F;
    static constexpr int32_t CellFlag = 1 << 6;
    static constexpr int32_t PickFlag = 1 << 7;
    static constexpr int IndexShift = 8;
    static constexpr int32_t IndexMask = 0xFFF; // 12 bits: indexes 0..4095
    static constexpr int32_t JoinedFlag = 1 << 20;

    // --- Encoding ---
    // The bit of string 1..6 in the strings part.
    static constexpr int32_t StringBit(int string) { return int32_t(1) << (string - 1); }
    // Shows sequence cell `cell`.
    static constexpr int32_t ForCell(int cell) { return Index(cell) | CellFlag; }
    // Highlights strum-editor pick `pick`, sounding together with the previous
    // pick when `joined`.
    static constexpr int32_t ForPick(int pick, bool joined)
    {
        return Index(pick) | PickFlag | (joined ? JoinedFlag : 0);
    }
    // A tag with the strings `strings` (a set of StringBit) added.
    static constexpr int32_t WithStrings(int32_t tag, int strings)
    {
        return tag | (strings & StringsMask);
    }

    // --- Decoding ---
    static constexpr bool IsPlayPosition(int32_t tag) { return tag < 0; }
    static constexpr int Strings(int32_t tag) { return tag & StringsMask; }
    static constexpr bool ShowsCell(int32_t tag) { return (tag & CellFlag) != 0; }
    static constexpr bool ShowsPick(int32_t tag) { return (tag & PickFlag) != 0; }
    // Whether the tag marks a cell or a pick (bits 6 and 7), which the player shows.
    static constexpr bool HasPlayMark(int32_t tag) { return (tag & (CellFlag | PickFlag)) != 0; }
    // The cell or pick of bits 8..19.
    static constexpr int IndexOf(int32_t tag) { return (tag >> IndexShift) & IndexMask; }
    static constexpr bool Joined(int32_t tag) { return (tag & JoinedFlag) != 0; }

private:
    static constexpr int32_t Index(int index) { return (index & IndexMask) << IndexShift; }
};

} // namespace fingrove
