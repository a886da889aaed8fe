/*
 * Checks the 16-bit division word of a MIDI file header both ways: Word() encodes a division,
 * FromWord() decodes a word back into one, and Valid() rejects divisions the word cannot hold.
 */
#include "midifile/MidiFileDivision.h"

#include <gtest/gtest.h>

using namespace fingrove;

TEST(MidiFileDivision, WordsOfEachTiming)
{
    struct Case {
        MidiFileDivision division;
        uint16_t word;
    };
    // SMPTE words put the negated frame rate in the high byte as a signed byte and the ticks per
    // frame in the low byte, so SmpteFrames(25, 40) gives 0xE7 (-25) and 0x28 (40), that is
    // 0xE728.
    const Case cases[] = {
        {MidiFileDivision::Metrical(500), 0x01F4},
        {MidiFileDivision::Metrical(96), 0x0060},
        {MidiFileDivision::Metrical(0x7FFF), 0x7FFF},
        {MidiFileDivision::SmpteFrames(24, 40), 0xE828},
        {MidiFileDivision::SmpteFrames(25, 40), 0xE728},
        {MidiFileDivision::SmpteFrames(29, 4), 0xE304},
        {MidiFileDivision::SmpteFrames(30, 100), 0xE264},
        {MidiFileDivision::SmpteFrames(25, 255), 0xE7FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_TRUE(c.division.Valid());
        EXPECT_EQ(c.division.Word(), c.word);
        EXPECT_EQ(MidiFileDivision::FromWord(c.word), c.division);
    }
}

TEST(MidiFileDivision, ValuesTheWordCannotHold)
{
    // Each of these breaks one limit: zero ticks, a metrical count needing bit 15 (the SMPTE
    // flag), a negative count, a rate other than 24, 25, 29 or 30, or ticks per frame outside
    // 1..255.
    for (const MidiFileDivision& division :
         {MidiFileDivision::Metrical(0), MidiFileDivision::Metrical(0x8000),
          MidiFileDivision::Metrical(-1), MidiFileDivision::SmpteFrames(26, 40),
          MidiFileDivision::SmpteFrames(25, 0), MidiFileDivision::SmpteFrames(25, 256)})
        EXPECT_FALSE(division.Valid()) << division.TicksPerQuarter << " " << division.TicksPerFrame;

    // A zero count or a frame rate other than the four is not read as a division.
    for (const int word : {0x0000, 0xE700, 0xE628, 0x8028})
        EXPECT_FALSE(MidiFileDivision::FromWord(static_cast<uint16_t>(word)).has_value()) << word;
}
