/*
 * Checks how MessageTag packs a 32-bit tag: six string bits, a cell flag, a pick flag, an index
 * starting at bit 8 and a joined flag. Negative values are set aside as play positions. One table
 * builds tags through the encoders, compares each with a raw value written from the bit layout,
 * then decodes every part back, including the edge index 4095 and string bits beyond the sixth.
 */
#include "sound/MessageTag.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using namespace fingrove;

namespace {

// The strings of a tag, from string numbers.
int32_t StringsOf(std::initializer_list<int> strings)
{
    // Starting from zero means an empty list gives a tag with no strings.
    int32_t bits = 0;
    for (int s : strings)
        bits |= MessageTag::StringBit(s);
    return bits;
}

} // namespace

TEST(MessageTag, EncodesEachPartInItsBitsAndDecodesItBackAtTheEdges)
{
    // Each raw value is written from the bit layout itself, so an encoder that
    // moves a part to other bits fails here even if its decoder follows it.
    const struct {
        const char* what;
        // This is the tag as the MessageTag encoders build it.
        int32_t tag;
        // This is the expected value taken from the layout: strings in bits 0 to 5, cell at 6,
        // pick at 7, index from 8 and joined at 20. For example, pick 1 joined gives
        // (1<<20)|(1<<8)|(1<<7) = 1048960.
        int32_t raw;
        // These are the decoded string bits. The input 0x7F is trimmed to 0x3F, so only six
        // strings survive.
        int strings;
        bool cell;
        bool pick;
        int index;
        bool joined;
    } cases[] = {
        {"no strings, no mark", MessageTag::WithStrings(0, 0), 0, 0, false, false, 0, false},
        {"string 1", MessageTag::WithStrings(0, StringsOf({1})), 1, 1, false, false, 0, false},
        {"string 6", MessageTag::WithStrings(0, StringsOf({6})), 1 << 5, 1 << 5, false, false, 0,
         false},
        {"all six strings", MessageTag::WithStrings(0, StringsOf({1, 2, 3, 4, 5, 6})), 0x3F, 0x3F,
         false, false, 0, false},
        {"strings past the sixth are dropped", MessageTag::WithStrings(0, 0x7F), 0x3F, 0x3F, false,
         false, 0, false},
        {"cell 0", MessageTag::ForCell(0), 1 << 6, 0, true, false, 0, false},
        {"cell 1 with string 1", MessageTag::WithStrings(MessageTag::ForCell(1), StringsOf({1})),
         (1 << 8) | (1 << 6) | 1, 1, true, false, 1, false},
        {"cell 4095 with every string",
         MessageTag::WithStrings(MessageTag::ForCell(4095), StringsOf({1, 2, 3, 4, 5, 6})),
         (4095 << 8) | (1 << 6) | 0x3F, 0x3F, true, false, 4095, false},
        {"pick 0", MessageTag::ForPick(0, false), 1 << 7, 0, false, true, 0, false},
        {"pick 1 joined", MessageTag::ForPick(1, true), (1 << 20) | (1 << 8) | (1 << 7), 0, false,
         true, 1, true},
        {"pick 4095 joined with strings 1 and 6",
         MessageTag::WithStrings(MessageTag::ForPick(4095, true), StringsOf({1, 6})),
         (1 << 20) | (4095 << 8) | (1 << 7) | 0b100001, 0b100001, false, true, 4095, true},
        {"pick 4095 alone", MessageTag::ForPick(4095, false), (4095 << 8) | (1 << 7), 0, false,
         true, 4095, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.tag, c.raw);
        // The encoders never set the sign bit, so no tag built from parts reads as a play
        // position.
        EXPECT_FALSE(MessageTag::IsPlayPosition(c.tag));
        EXPECT_EQ(MessageTag::Strings(c.tag), c.strings);
        EXPECT_EQ(MessageTag::ShowsCell(c.tag), c.cell);
        EXPECT_EQ(MessageTag::ShowsPick(c.tag), c.pick);
        // A play mark is present exactly when the cell flag or the pick flag is set.
        EXPECT_EQ(MessageTag::HasPlayMark(c.tag), c.cell || c.pick);
        EXPECT_EQ(MessageTag::IndexOf(c.tag), c.index);
        EXPECT_EQ(MessageTag::Joined(c.tag), c.joined);
    }
}

TEST(MessageTag, OnlyANegativeTagIsAPlayPosition)
{
    const struct {
        int32_t tag;
        // Only the sign decides. A tag with every field filled stays a non-position, while both -1
        // and INT32_MIN count as positions.
        bool position;
    } cases[] = {
        {-1, true},
        {std::numeric_limits<int32_t>::min(), true},
        {0, false},
        {MessageTag::WithStrings(MessageTag::ForPick(4095, true), 0x3F), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageTag::IsPlayPosition(c.tag), c.position) << c.tag;
}
