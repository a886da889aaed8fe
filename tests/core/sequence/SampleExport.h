#pragma once

#include "midifile/MidiFileWriter.h"
#include "midifile/RealTimeMIDIClass.h"

#include <gtest/gtest.h>

namespace fingrove::test {

// A default export (500 ticks a quarter, 120 beats a minute, 4/4) of one note on
// channel 13: the three set-up tracks, then E2 held for a quarter note.
inline MidiFileWriter SampleExport()
{
    RealTimeMIDIClass settings;
    settings.Instrument = 24;
    settings.InstrumentReturnString = QStringLiteral("Nylon Guitar");
    MidiFileWriter writer;
    EXPECT_TRUE(
        settings.WriteTracks(writer, QStringLiteral("(c) Fingrove"), QStringLiteral("Blues"), 12));
    EXPECT_TRUE(writer.AppendChannelEvent(RealTimeMIDIClass::InstrumentTrack, 0x9C, 40, 100));
    EXPECT_TRUE(writer.AppendChannelEvent(RealTimeMIDIClass::InstrumentTrack, 0x8C, 40, 0, 500));
    return writer;
}

} // namespace fingrove::test
