/*
 * Checks that MidiFileReader parses a header and its track chunks into tracks of events, applying
 * running status and skipping chunks it does not know, and that each damaged input here fails with
 * a reason and leaves no tracks.
 */
#include "midifile/MidiFileReader.h"

#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// Builds a file from hex text with the MThd tag supplied, so headerHex starts at the header length
// and chunksHex holds everything after the header.
QByteArray File(const QByteArray& headerHex, const QByteArray& chunksHex)
{
    return QByteArray::fromHex("4d546864" + headerHex + chunksHex);
}

} // namespace

TEST(MidiFileReader, RunningStatusAndForeignChunks)
{
    // Format 0 at 480 ticks; an unknown chunk before the track is skipped; the
    // second and third notes reuse the status of the first.
    const QByteArray bytes = File("00000006"
                                  "0000"
                                  "0001"
                                  "01e0",
                                  "58595a5a00000002abcd"
                                  "4d54726b0000000e"
                                  "0090403c"
                                  "604000"
                                  "00437f"
                                  "00ff2f00"
                                  "00");
    // The trailing byte after the end of track lies inside no chunk.
    MidiFileReader reader;
    // Read fails on bytes left over after the last chunk, even a single one.
    EXPECT_FALSE(reader.Read(bytes));

    MidiFileReader good;
    // chopped(1) drops that byte and leaves exactly the 14 track bytes the MTrk length declares: 4
    // for the first note, 3 for each running-status note and 4 for the end of track.
    ASSERT_TRUE(good.Read(bytes.chopped(1))) << good.Error().toStdString();
    EXPECT_EQ(good.Format(), 0);
    EXPECT_EQ(good.Division(), MidiFileDivision::Metrical(480));
    ASSERT_EQ(good.Tracks().size(), 1);
    const auto& events = good.Tracks()[0].Events;
    ASSERT_EQ(events.size(), 3);
    for (const MidiFileEvent& event : events)
        EXPECT_EQ(event.Status, 0x90);
    EXPECT_EQ(events[1].Data1, 0x40);
    EXPECT_EQ(events[1].Data2, 0);
    // Time accumulates the deltas, so the second note's delta byte 0x60 puts it at tick 96.
    EXPECT_EQ(events[1].Time, 0x60u);
    EXPECT_EQ(events[2].Data1, 0x43);
    EXPECT_EQ(events[2].Data2, 0x7F);
    EXPECT_TRUE(good.Tracks()[0].Closed);
}

TEST(MidiFileReader, DamagedFilesAreRefusedWithAReason)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Length 6, format 1, one track and 500 ticks a quarter; every case built on it declares one
    // track.
    const QByteArray header = "000000060001000101f4";
    // Each case breaks one rule: a RIFF tag, a header length of 4, rate byte 0xE6 (-26), no track
    // chunk at all, a length of 10 over 4 bytes, a data byte with no status before it, a note cut
    // after its status, a meta length of 5 over 1 byte, data byte 0x80, and system message 0xF8.
    const Case cases[] = {
        {"not a MIDI file", QByteArray::fromHex("52494646000000060001000101f4")},
        {"short header", File("0000000400010001", "4d093d6e19ac8cd5")},
        {"unknown frame rate", File("00000006"
                                    "0001"
                                    "0001"
                                    "e628",
                                    "")},
        {"track count", File(header, "")},
        {"chunk past the end", File(header, "4d54726b0000000a00ff2f00")},
        {"data without status", File(header, "4d54726b000000080040000000ff2f00")},
        {"cut channel message", File(header, "4d54726b000000020090")},
        {"cut meta length", File(header, "4d54726b0000000500ff030541")},
        {"data byte above 127", File(header, "4d54726b00000008"
                                             "00908000"
                                             "00ff2f00")},
        {"system message", File(header, "4d54726b0000000500f800ff2f")},
    };
    for (const Case& c : cases) {
        MidiFileReader reader;
        EXPECT_FALSE(reader.Read(c.bytes)) << c.what;
        EXPECT_FALSE(reader.Error().isEmpty()) << c.what;
        // A refused read keeps no tracks, however much was parsed before the fault.
        EXPECT_TRUE(reader.Tracks().isEmpty()) << c.what;
    }

    MidiFileReader missing;
    // A file that cannot be opened fails as well, and the error names the file.
    EXPECT_FALSE(missing.ReadFile(QStringLiteral("/nonexistent/none.mid")));
    EXPECT_TRUE(missing.Error().contains(QStringLiteral("none.mid")));
}
