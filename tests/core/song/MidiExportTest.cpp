#include "song/MidiExport.h"
#include "core/sound/SoundFixture.h"
#include "midifile/MidiFileReader.h"
#include "midifile/MidiStatus.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sound/StrumPlayer.h"
#include "theory/ChordObject.h"

#include <QDir>
#include <QFile>
#include <array>
#include <cmath>
#include <vector>

using namespace fingrove;

namespace {

constexpr int X = -1; // a muted string

struct Pick {
    int string;
    int delay; // delay units; negative closes a riff
};

// A note of the instrument track or of the device's log, in milliseconds.
struct Note {
    double at;
    int status;
    int key;
    int velocity;
};

// A bar of 4/4 at 120 beats a minute: the three high strings on the first beat,
// then the low E alone on the third; the interval closes the bar.
const std::vector<Pick> BarStrum = {{4, 0}, {5, 1}, {6, 1}, {1, 384}, {1, -382}};

// Exports chord sequences played by the strum player, with the sound engine on
// a recording device, and reads the files back.
class MidiExportRun : public test::SoundFixture {
protected:
    void SetUp() override
    {
        engine().SetPlayer(&strummer);
        SetBeatsPerMinute(120);
        context.Sequence().ResetPlayRange();
        context.Chord().SetSelection(0);
    }

    void SetBeatsPerMinute(int beats) { engine().SetTempo(beats / (120.0 * 2.6042)); }

    // The chord of bank slot `slot`: open-string notes plus these frets.
    void SetChord(int slot, const std::array<int, 6>& frets)
    {
        ChordObject& chord = context.Chord();
        const int selection = chord.Selection();
        chord.SetSelection(slot);
        const int open[] = {8, 13, 18, 23, 27, 32};
        for (int s = 1; s <= 6; ++s) {
            const int fret = frets[static_cast<size_t>(s - 1)];
            chord.SetMute(s, fret == X ? StringState::Muted : StringState::Sounds);
            chord.SetFret(s, fret == X ? 0 : fret);
            chord.SetNote(s, open[s - 1] + (fret == X ? 0 : fret));
        }
        chord.SetSelection(selection);
    }
    // Cells 1.. of the sequence with these chords, all selected, all played
    // with one strum.
    void SetSequence(const std::vector<int>& chords, const std::vector<Pick>& picks)
    {
        SetChord(1, {0, 2, 2, 1, 0, 0}); // E major
        SetChord(2, {X, 0, 2, 2, 2, 0}); // A major
        SetChord(3, {X, X, 0, 2, 3, 2}); // D major
        SequenceClass& sequence = context.Sequence();
        for (size_t i = 0; i < chords.size(); ++i) {
            sequence.SetPointer(static_cast<int>(i + 1));
            sequence.SetChordNumber(chords[i]);
        }
        sequence.Last = static_cast<int16_t>(chords.size());
        sequence.SetStart(1);
        sequence.SetFinish(sequence.Last);
        PickSequenceClass& table = context.Picks();
        table.SetSequence(0, static_cast<int>(picks.size()) - 1);
        for (int i = 0; i < static_cast<int>(picks.size()); ++i) {
            table.SetStrings(i, picks[static_cast<size_t>(i)].string);
            table.SetDelay(i, picks[static_cast<size_t>(i)].delay);
            table.SetVolume(i, 90 + i);
        }
        sequence.SetPointer(1);
    }

    // The file written with `settings`, read back.
    MidiFileReader Export(const MidiExportSettings& settings)
    {
        const QString path = user.Path(QStringLiteral("Export.mid"));
        FileError error;
        EXPECT_TRUE(exporter.Save(path, settings, &error)) << error.Description.toStdString();
        MidiFileReader reader;
        EXPECT_TRUE(reader.ReadFile(path)) << reader.Error().toStdString();
        return reader;
    }

    // The channel messages of track 3 after its program change and pan, with
    // their times converted to milliseconds by the file's tempo and division.
    static std::vector<Note> Notes(const MidiFileReader& reader, double msecPerTick = 1.0)
    {
        std::vector<Note> notes;
        if (reader.Tracks().size() < 3)
            return notes;
        for (const MidiFileEvent& e : reader.Tracks()[2].Events) {
            const int kind = e.Status & 0xF0;
            if (kind == 0x90 || kind == 0x80)
                notes.push_back(
                    {static_cast<double>(e.Time) * msecPerTick, e.Status, e.Data1, e.Data2});
        }
        return notes;
    }

    StrumPlayer strummer{context, context.Run, engine(), context.ScalePlayer()};
    MidiExport exporter{context, engine(), strummer, QStringLiteral("(c) the Fingrove developers")};
};

int MetaTempo(const MidiFileReader& reader)
{
    if (reader.Tracks().isEmpty())
        return 0;
    for (const MidiFileEvent& e : reader.Tracks().first().Events)
        if (e.IsMeta() && e.Data1 == MidiStatus::MetaTempo && e.Data.size() == 3)
            return (uint8_t(e.Data[0]) << 16) | (uint8_t(e.Data[1]) << 8) | uint8_t(e.Data[2]);
    return 0;
}

} // namespace

// The default export of three cells (a chord held over two bars, then a
// change) is the live pass itself: the same messages at the same moments, once
// the file's ticks are turned into time by its tempo and division. Written at
// the engine's tempo, the default timing keeps 500 ticks a quarter note.
TEST_F(MidiExportRun, DefaultExportHoldsTheLivePassAtItsTimes)
{
    struct Case {
        int beats;
        long tempo;
    };
    for (const Case& c : {Case{120, 500000}, Case{80, 750000}}) {
        SCOPED_TRACE(c.beats);
        SetBeatsPerMinute(c.beats);
        SetSequence({1, 1, 2}, BarStrum);
        context.Sequence().SongName = QStringLiteral("Three cells");
        const std::size_t logged = device().Log.size();
        const int cell = context.Sequence().Pointer();
        const int chord = context.Chord().Selection();

        const MidiExportSettings settings = exporter.InitialSettings();
        EXPECT_TRUE(settings.DefaultTiming);
        const MidiFileReader file = Export(settings);

        // Nothing reached the device or the windows, and the run is as it was.
        EXPECT_EQ(device().Log.size(), logged);
        EXPECT_TRUE(view.Strings.empty());
        EXPECT_FALSE(engine().MIDIToggle);
        EXPECT_EQ(engine().DemoFlag, 0);
        EXPECT_EQ(context.Sequence().Pointer(), cell);
        EXPECT_EQ(context.Chord().Selection(), chord);
        EXPECT_EQ(engine().Start, 1);
        EXPECT_EQ(engine().Finish, 3);

        EXPECT_EQ(file.Format(), 1);
        EXPECT_EQ(file.DeclaredTracks(), 3);
        EXPECT_EQ(file.Division(), MidiFileDivision::Metrical(500));
        EXPECT_EQ(MetaTempo(file), c.tempo);
        ASSERT_EQ(file.Tracks().size(), 3);
        const auto& track3 = file.Tracks()[2].Events;
        ASSERT_GE(track3.size(), 4);
        EXPECT_EQ(track3[2].Status, 0xCC); // program change on channel 13
        EXPECT_EQ(track3[2].Data1, engine().Sound.InstrumentType);
        EXPECT_EQ(track3[3].Status, 0xBC); // centre pan
        EXPECT_EQ(track3[3].Data2, 64);
        EXPECT_EQ(file.Tracks()[1].Events.value(1).Data, QByteArray("Three cells"));
        // 4/4 with 24 clocks a click and 8 thirty-seconds a quarter, first on
        // the title and instrument tracks, after the copyright and tempo on
        // the first.
        for (const auto& [track, at] : {std::pair{0, 2}, {1, 0}, {2, 0}}) {
            const MidiFileEvent signature = file.Tracks()[track].Events.value(at);
            EXPECT_EQ(signature.Data1, MidiStatus::MetaTimeSignature) << track;
            EXPECT_EQ(signature.Data, QByteArray::fromHex("04021808")) << track;
        }

        // The first cell's 4 notes; the second's, each stopping the string's
        // old note as it sounds; the chord change stopping all 4; the A
        // chord's 3 (its low E muted), stopped at the end.
        const double msecPerTick = static_cast<double>(c.tempo) / 500.0 / 1000.0;
        const std::vector<Note> written = Notes(file, msecPerTick);
        ASSERT_EQ(written.size(), 4u + (4 + 4) + (4 + 3) + 3);
        for (const Note& n : written)
            EXPECT_EQ(n.status & 0x0F, 12);
        EXPECT_EQ(static_cast<long>(file.Tracks()[2].EndTime), exporter.TotalTime());

        const double started = device().Now;
        engine().StartStopStrum();
        world.Run(static_cast<double>(exporter.TotalTime()) * msecPerTick + 1);
        engine().StartStopStrum();
        auto live = device().QueuedLog();
        for (auto& sent : live)
            sent.At -= started;
        // The live pass ends where the file does; the next one starts later.
        ASSERT_GE(live.size(), written.size());
        for (size_t i = 0; i < written.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(written[i].status, live[i].Message.Status);
            EXPECT_EQ(written[i].key, live[i].Message.Data1);
            EXPECT_EQ(written[i].velocity, live[i].Message.Data2);
            EXPECT_NEAR(written[i].at, live[i].At, 1e-6);
        }
        for (size_t i = written.size(); i < live.size(); ++i)
            EXPECT_GT(live[i].At, written.back().at);

        device().Log.clear();
        view.Strings.clear();
        engine().DemoFlag = 0;
        world.Run(10000);
    }
}

// The timing format and ticks become the header's division word; the tempo
// is written as chosen unless the default timing sets it from the engine.
TEST_F(MidiExportRun, TimingChoicesMakeTheDivisionWordAndTempo)
{
    struct Case {
        const char* name;
        int beats;
        int frames;
        int ticks;
        bool defaultTiming;
        long tempo;
        const char* word;
        long writtenTempo;
    };
    const Case cases[] = {
        {"default at 120", 120, 0, 96, true, 300000, "01f4", 500000},
        {"default at 90", 90, 0, 96, true, 300000, "01f4", 666667},
        {"96 ticks a quarter", 120, 0, 96, false, 600000, "0060", 600000},
        {"25 frames, 40 ticks", 120, 25, 40, false, 500000, "e728", 500000},
        {"30 frames, 300 ticks cut to 255", 120, 30, 300, false, 500000, "e2ff", 500000},
        {"29 frames, 4 ticks", 120, 29, 4, false, 500000, "e304", 500000},
        {"default SMPTE at 120", 120, 30, 4, true, 450000, "e728", 450000},
        {"default SMPTE at 90", 90, 24, 4, true, 450000, "e71e", 450000},
    };
    SetSequence({1}, BarStrum);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBeatsPerMinute(c.beats);
        MidiExportSettings settings;
        settings.FramesPerSecond = c.frames;
        settings.Ticks = c.ticks;
        settings.DefaultTiming = c.defaultTiming;
        settings.Tempo = c.tempo;
        const MidiFileReader file = Export(settings);
        EXPECT_EQ(QByteArray::number(file.Division().Word(), 16).rightJustified(4, '0'),
                  QByteArray(c.word));
        EXPECT_EQ(MetaTempo(file), c.writtenTempo);
        // One program tick is one tick of the file, whatever the timing.
        EXPECT_EQ(static_cast<long>(file.Tracks().value(2).EndTime), exporter.TotalTime());
    }
}

// The closing bar: the final note-offs come one bar of the chosen signature
// (at 500 ticks a quarter note) after the sequence's time, which ends with the
// strum's closing interval after its last pick.
TEST_F(MidiExportRun, SustainingTheLastBarAddsOneBarOfTheSignature)
{
    struct Case {
        int numerator;
        int power;
        long bar;
    };
    SetSequence({2, 1}, BarStrum);
    const long interval = -995; // the strum's closing -382 delay units
    for (const Case& c : {Case{3, 2, 1500}, Case{4, 2, 2000}, Case{6, 3, 1500}, Case{2, 2, 1000}}) {
        SCOPED_TRACE(c.numerator);
        MidiExportSettings settings = exporter.InitialSettings();
        settings.Numerator = c.numerator;
        settings.DenominatorPower = c.power;
        const std::vector<Note> plain = Notes(Export(settings));
        settings.SustainLastBar = true;
        const MidiFileReader file = Export(settings);
        const std::vector<Note> sustained = Notes(file);
        ASSERT_EQ(sustained.size(), plain.size());
        ASSERT_FALSE(plain.empty());

        double lastPick = 0;
        for (const Note& n : sustained)
            if (n.velocity > 0)
                lastPick = n.at;
        // The E chord's four strings stop together, the file ending with them.
        for (size_t i = sustained.size() - 4; i < sustained.size(); ++i) {
            EXPECT_EQ(sustained[i].velocity, 0);
            EXPECT_DOUBLE_EQ(sustained[i].at, plain[i].at + static_cast<double>(c.bar));
            EXPECT_DOUBLE_EQ(sustained[i].at, lastPick + static_cast<double>(-interval + c.bar));
        }
        EXPECT_DOUBLE_EQ(static_cast<double>(file.Tracks()[2].EndTime), sustained.back().at);
    }
}

// All the cells, or only the selection; the accompaniment is never written,
// even when it would play with the sequence.
TEST_F(MidiExportRun, TheRangeIsAllOrTheSelectionAndOnlyTheGuitarIsWritten)
{
    SetSequence({1, 2, 3}, BarStrum);
    context.Sequence().SetStart(2);
    context.Sequence().SetFinish(3);
    engine().Jazz.PlayJazz = 1;
    engine().Jazz.JazzSequence = true;
    context.Sequence().Active = -1;
    const std::size_t logged = device().Log.size();

    const auto struck = [](const std::vector<Note>& notes) {
        std::vector<int> keys;
        for (const Note& n : notes) {
            EXPECT_EQ(n.status & 0x0F, 12);
            if (n.velocity > 0)
                keys.push_back(n.key);
        }
        return keys;
    };
    MidiExportSettings settings = exporter.InitialSettings();
    const std::vector<int> all = struck(Notes(Export(settings)));
    settings.SelectionOnly = true;
    const std::vector<int> selection = struck(Notes(Export(settings)));
    // E major sounds 4 strings of the strum, A and D major 3 (the low E muted).
    ASSERT_EQ(all.size(), 4u + 3 + 3);
    EXPECT_EQ(selection, std::vector<int>(all.begin() + 4, all.end()));
    EXPECT_EQ(device().Log.size(), logged);
}

// A backing track rendered to sound takes the accompaniment as a fourth track:
// its instrument, then the notes the sequencer would play beside the guitar,
// at the same moments, while the guitar's track stays the plain export. Only
// the selected cells are accompanied when only they are exported.
TEST_F(MidiExportRun, TheBackingTrackAddsTheLiveAccompaniment)
{
    // The same draws for the live pass and the file: the masks and notes vary
    // from cell to cell.
    int drawn = 0;
    engine().SetRandomSource([&drawn] { return std::fmod(0.37 * ++drawn, 1.0); });
    engine().Jazz.NoteMask = {0xFF, 0x55, 0x11, 0x33};
    engine().Jazz.NoteMaskProb = {1, 1, 1, 1};
    engine().Jazz.JazzSequence = true;
    engine().Sound.JazzInstrType = 33;
    engine().Jazz.ChdSelectRoot = 7; // E
    SetSequence({1, 2, 3, 1}, BarStrum);
    context.Sequence().SetStart(2);
    context.Sequence().SetFinish(4);

    const auto channelNotes = [](const QList<MidiFileEvent>& events) {
        std::vector<Note> notes;
        for (const MidiFileEvent& e : events)
            if ((e.Status & 0xF0) == 0x90)
                notes.push_back({static_cast<double>(e.Time), e.Status, e.Data1, e.Data2});
        return notes;
    };
    for (const bool selectionOnly : {false, true}) {
        SCOPED_TRACE(selectionOnly);
        MidiExportSettings settings = exporter.InitialSettings();
        settings.SelectionOnly = selectionOnly;
        ASSERT_TRUE(exporter.Build(settings));
        const QByteArray guitarOnly = exporter.Writer().ToBytes();
        drawn = 0;
        ASSERT_TRUE(exporter.AppendAccompaniment(context.ScalePlayer()));
        MidiFileReader file;
        ASSERT_TRUE(file.Read(exporter.Writer().ToBytes())) << file.Error().toStdString();
        MidiFileReader plain;
        ASSERT_TRUE(plain.Read(guitarOnly));
        ASSERT_EQ(file.Tracks().size(), 4);
        EXPECT_EQ(file.Tracks()[2].Events, plain.Tracks()[2].Events);
        const QList<MidiFileEvent>& backing = file.Tracks()[3].Events;
        ASSERT_FALSE(backing.isEmpty());
        EXPECT_EQ(backing[0].Status, 0xCB); // program change on channel 12
        EXPECT_EQ(backing[0].Data1, 33);
        const std::vector<Note> written = channelNotes(backing);

        // The sequencer playing the same range with the same draws.
        context.Sequence().Active = -1;
        engine().Start = selectionOnly ? 2 : 1;
        engine().Finish = 4;
        drawn = 0;
        const double started = device().Now;
        engine().StartStopStrum();
        world.Run(static_cast<double>(exporter.TotalTime()) + 1);
        engine().StartStopStrum();
        context.Sequence().Active = 0;
        std::vector<Note> live;
        for (const auto& sent : device().QueuedLog())
            if (sent.Message.Status == 0x9B)
                live.push_back({sent.At - started, sent.Message.Status, sent.Message.Data1,
                                sent.Message.Data2});

        // 4 or 3 bars of 8 slots, the masks sounding 8, 4, 2 or 4 of them:
        // each note started and stopped.
        ASSERT_GE(written.size(), 2u * (selectionOnly ? 3 : 4) * 2);
        ASSERT_GE(live.size(), written.size());
        // Each pass first stops the note the pass before left sounding,
        // whichever that was.
        EXPECT_EQ(written[0].velocity, 0);
        EXPECT_EQ(live[0].velocity, 0);
        for (size_t i = 1; i < written.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(written[i].status, live[i].status);
            EXPECT_EQ(written[i].key, live[i].key);
            EXPECT_EQ(written[i].velocity, live[i].velocity);
            EXPECT_NEAR(written[i].at, live[i].at, 1e-6);
        }
        EXPECT_LE(written.back().at, static_cast<double>(exporter.TotalTime()));
        EXPECT_EQ(written.back().velocity, 0);

        device().Log.clear();
        view.Strings.clear();
        engine().DemoFlag = 0;
        world.Run(10000);
    }
}

// A file that cannot be written, or settings or notes that cannot be, fail
// the save once with the reason; no file appears and one already there is kept.
TEST_F(MidiExportRun, AFailedSaveLeavesNoFileAndKeepsAnOldOne)
{
    struct Case {
        const char* name;
        bool blockedFolder;
        int highFret; // on the top string: 100 makes a key past 127
        void (*change)(MidiExportSettings&);
    };
    const auto none = [](MidiExportSettings&) {};
    const Case cases[] = {
        {"folder is a file", true, 0, none},
        {"tempo 0", false, 0,
         [](MidiExportSettings& s) {
             s.DefaultTiming = false;
             s.Tempo = 0;
         }},
        {"ticks past the word", false, 0,
         [](MidiExportSettings& s) {
             s.DefaultTiming = false;
             s.Ticks = 40000;
         }},
        {"channel 17", false, 0, [](MidiExportSettings& s) { s.Channel = 16; }},
        {"a key past 127", false, 100, none},
    };
    const QByteArray old("an older export");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSequence({1}, BarStrum);
        SetChord(1, {0, 2, 2, 1, 0, c.highFret});
        test::TempDir dir;
        dir.Write(QStringLiteral("Blocker"), "not a folder");
        const QString kept = dir.Write(QStringLiteral("Kept.mid"), old);
        const QString path = c.blockedFolder ? dir.Path(QStringLiteral("Blocker/Song.mid")) : kept;
        MidiExportSettings settings = exporter.InitialSettings();
        c.change(settings);

        FileError error;
        EXPECT_FALSE(exporter.Save(path, settings, &error));
        EXPECT_EQ(error.Number, FileError::FileAccess);
        EXPECT_TRUE(error.Description.contains(path)) << error.Description.toStdString();
        EXPECT_TRUE(dialogs.Messages.isEmpty());
        EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList({QStringLiteral("Blocker"), QStringLiteral("Kept.mid")}));
        EXPECT_EQ(dir.Read(QStringLiteral("Kept.mid")), old);
    }
    // Nothing of a failure stays behind: the next export is whole.
    SetChord(1, {0, 2, 2, 1, 0, 0});
    EXPECT_EQ(Notes(Export(exporter.InitialSettings())).size(), 8u);
}
