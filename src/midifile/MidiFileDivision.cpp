/*
 * Converts between the header's 16-bit division word and its two timings. Metrical and SmpteFrames
 * build values, Valid checks them, Word encodes one, and FromWord decodes one, refusing any word
 * it cannot map back.
 */
#include "midifile/MidiFileDivision.h"

namespace fingrove {

namespace {

bool KnownFrameRate(int framesPerSecond)
{
    // 29 stands for 30 drop-frame. Any other rate, such as 128 from a high byte of 0x80, is
    // refused.
    return framesPerSecond == 24 || framesPerSecond == 25 || framesPerSecond == 29 ||
           framesPerSecond == 30;
}

} // namespace

MidiFileDivision MidiFileDivision::Metrical(int ticksPerQuarter)
{
    MidiFileDivision division;
    division.TicksPerQuarter = ticksPerQuarter;
    return division;
}

MidiFileDivision MidiFileDivision::SmpteFrames(int framesPerSecond, int ticksPerFrame)
{
    MidiFileDivision division;
    division.Smpte = true;
    division.TicksPerQuarter = 0;
    division.FramesPerSecond = framesPerSecond;
    division.TicksPerFrame = ticksPerFrame;
    return division;
}

bool MidiFileDivision::Valid() const
{
    if (Smpte)
        return KnownFrameRate(FramesPerSecond) && TicksPerFrame >= 1 && TicksPerFrame <= 255;
    // The metrical range is the fifteen bits that Word keeps.
    return TicksPerQuarter >= 1 && TicksPerQuarter <= 0x7FFF;
}

uint16_t MidiFileDivision::Word() const
{
    if (!Smpte)
        return static_cast<uint16_t>(TicksPerQuarter & 0x7FFF);
    // The high byte is the frame rate negated in two's complement: 25 -> 0xE7.
    const int high = (256 - FramesPerSecond) & 0xFF;
    return static_cast<uint16_t>((high << 8) | (TicksPerFrame & 0xFF));
}

std::optional<MidiFileDivision> MidiFileDivision::FromWord(uint16_t word)
{
    if ((word & 0x8000) == 0) {
        if (word == 0)
            return std::nullopt;
        // A nonzero word with the top bit clear is the tick count itself: 0x01F4 gives 500 ticks a
        // quarter.
        return Metrical(word);
    }
    // This reverses Word: 0xE728 gives 256 - 0xE7 = 25 frames and 0x28 = 40 ticks.
    const int frames = 256 - (word >> 8);
    const int ticks = word & 0xFF;
    if (!KnownFrameRate(frames) || ticks == 0)
        return std::nullopt;
    return SmpteFrames(frames, ticks);
}

} // namespace fingrove
