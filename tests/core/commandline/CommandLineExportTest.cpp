/*
 * Checks the command-line MIDI and sound exports against what the export window builds from the
 * same saved sequence. Each test runs the program with a temporary home whose settings choose
 * instrument 30, on a four-cell sequence that SetUp saves with the program's own saver.
 * WindowExport rebuilds the window's file inside the test process, so parsed event lists from both
 * sides can be compared. TearDown checks that the settings file is unchanged and that no data
 * folder was made. The sound tests skip without a SoundFont, and the mido check is dropped where
 * Python or mido is missing.
 */
#include "core/commandline/ProgramRun.h"
#include "core/sequence/CatalogueHost.h"
#include "core/sound/WavFile.h"
#include "midifile/MidiFileReader.h"
#include "midifile/MidiStatus.h"
#include "program/TempoScale.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "song/MidiExport.h"
#include "song/SequenceSaverClass.h"
#include "sound/InstrumentListClass.h"
#include "sound/StrumPlayer.h"
#include "sound/backends/AudioRender.h"
#include "sound/backends/FluidSynthBackend.h"
#include "support/TestContext.h"
#include "theory/ChordObject.h"
#include "theory/StringState.h"
#include "theory/SystemLists.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// The settings file of the user the program runs for: a nylon-string guitar
// chosen in the MIDI setup.
const QByteArray UserSettings = "[MIDI]\nInstrument=30\n";
// Must match the Instrument value in UserSettings; WindowExport puts it straight into its run's
// MIDI setup so both sides use the same instrument.
constexpr int StoredInstrument = 30;
// The tempo slider the sequence is saved with (about 146 beats a minute).
constexpr int SavedTempoSlider = 150;

// A run of the program with a strum list and the chord catalogue, as start-up
// leaves it.
struct ExportRun {
    ExportRun()
    {
        // The chord catalogue must load with result number 0 before strums are set up; then the
        // first strum is selected and the sequence pointer goes to cell 0.
        EXPECT_EQ(SystemLists(c.Folder).FillChordData(c.Filer).Number, 0);
        c.Strums().Init();
        host.SelectStrum(0);
        c.Sequence().SetPointer(0);
    }
    SequenceSaverClass Saver()
    {
        // A new saver is built on each call, over the current pieces of the run's context.
        return SequenceSaverClass(c, c.Run, c.Texts, c.Dialog(), c.Folder, c.Board(), c.MCI());
    }

    test::TestContext run;
    // A reference into run, so run has to be declared before c, and c before host, which is built
    // from it.
    RunContext& c = run.context;
    test::CatalogueHost host{c};
};

void SetChord(ChordObject& chord, int slot, const std::array<int, 6>& frets)
{
    // A fret of -1 in the array mutes the string; its fret and note are still set, as if it were
    // open, through max with 0.
    constexpr int Muted = -1;
    chord.SetSelection(slot);
    // The note value of each open string; a fretted note adds the fret, e.g. string 2 at fret 2
    // gives 13 + 2 = 15.
    const int open[] = {8, 13, 18, 23, 27, 32};
    for (int s = 1; s <= 6; ++s) {
        const int fret = frets[static_cast<size_t>(s - 1)];
        chord.SetMute(s, fret == Muted ? StringState::Muted : StringState::Sounds);
        chord.SetFret(s, std::max(fret, 0));
        chord.SetNote(s, open[s - 1] + std::max(fret, 0));
    }
    // LastChord only grows, so setting slot 1 after slot 2 leaves it at 2.
    chord.LastChord = static_cast<int16_t>(std::max<int>(chord.LastChord, slot));
}

// Saves a sequence of four cells (E, E, A, E) on the first standard strum,
// with notes (which an export must not stop to show) and its own tempo.
void WriteSequence(const QString& path)
{
    ExportRun s;
    ChordObject& chord = s.c.Chord();
    // Slot 1 gets the E shape and slot 2 the A shape with string 1 muted; the two chords make the
    // E, E, A, E cells.
    SetChord(chord, 1, {0, 2, 2, 1, 0, 0});
    SetChord(chord, 2, {-1, 0, 2, 2, 2, 0});
    chord.SetCount(2);
    chord.SetSelection(0);
    // Each cell copies this strum's pointer and limit, so the limit must be positive.
    const PickSequenceClass::StrumSlot strum = s.c.Picks().Slots().front();
    ASSERT_GT(strum.Limit, 0);
    SequenceClass& sequence = s.c.Sequence();
    const int chords[] = {1, 1, 2, 1};
    // Cells are numbered from 1; afterwards the pointer goes back to 0, where the ExportRun
    // constructor left it.
    for (int cell = 1; cell <= 4; ++cell) {
        sequence.SetPointer(cell);
        sequence.SetChordNumber(chords[cell - 1]);
        sequence.SetStrumChoice(strum.Pointer);
        sequence.SetLimit(strum.Limit);
    }
    // Last marks the final cell, so exactly four cells are saved.
    sequence.Last = 4;
    sequence.SetPointer(0);
    s.host.Tempo = SavedTempoSlider;
    // The two texts answer the saver's input prompts and path answers its file prompt; "Four
    // cells" later shows up as the name on track 1.
    s.run.dialogs.Inputs = {QStringLiteral("Four cells"), QStringLiteral("Let it ring.")};
    s.run.dialogs.Files = {path};
    ASSERT_TRUE(s.Saver().Save());
}

// What the export window makes of the file with its defaults, changed by
// `adjust`, loaded in a run whose MIDI setup chose StoredInstrument.
MidiFileReader
WindowExport(const QString& path,
             const std::function<void(MidiExportSettings&, const ProgramFolder&)>& adjust)
{
    ExportRun s;
    // Set before Retrieve and InitialSettings, so the window's defaults pick the stored instrument
    // as the command line does.
    s.c.MCI().Sound.InstrumentType = StoredInstrument;
    EXPECT_TRUE(s.Saver().Retrieve(path));
    // Retrieve restores the saved slider; the MIDI tempo is then set from that slider's factor
    // before the export is built.
    EXPECT_EQ(s.host.Tempo, SavedTempoSlider);
    s.c.MCI().SetTempo(TempoScale::FactorAt(s.host.Tempo));
    StrumPlayer player(s.c, s.c.Run, s.c.MCI(), s.c.ScalePlayer());
    MidiExport exporter(s.c, s.c.MCI(), player, QStringLiteral("(c)"));
    MidiExportSettings settings = exporter.InitialSettings();
    settings.InstrumentName =
        InstrumentListClass::GetInstrumentName(s.c.Folder, settings.Instrument).trimmed();
    // An empty adjust keeps the window's defaults.
    if (adjust)
        adjust(settings, s.c.Folder);
    QString reason;
    EXPECT_TRUE(exporter.Build(settings, &reason)) << reason.toStdString();
    MidiFileReader reader;
    // The bytes go through the same reader as the command-line file, so both are compared as
    // parsed events rather than raw bytes.
    EXPECT_TRUE(reader.Read(exporter.Writer().ToBytes()));
    return reader;
}

using test::Outcome;
using test::RunProgram;

class CommandLineExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings go under the temporary home's config/fingrove, the same file name
        // DefaultPath uses.
        ASSERT_TRUE(QDir().mkpath(home.Path(QStringLiteral("config/fingrove"))));
        home.Write(QStringLiteral("config/fingrove/fingrove.ini"), UserSettings);
        // The sequence is saved once, before any case of the test runs.
        WriteSequence(sequence);
    }
    void TearDown() override
    {
        // The user's settings were read, never written; the user's data
        // folder (SONG.INI, the strum files) was never made.
        EXPECT_EQ(home.Read(QStringLiteral("config/fingrove/fingrove.ini")), UserSettings);
        EXPECT_FALSE(QFileInfo::exists(home.Path(QStringLiteral("data/fingrove"))));
    }

    test::TempDir home;
    test::TempDir files;
    // files is declared before this member, so it exists when its Path is taken.
    const QString sequence = files.Path(QStringLiteral("Four cells.fgs"));
};

long MetaTempo(const MidiFileReader& reader)
{
    // Only track 0 is searched; without a three-byte tempo event the result is 0.
    for (const MidiFileEvent& e : reader.Tracks().value(0).Events)
        if (e.IsMeta() && e.Data1 == MidiStatus::MetaTempo && e.Data.size() == 3)
            return (uint8_t(e.Data[0]) << 16) | (uint8_t(e.Data[1]) << 8) | uint8_t(e.Data[2]);
    return 0;
}

} // namespace

// The file is the export window's, event for event, with its defaults or with
// the options standing for its boxes: the sequence's tempo, the instrument
// of the MIDI setup, channel 13 unless chosen. Only the copyright line (the
// window's own text) is left out of the comparison.
TEST_F(CommandLineExport, MidiFileIsTheWindowsExport)
{
    using Adjust = std::function<void(MidiExportSettings&, const ProgramFolder&)>;
    struct Case {
        const char* name;
        QStringList options;
        Adjust adjust;
    };
    // Each case gives the command-line options and the matching changes to the window's settings;
    // both exports must then agree.
    const Case cases[] = {
        {"defaults", {}, {}},
        {"every box",
         {QStringLiteral("--ticks"), QStringLiteral("96"), QStringLiteral("--tempo=600000"),
          QStringLiteral("--time-signature"), QStringLiteral("3/4"), QStringLiteral("--instrument"),
          QStringLiteral("40"), QStringLiteral("--channel"), QStringLiteral("2"),
          QStringLiteral("--pan"), QStringLiteral("10"), QStringLiteral("--sustain")},
         [](MidiExportSettings& s, const ProgramFolder& folder) {
             s.DefaultTiming = false;
             s.Ticks = 96;
             s.Tempo = 600000;
             s.Numerator = 3;
             // The time signature 3/4 gives numerator 3 and denominator power 2, since 2 to the
             // power 2 is 4.
             s.DenominatorPower = 2;
             s.Instrument = 40;
             s.InstrumentName = InstrumentListClass::GetInstrumentName(folder, 40).trimmed();
             // --channel 2 on the command line becomes Channel 1 here, so the settings count
             // channels from 0.
             s.Channel = 1;
             s.Pan = 10;
             s.SustainLastBar = true;
         }},
        {"frame timing with the list's ticks",
         {QStringLiteral("--smpte"), QStringLiteral("30")},
         [](MidiExportSettings& s, const ProgramFolder&) {
             // --smpte 30 alone switches to frame timing; 40 ticks is what the window's list gives
             // with it.
             s.DefaultTiming = false;
             s.FramesPerSecond = 30;
             s.Ticks = 40;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = files.Path(QStringLiteral("out.mid"));
        // Removing the last case's output keeps a failed run from passing on a stale file.
        QFile::remove(out);
        const Outcome run = RunProgram(
            home, QStringList{QStringLiteral("--export-midi"), sequence, out} + c.options);
        EXPECT_EQ(run.Exit, 0);
        EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();

        MidiFileReader written;
        ASSERT_TRUE(written.ReadFile(out)) << written.Error().toStdString();
        const MidiFileReader expected = WindowExport(sequence, c.adjust);
        EXPECT_EQ(written.Format(), 1);
        EXPECT_EQ(written.Division(), expected.Division());
        ASSERT_EQ(written.Tracks().size(), 3);
        ASSERT_EQ(expected.Tracks().size(), 3);
        EXPECT_EQ(written.Tracks()[0].Events.mid(1), expected.Tracks()[0].Events.mid(1));
        EXPECT_EQ(written.Tracks()[0].Events.value(0).Data1, MidiStatus::MetaCopyright);
        for (int t = 1; t < 3; ++t) {
            EXPECT_EQ(written.Tracks()[t].Events, expected.Tracks()[t].Events) << t;
            EXPECT_EQ(written.Tracks()[t].EndTime, expected.Tracks()[t].EndTime) << t;
        }
        // Event 1 of track 1 carries the sequence's title.
        EXPECT_EQ(written.Tracks()[1].Events.value(1).Data, QByteArray("Four cells"));
    }

    // The defaults' meaning, beyond agreeing with the window: the sequence's
    // own tempo (not 120 a minute), the stored instrument on channel 13 and
    // all four cells' notes.
    const Outcome run = RunProgram(
        home, {QStringLiteral("--export-midi"), sequence, files.Path(QStringLiteral("d.mid"))});
    ASSERT_EQ(run.Exit, 0);
    MidiFileReader file;
    ASSERT_TRUE(file.ReadFile(files.Path(QStringLiteral("d.mid"))));
    // The default timing is 500 ticks per quarter note.
    EXPECT_EQ(file.Division(), MidiFileDivision::Metrical(500));
    // Slider 150 gives 150 / 320 × 120 × 2.6042 ≈ 146.49, rounded to 146 a minute; the tempo event
    // then holds 60000000 / 146 ≈ 410959 microseconds.
    const long bpm = std::lround(SavedTempoSlider / 320.0 * 120.0 * 2.6042);
    EXPECT_EQ(MetaTempo(file), std::lround(60000000.0 / static_cast<double>(bpm)));
    const auto& track = file.Tracks().value(2).Events;
    ASSERT_GE(track.size(), 4);
    // 0xCC is a program change on channel 13 (status channel nibble C is the 0-based 12).
    EXPECT_EQ(track[2].Status, 0xCC);
    EXPECT_EQ(track[2].Data1, StoredInstrument);
    // A control change on channel 13 carrying the value 64.
    EXPECT_EQ(track[3].Status, 0xBC);
    EXPECT_EQ(track[3].Data2, 64);
    int noteOns = 0;
    for (const MidiFileEvent& e : track)
        noteOns += e.Status == 0x9C && e.Data2 > 0;
    // At least three notes for each of the four cells.
    EXPECT_GE(noteOns, 4 * 3);
}

// Anything wrong gives one line on standard error, exit status 2 and no file.
TEST_F(CommandLineExport, FailuresSayWhyOnOneLineAndWriteNothing)
{
    // A title line followed by a quoted value that is never closed.
    const QString damaged = files.Write(QStringLiteral("damaged.fgs"), "\"Four cells\"\r\n\"no");
    const QString out = files.Path(QStringLiteral("out.mid"));
    // A folder already stands at folder.mid, so a file cannot be written there.
    ASSERT_TRUE(QDir().mkpath(files.Path(QStringLiteral("folder.mid"))));
    struct Case {
        const char* name;
        QStringList arguments;
        const char* said;
    };
    // Builds a valid export command plus one option and its value, so only that option can cause
    // the failure.
    const auto withOption = [&](const char* option, const char* value) {
        return QStringList{QStringLiteral("--export-midi"), sequence, out,
                           QString::fromLatin1(option), QString::fromLatin1(value)};
    };
    const Case cases[] = {
        {"a damaged sequence", {QStringLiteral("--export-midi"), damaged, out}, "damaged.fgs"},
        {"no such sequence",
         {QStringLiteral("--export-midi"), files.Path(QStringLiteral("none.fgs")), out},
         "none.fgs"},
        {"an output folder that is not there",
         {QStringLiteral("--export-midi"), sequence, files.Path(QStringLiteral("no/out.mid"))},
         "out.mid"},
        {"an output that is a folder",
         {QStringLiteral("--export-midi"), sequence, files.Path(QStringLiteral("folder.mid"))},
         "folder.mid"},
        {"no output named", {QStringLiteral("--export-midi"), sequence}, "--export-midi"},
        {"tempo 0 (the window takes 240000)", withOption("--tempo", "0"), "--tempo"},
        {"tempo too large for the file", withOption("--tempo", "8388608"), "--tempo"},
        {"ticks beyond the box", withOption("--ticks", "40000"), "--ticks"},
        {"no ticks", withOption("--ticks", "0"), "--ticks"},
        {"frame ticks beyond a byte",
         withOption("--ticks", "300") << QStringLiteral("--smpte") << QStringLiteral("25"), "255"},
        {"an unknown frame rate", withOption("--smpte", "26"), "--smpte"},
        {"a numerator over 32", withOption("--time-signature", "33/4"), "--time-signature"},
        {"a denominator off the list", withOption("--time-signature", "3/5"), "--time-signature"},
        {"channel 17", withOption("--channel", "17"), "--channel"},
        {"channel 0", withOption("--channel", "0"), "--channel"},
        {"an instrument that is no number", withOption("--instrument", "guitar"), "--instrument"},
        {"pan 128", withOption("--pan", "128"), "--pan"},
        {"an option without its value",
         {QStringLiteral("--export-midi"), sequence, out, QStringLiteral("--pan")},
         "--pan"},
        {"an unknown option", withOption("--speed", "2"), "--speed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunProgram(home, c.arguments);
        EXPECT_EQ(run.Exit, 2);
        // The line must begin with the program's prefix, end in one newline, hold no other
        // newline, and name the bad input.
        EXPECT_TRUE(run.Err.startsWith(QLatin1String("fingrove: "))) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.endsWith(u'\n'));
        EXPECT_EQ(run.Err.count(u'\n'), 1) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(QLatin1String(c.said))) << run.Err.toStdString();
        // No case may make the output file or the missing "no" folder.
        EXPECT_FALSE(QFileInfo::exists(out));
        EXPECT_FALSE(QFileInfo::exists(files.Path(QStringLiteral("no"))));
    }
}

// The usage names both exports and every option, on standard output.
TEST_F(CommandLineExport, HelpListsTheExports)
{
    const Outcome run = RunProgram(home, {QStringLiteral("--help")});
    EXPECT_EQ(run.Exit, 0);
    // Checked on standard output; run.Err is not examined here.
    for (const char* word : {"--export-midi", "--export-audio", "--ticks", "--smpte", "--tempo",
                             "--time-signature", "--instrument", "--channel", "--pan", "--sustain"})
        EXPECT_TRUE(run.Out.contains(QLatin1String(word))) << word;
}

// The sound export plays the window's MIDI file: as long as the file and the
// tail, and not silent.
TEST_F(CommandLineExport, AudioFileSoundsTheSequence)
{
    // Without the default SoundFont no sound can be rendered, so the test is skipped.
    if (!QFileInfo(FluidSynthBackend::DefaultSoundFont()).isFile())
        GTEST_SKIP() << "no General MIDI SoundFont installed";
    const QString out = files.Path(QStringLiteral("out.wav"));
    const Outcome run = RunProgram(home, {QStringLiteral("--export-audio"), sequence, out});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();

    const test::WavFile wav = test::WavFile::Read(out);
    EXPECT_TRUE(wav.Riff);
    EXPECT_EQ(wav.Channels, 2);
    EXPECT_EQ(wav.SampleRate, 44100);
    EXPECT_EQ(wav.Bits, 16);
    const MidiFileReader midi = WindowExport(sequence, {});
    // Length is end ticks / 500 ticks per quarter × microseconds per quarter / 1e6; e.g. 4000
    // ticks at 410959 gives 3.29 s, before the render tail is added.
    const double seconds = static_cast<double>(midi.Tracks()[2].EndTime) / 500.0 *
                           static_cast<double>(MetaTempo(midi)) / 1e6;
    EXPECT_EQ(wav.Frames(), std::llround((seconds + AudioRender::TailSeconds) * 44100));
    // A 16-bit peak above 1000 means the file is not silent.
    EXPECT_GT(wav.Peak(0, wav.Frames()), 1000);
}

// The sound export is the MIDI export played through the synthesizer, with
// the accompaniment added when the sequence has it on (the shipped blues
// backing track) and nothing added when it is off.
TEST_F(CommandLineExport, AudioAddsTheAccompanimentWhenTheSequenceHasItOn)
{
    if (!QFileInfo(FluidSynthBackend::DefaultSoundFont()).isFile())
        GTEST_SKIP() << "no General MIDI SoundFont installed";
    struct Case {
        const char* name;
        QString in;
        bool accompanied;
    };
    const Case cases[] = {
        {"four cells", sequence, false},
        {"blues backing track", QStringLiteral(FINGROVE_BUILD_DATA "/Sequences/Pentatonic.fgs"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same three paths are reused by each case.
        const QString midi = files.Path(QStringLiteral("guitar.mid"));
        const QString guitar = files.Path(QStringLiteral("guitar.wav"));
        const QString backing = files.Path(QStringLiteral("backing.wav"));
        ASSERT_EQ(RunProgram(home, {QStringLiteral("--export-midi"), c.in, midi}).Exit, 0);
        QFile exported(midi);
        ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
        AudioRender render;
        // Renders the exported MIDI on its own, to give the guitar-only sound the full export is
        // compared with.
        ASSERT_TRUE(render.Render(exported.readAll(), guitar)) << render.Error().toStdString();
        const Outcome run = RunProgram(home, {QStringLiteral("--export-audio"), c.in, backing});
        ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();

        const test::WavFile alone = test::WavFile::Read(guitar);
        const test::WavFile full = test::WavFile::Read(backing);
        // The accompaniment must not lengthen the file; the samples differ only when it is mixed
        // in.
        ASSERT_EQ(full.Frames(), alone.Frames());
        ASSERT_GT(alone.Peak(0, alone.Frames()), 1000);
        EXPECT_EQ(full.Samples != alone.Samples, c.accompanied);
    }
}

// Every sequence that comes with the program exports for other programs: the
// MIDI file reads cleanly in an independent reader (Python's mido, where it
// is installed) with the guitar's notes on channel 13, and the sound export
// is audible.
TEST_F(CommandLineExport, ShippedSequencesExportForOtherPrograms)
{
    // Tries the system path first, then PATH; python stays empty when neither has it.
    QString python = QStringLiteral("/usr/bin/python3");
    if (!QFileInfo(python).isExecutable())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    const bool soundFont = QFileInfo(FluidSynthBackend::DefaultSoundFont()).isFile();
    // mido counts channels from 0, so channel 12 is the guitar's channel 13. The script prints the
    // file type, the track count and whether any notes sound.
    const char* const countNotes = R"(
import sys, mido
f = mido.MidiFile(sys.argv[1])
notes = sum(1 for m in f.tracks[2] if m.type == 'note_on' and m.velocity > 0 and m.channel == 12)
print(f.type, len(f.tracks), notes > 0)
)";
    const QStringList shipped = QDir(QStringLiteral(FINGROVE_BUILD_DATA "/Sequences"))
                                    .entryList({QStringLiteral("*.fgs")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(shipped.isEmpty());
    for (const QString& name : shipped) {
        SCOPED_TRACE(name.toStdString());
        const QString in = QStringLiteral(FINGROVE_BUILD_DATA "/Sequences/") + name;
        const QString midi = files.Path(QStringLiteral("shipped.mid"));
        const Outcome exported = RunProgram(home, {QStringLiteral("--export-midi"), in, midi});
        ASSERT_EQ(exported.Exit, 0) << exported.Err.toStdString();
        if (!python.isEmpty()) {
            QProcess reader;
            reader.start(python, {QStringLiteral("-c"), QString::fromLatin1(countNotes), midi});
            ASSERT_TRUE(reader.waitForFinished(30000));
            const QString err = QString::fromUtf8(reader.readAllStandardError());
            // Without mido, python is cleared so the remaining files skip the reader check.
            if (err.contains(QStringLiteral("No module named"))) {
                python.clear(); // no mido here: the sound export is still checked
            } else {
                EXPECT_EQ(reader.exitCode(), 0) << err.toStdString();
                EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(),
                          QStringLiteral("1 3 True"));
            }
        }
        // Without a SoundFont only the MIDI side is checked.
        if (!soundFont)
            continue;
        const QString wav = files.Path(QStringLiteral("shipped.wav"));
        const Outcome rendered = RunProgram(home, {QStringLiteral("--export-audio"), in, wav});
        ASSERT_EQ(rendered.Exit, 0) << rendered.Err.toStdString();
        const test::WavFile sound = test::WavFile::Read(wav);
        EXPECT_GT(sound.Peak(0, sound.Frames()), 1000);
    }
}
