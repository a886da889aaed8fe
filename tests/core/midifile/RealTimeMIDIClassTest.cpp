/*
 * Checks RealTimeMIDIClass, which turns export settings into events on a MidiFileWriter: the
 * default export byte for byte, SMPTE timing in the header, trimming and cutting of texts, time
 * signatures and the sustained last bar, and the values it refuses to write.
 */
#include "midifile/RealTimeMIDIClass.h"
#include "core/sequence/SampleExport.h"
#include "midifile/MidiFileReader.h"
#include "midifile/MidiFileWriter.h"
#include "midifile/MidiStatus.h"

#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// Makes bytes from ints so values above 127 can be listed without casts.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(static_cast<char>(value));
    return bytes;
}

} // namespace

// The default export, assembled by hand: a header of three tracks at 500 ticks a
// quarter; the tracks' set-up events at time 0; the notes on track 3; each track
// closed by FF 2F 00 and its length counting every byte up to and including it.
TEST(RealTimeMIDIClass, DefaultExportIsWrittenByteForByte)
{
    // Track 1 is 16 + 7 + 8 + 4 = 35 bytes, track 2 is 8 + 9 + 4 = 21 and track 3 is 8 + 16 + 3 +
    // 4 + 4 + 5 + 4 = 44; tempo 07 A1 20 is 500000; 500 as a quantity is 3×128 + 116, so 83 74,
    // and the off event carries its own status 8C because running status repeats only the same
    // status as the 9C before it.
    const QByteArray expected =
        Bytes({'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 3, 0x01, 0xF4}) +
        // Track 1: copyright, tempo 500000, 4/4.
        Bytes({'M', 'T', 'r', 'k', 0, 0, 0, 35}) + Bytes({0, 0xFF, 0x02, 12}) + "(c) Fingrove" +
        Bytes({0, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20}) + Bytes({0, 0xFF, 0x58, 4, 4, 2, 24, 8}) +
        Bytes({0, 0xFF, 0x2F, 0}) +
        // Track 2: 4/4, the sequence's name.
        Bytes({'M', 'T', 'r', 'k', 0, 0, 0, 21}) + Bytes({0, 0xFF, 0x58, 4, 4, 2, 24, 8}) +
        Bytes({0, 0xFF, 0x03, 5}) + "Blues" + Bytes({0, 0xFF, 0x2F, 0}) +
        // Track 3: 4/4, instrument name, program 24 and centre pan on channel 13,
        // then note 40 on and, 500 ticks (83 74) later, off.
        Bytes({'M', 'T', 'r', 'k', 0, 0, 0, 44}) + Bytes({0, 0xFF, 0x58, 4, 4, 2, 24, 8}) +
        Bytes({0, 0xFF, 0x04, 12}) + "Nylon Guitar" + Bytes({0, 0xCC, 24}) +
        Bytes({0, 0xBC, 10, 64}) + Bytes({0, 0x9C, 40, 100}) + Bytes({0x83, 0x74, 0x8C, 40, 0}) +
        Bytes({0, 0xFF, 0x2F, 0});

    const QByteArray written = test::SampleExport().ToBytes();
    // Comparing spaced hex shows the first differing byte in a failure message.
    EXPECT_EQ(written.toHex(' '), expected.toHex(' '));

    MidiFileReader reader;
    ASSERT_TRUE(reader.Read(written)) << reader.Error().toStdString();
    EXPECT_EQ(reader.Format(), 1);
    EXPECT_EQ(reader.Division(), MidiFileDivision::Metrical(500));
    ASSERT_EQ(reader.Tracks().size(), 3);
    for (const MidiFileReader::Track& track : reader.Tracks())
        EXPECT_TRUE(track.Closed);
    EXPECT_EQ(reader.Tracks()[0].Events.size(), 3);
    EXPECT_EQ(reader.Tracks()[1].Events.size(), 2);

    const auto& notes = reader.Tracks()[2].Events;
    // Signature, instrument name, program, pan, note on and note off.
    ASSERT_EQ(notes.size(), 6);
    EXPECT_EQ(notes[2].Status, 0xCC);
    EXPECT_EQ(notes[2].Data1, 24);
    EXPECT_EQ(notes[3].Status, 0xBC);
    EXPECT_EQ(notes[3].Data1, 10);
    EXPECT_EQ(notes[3].Data2, 64);
    EXPECT_EQ(notes[5].Status, 0x8C);
    // Delta and Time agree because every earlier event on the track sits at time 0.
    EXPECT_EQ(notes[5].Delta, 500u);
    EXPECT_EQ(notes[5].Time, 500u);
    EXPECT_EQ(reader.Tracks()[2].EndTime, 500u);
}

TEST(RealTimeMIDIClass, SmpteTimingTakesTheFrameRateAndTheWordsLowByte)
{
    RealTimeMIDIClass settings;
    // With SMPTETime at -1 the header takes its frame rate from FrameRate and its ticks per frame
    // from the low byte of DeltaTime.
    settings.SMPTETime = -1;
    settings.FrameRate = 25;
    settings.DeltaTime = RealTimeMIDIClass::SmpteDeltaTime(25, 40);
    MidiFileWriter writer;
    ASSERT_TRUE(settings.WriteHeaderTrack(writer, QStringLiteral("(c)")));
    const QByteArray bytes = writer.ToBytes();
    // The division sits at offset 12, after the tag, length, format and track count of 4 + 4 + 2 +
    // 2 bytes.
    EXPECT_EQ(bytes.mid(12, 2).toHex(), QByteArray("e728"));

    MidiFileReader reader;
    ASSERT_TRUE(reader.Read(bytes)) << reader.Error().toStdString();
    EXPECT_EQ(reader.Division(), MidiFileDivision::SmpteFrames(25, 40));
}

TEST(RealTimeMIDIClass, TextsAreCutToFiftyCharactersAndTrimmed)
{
    RealTimeMIDIClass settings;
    settings.InstrumentReturnString = QStringLiteral("  Acoustic Guitar (nylon)  ");
    // 48 letters, two spaces and "tail": cut at 50 characters it ends in the two spaces, which
    // trimming then removes.
    const QString longName = QStringLiteral("A").repeated(48) + QStringLiteral("  tail");
    MidiFileWriter writer;
    ASSERT_TRUE(settings.WriteTracks(writer, QStringLiteral(" (c) "), longName, 0));

    // Finds the first meta event of the given type on a track, or "missing" so that a lost event
    // fails the comparison.
    const auto textOf = [&](int track, uint8_t type) {
        for (const MidiFileEvent& event : writer.Events())
            if (event.Track == track && event.IsMeta() && event.Data1 == type)
                return event.Data;
        return QByteArray("missing");
    };
    EXPECT_EQ(textOf(1, MidiStatus::MetaCopyright), QByteArray("(c)"));
    EXPECT_EQ(textOf(2, MidiStatus::MetaTrackName), QByteArray(48, 'A'));
    EXPECT_EQ(textOf(3, MidiStatus::MetaInstrumentName), QByteArray("Acoustic Guitar (nylon)"));
}

TEST(RealTimeMIDIClass, TimeSignatureAndSustainedBar)
{
    struct Case {
        int numerator;
        int power;
        long sustain;
    };
    // Denominator holds the power of two, not the note value; with default settings the sustain is
    // numerator × 2000 / 2^power, so 6/8 gives 6 × 2000 / 8 = 1500 and 12/16 gives 12 × 2000 / 16
    // = 1500.
    for (const Case& c : {Case{4, 2, 2000}, Case{3, 2, 1500}, Case{6, 3, 1500}, Case{12, 4, 1500},
                          Case{2, 2, 1000}}) {
        RealTimeMIDIClass settings;
        settings.Numerator = c.numerator;
        settings.Denominator = c.power;
        EXPECT_EQ(settings.SustainLastBarTicks(), c.sustain) << c.numerator << "/" << c.power;

        // Every track's signature carries 24 clocks a click and 8 thirty-seconds.
        MidiFileWriter writer;
        ASSERT_TRUE(settings.WriteTracks(writer, {}, {}, 0));
        int signatures = 0;
        for (const MidiFileEvent& event : writer.Events())
            if (event.IsMeta() && event.Data1 == MidiStatus::MetaTimeSignature) {
                ++signatures;
                EXPECT_EQ(event.Data, Bytes({c.numerator, c.power, 24, 8}));
            }
        // One signature on each of the three tracks.
        EXPECT_EQ(signatures, 3);
    }
}

TEST(RealTimeMIDIClass, ValuesThatCannotBeWrittenFailTheTrack)
{
    // Applies change to fresh default settings and reports whether write then fails.
    const auto fails = [](auto change, auto write) {
        RealTimeMIDIClass settings;
        change(settings);
        MidiFileWriter writer;
        return !write(settings, writer);
    };
    const auto header = [](const RealTimeMIDIClass& s, MidiFileWriter& w) {
        return s.WriteHeaderTrack(w, {});
    };
    const auto instrument = [](const RealTimeMIDIClass& s, MidiFileWriter& w) {
        return s.WriteInstrumentTrack(w, 12);
    };
    // A tempo must fit the three bytes of a tempo event, 1 to 0xFFFFFF; a zero numerator is
    // refused, and pan and instrument must be data bytes of at most 127.
    EXPECT_TRUE(fails([](RealTimeMIDIClass& s) { s.Tempo = -5000; }, header));
    EXPECT_TRUE(fails([](RealTimeMIDIClass& s) { s.Tempo = 0; }, header));
    EXPECT_TRUE(fails([](RealTimeMIDIClass& s) { s.Tempo = 0x1000000; }, header));
    EXPECT_FALSE(fails([](RealTimeMIDIClass& s) { s.Tempo = 0xFFFFFF; }, header));
    EXPECT_TRUE(fails([](RealTimeMIDIClass& s) { s.Numerator = 0; }, header));
    EXPECT_TRUE(fails([](RealTimeMIDIClass& s) { s.Pan = 128; }, instrument));
    EXPECT_TRUE(fails([](RealTimeMIDIClass& s) { s.Instrument = 128; }, instrument));

    RealTimeMIDIClass settings;
    MidiFileWriter writer;
    // An argument of 16 is refused, and the refusal writes no events.
    EXPECT_FALSE(settings.WriteInstrumentTrack(writer, 16));
    EXPECT_EQ(writer.EventCount(), 0);
}
