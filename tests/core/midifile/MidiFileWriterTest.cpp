/*
 * Checks MidiFileWriter: its variable-length quantities against MidiFileReader's decoder, its
 * refusal of events a file cannot hold, the chunk order and timing of its output read back through
 * MidiFileReader, and Save, which writes the whole file or reports a FileAccess error and leaves
 * the folder as it was.
 */
#include "midifile/MidiFileWriter.h"
#include "core/sequence/SampleExport.h"
#include "midifile/MidiFileReader.h"
#include "support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace fingrove;

TEST(MidiFileWriter, VariableLengthQuantitiesAtTheirBoundaries)
{
    struct Case {
        uint32_t value;
        QByteArray bytes;
    };
    // Seven bits a byte with the high bit set on every byte but the last: 0x80 is 1×128 + 0, so 81
    // 00; 0x4000 is 1×16384 + 0 + 0, so 81 80 00; 0x0FFFFFFF is the largest value four bytes hold.
    const Case cases[] = {
        {0x00000000, QByteArray::fromHex("00")},
        {0x00000040, QByteArray::fromHex("40")},
        {0x0000007F, QByteArray::fromHex("7f")},
        {0x00000080, QByteArray::fromHex("8100")},
        {0x00002000, QByteArray::fromHex("c000")},
        {0x00003FFF, QByteArray::fromHex("ff7f")},
        {0x00004000, QByteArray::fromHex("818000")},
        {0x001FFFFF, QByteArray::fromHex("ffff7f")},
        {0x00200000, QByteArray::fromHex("81808000")},
        {0x0FFFFFFF, QByteArray::fromHex("ffffff7f")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The leading byte shows the quantity is appended after existing content rather than
        // written over it.
        QByteArray written("x");
        MidiFileWriter::AppendVariableLength(written, c.value);
        EXPECT_EQ(written.mid(1).toHex(), c.bytes.toHex());

        qsizetype pos = 0;
        // Starting read at 1 makes the zero case prove that the decoder stores its result.
        uint32_t read = 1;
        ASSERT_TRUE(MidiFileReader::ReadVariableLength(c.bytes, pos, read));
        EXPECT_EQ(read, c.value);
        // pos advances past exactly the bytes of the quantity.
        EXPECT_EQ(pos, c.bytes.size());

        // A quantity whose last byte is missing is not read.
        pos = 0;
        // Every byte but the last has its high bit set, so cutting the last leaves a quantity with
        // no end.
        EXPECT_FALSE(MidiFileReader::ReadVariableLength(c.bytes.chopped(1), pos, read));
    }
    // More than four bytes is not a quantity of the format.
    qsizetype pos = 0;
    uint32_t read = 0;
    // Four bytes with the high bit set and then a fifth exceed the four-byte limit, so decoding
    // fails although the bytes are all present.
    EXPECT_FALSE(MidiFileReader::ReadVariableLength(QByteArray::fromHex("8080808000"), pos, read));
}

TEST(MidiFileWriter, RefusesEventsTheFileCannotHold)
{
    struct Case {
        const char* what;
        MidiFileEvent event;
    };
    const auto event = [](int track, uint32_t delta, uint8_t status, uint8_t d1, uint8_t d2) {
        MidiFileEvent e;
        e.Track = track;
        e.Delta = delta;
        e.Status = status;
        e.Data1 = d1;
        e.Data2 = d2;
        return e;
    };
    // Each case breaks one limit: tracks start at 1, deltas fit 28 bits, a status has its high bit
    // set, data bytes are at most 127, the writer closes tracks itself, meta types are at most
    // 127, and real-time messages such as 0xF8 are not written.
    const Case refused[] = {
        {"track 0", event(0, 0, 0x90, 60, 100)},
        {"delta past 28 bits", event(1, 0x10000000, 0x90, 60, 100)},
        {"data byte as status", event(1, 0, 0x40, 60, 100)},
        {"note above 127", event(1, 0, 0x90, 128, 100)},
        {"velocity above 127", event(1, 0, 0x90, 60, 200)},
        {"hand-made end of track", event(1, 0, 0xFF, 0x2F, 0)},
        {"meta type above 127", event(1, 0, 0xFF, 0x80, 0)},
        {"timing clock", event(1, 0, 0xF8, 0, 0)},
    };
    MidiFileWriter writer;
    for (const Case& c : refused)
        EXPECT_FALSE(writer.AppendEvent(c.event)) << c.what;
    // A tempo must fit the three data bytes of a tempo event, 1 to 0xFFFFFF, and a numerator of
    // 256 cannot fit its one byte.
    EXPECT_FALSE(writer.AppendTempo(1, 0));
    EXPECT_FALSE(writer.AppendTempo(1, 0x1000000));
    EXPECT_FALSE(writer.AppendTimeSignature(1, 256, 2, 24, 8));
    // A refused append adds nothing to the list.
    EXPECT_EQ(writer.EventCount(), 0);

    // The largest delta and the largest data bytes are accepted.
    EXPECT_TRUE(writer.AppendEvent(event(1, 0x0FFFFFFF, 0x90, 127, 127)));
    EXPECT_EQ(writer.EventCount(), 1);
    // NewEventList empties the list.
    writer.NewEventList();
    EXPECT_EQ(writer.EventCount(), 0);
}

TEST(MidiFileWriter, EventsOfEveryKindReadBackInTrackOrder)
{
    MidiFileWriter writer;
    writer.SetDivision(MidiFileDivision::Metrical(96));
    // Tracks given out of order: chunks come in ascending track number, events
    // keep their order within a track.
    MidiFileEvent sysex;
    sysex.Track = 5;
    sysex.Delta = 10;
    sysex.Status = 0xF0;
    sysex.Data = QByteArray::fromHex("7e7f0901f7");
    ASSERT_TRUE(writer.AppendEvent(sysex));
    // The arguments are track, status, two data bytes and the delta; a program change carries one
    // data byte, so the second is not written and reads back as 0.
    ASSERT_TRUE(writer.AppendChannelEvent(2, 0xC3, 25, 99, 0)); // the 99 is dropped
    ASSERT_TRUE(writer.AppendChannelEvent(2, 0xE3, 0x00, 0x40, 0x80));
    ASSERT_TRUE(writer.AppendChannelEvent(2, 0xD3, 77, 0, 0x4000));
    // Text type 0x01 at delta 3; the text is written as Latin-1, the é as 0xE9 and the ♪, which
    // Latin-1 lacks, as '?'.
    ASSERT_TRUE(writer.AppendText(5, 0x01, QStringLiteral("caf\u00E9 \u266A"), 3));

    MidiFileReader reader;
    ASSERT_TRUE(reader.Read(writer.ToBytes())) << reader.Error().toStdString();
    // Only tracks 2 and 5 hold events, so the header declares two tracks, not five.
    EXPECT_EQ(reader.DeclaredTracks(), 2);
    ASSERT_EQ(reader.Tracks().size(), 2);

    // Chunks come in ascending track number, so index 0 holds track 2 and index 1 track 5.
    const auto& second = reader.Tracks()[0].Events;
    ASSERT_EQ(second.size(), 3);
    EXPECT_EQ(second[0].Status, 0xC3);
    EXPECT_EQ(second[0].Data2, 0);
    EXPECT_EQ(second[1].Data2, 0x40);
    EXPECT_EQ(second[1].Time, 0x80u);
    EXPECT_EQ(second[2].Data1, 77);
    // Times add up the deltas: 0, then 0x80, then 0x80 + 0x4000 = 0x4080.
    EXPECT_EQ(second[2].Time, 0x4080u);
    // EndTime equals the time of the track's last event.
    EXPECT_EQ(reader.Tracks()[0].EndTime, 0x4080u);

    const auto& fifth = reader.Tracks()[1].Events;
    ASSERT_EQ(fifth.size(), 2);
    EXPECT_EQ(fifth[0].Status, 0xF0);
    EXPECT_EQ(fifth[0].Data, sysex.Data);
    EXPECT_EQ(fifth[1].Data, QByteArray("caf\xE9 ?"));
    // 10 from the sysex delta plus 3 from the text's.
    EXPECT_EQ(fifth[1].Time, 13u);
}

TEST(MidiFileWriter, AnEmptyListIsAHeaderAlone)
{
    MidiFileWriter writer;
    // With no events the output is MThd, length 6, format 1, zero tracks and the default 500
    // (0x01F4) ticks a quarter.
    EXPECT_EQ(writer.ToBytes().toHex(), QByteArray("4d546864000000060001000001f4"));
}

TEST(MidiFileWriter, SaveWritesTheWholeFileOrLeavesNone)
{
    test::TempDir dir;
    // The sample export has three tracks.
    const MidiFileWriter writer = test::SampleExport();
    const QString path = dir.Path(QStringLiteral("Blues.mid"));
    FileError error;
    ASSERT_TRUE(writer.Save(path, &error)) << error.Description.toStdString();
    EXPECT_TRUE(error.Ok());
    MidiFileReader reader;
    ASSERT_TRUE(reader.ReadFile(path)) << reader.Error().toStdString();
    EXPECT_EQ(reader.Tracks().size(), 3);

    // A folder that is a file: the export fails, says where, and leaves nothing.
    dir.Write(QStringLiteral("blocker"), "not a folder");
    // The parent path runs through a regular file, so the folder cannot be reached.
    EXPECT_FALSE(writer.Save(dir.Path(QStringLiteral("blocker/out.mid")), &error));
    EXPECT_EQ(error.Number, FileError::FileAccess);
    EXPECT_TRUE(error.Description.contains(QStringLiteral("blocker")));

    // A name taken by a folder: no file, and no temporary file left beside it.
    QDir(dir.Path()).mkdir(QStringLiteral("taken.mid"));
    // A folder already holds the name, so the file cannot be put there.
    EXPECT_FALSE(writer.Save(dir.Path(QStringLiteral("taken.mid")), &error));
    EXPECT_EQ(error.Number, FileError::FileAccess);

    // Timing a header cannot hold: refused before the good file is touched.
    MidiFileWriter bad = writer;
    bad.SetDivision(MidiFileDivision::SmpteFrames(26, 40));
    // An invalid division fails Save before the existing file at path is changed.
    EXPECT_FALSE(bad.Save(path, &error));
    EXPECT_EQ(error.Number, FileError::FileAccess);
    EXPECT_EQ(dir.Read(QStringLiteral("Blues.mid")), writer.ToBytes());

    // Hidden entries are listed too, so a leftover temporary file would show beside the three
    // expected names.
    QStringList names =
        QDir(dir.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("Blues.mid"), QStringLiteral("blocker"),
                                  QStringLiteral("taken.mid")}));
    EXPECT_TRUE(QDir(dir.Path(QStringLiteral("taken.mid"))).isEmpty());
}
