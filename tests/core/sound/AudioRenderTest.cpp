#include "sound/backends/AudioRender.h"
#include "core/sound/WavFile.h"
#include "midifile/MidiFileWriter.h"
#include "sound/backends/FluidSynthBackend.h"
#include "support/TempDir.h"

#include <QFileInfo>
#include <cmath>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

bool SoundFontInstalled()
{
    return QFileInfo(FluidSynthBackend::DefaultSoundFont()).isFile();
}

qint64 FrameOf(double seconds)
{
    return std::llround(seconds * AudioRender::SampleRate);
}

// A nylon guitar's E3 on channel 13 from `on` to `off` (ticks); the file ends
// with the note.
QByteArray OneNote(const MidiFileDivision& division,
                   const std::vector<std::pair<uint32_t, uint32_t>>& tempi, uint32_t on,
                   uint32_t off)
{
    MidiFileWriter writer;
    writer.SetDivision(division);
    uint32_t at = 0;
    for (const auto& [tick, tempo] : tempi) {
        EXPECT_TRUE(writer.AppendTempo(1, tempo, tick - at));
        at = tick;
    }
    EXPECT_TRUE(writer.AppendChannelEvent(2, 0xCC, 24, 0));
    EXPECT_TRUE(writer.AppendChannelEvent(2, 0x9C, 52, 110, on));
    EXPECT_TRUE(writer.AppendChannelEvent(2, 0x8C, 52, 0, off - on));
    return writer.ToBytes();
}

} // namespace

// The note sounds from the moment the file's clock gives it, not before, and
// the sound runs on for the tail after the file's end; the WAV is 44.1 kHz,
// 16-bit stereo PCM with sizes that agree with its length.
TEST(AudioRender, TheFilesClockPlacesTheNoteAndSetsTheLength)
{
    if (!SoundFontInstalled())
        GTEST_SKIP() << "no General MIDI SoundFont installed";
    struct Case {
        const char* name;
        MidiFileDivision division;
        std::vector<std::pair<uint32_t, uint32_t>> tempi; // tick, microseconds a quarter
        uint32_t on;
        uint32_t off;
        double onSeconds;
        double endSeconds;
    };
    const Case cases[] = {
        {"no tempo event: 120 a minute", MidiFileDivision::Metrical(500), {}, 250, 500, 0.25, 0.5},
        {"a slow tempo", MidiFileDivision::Metrical(500), {{0, 1000000}}, 250, 1000, 0.5, 2.0},
        {"the tempo doubles half-way",
         MidiFileDivision::Metrical(96),
         {{0, 500000}, {96, 250000}},
         192,
         288,
         0.75,
         1.0},
        {"25 frames of 40 ticks", MidiFileDivision::SmpteFrames(25, 40), {}, 500, 1500, 0.5, 1.5},
        // 29.97 frames a second: 300 ticks last 1.001 seconds.
        {"30 drop-frame", MidiFileDivision::SmpteFrames(29, 10), {}, 300, 600, 1.001, 2.002},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.Path(QStringLiteral("out.wav"));
        AudioRender render;
        ASSERT_TRUE(render.Render(OneNote(c.division, c.tempi, c.on, c.off), path))
            << render.Error().toStdString();

        const test::WavFile wav = test::WavFile::Read(path);
        EXPECT_TRUE(wav.Riff);
        EXPECT_EQ(wav.Format, 1);
        EXPECT_EQ(wav.Channels, 2);
        EXPECT_EQ(wav.SampleRate, 44100);
        EXPECT_EQ(wav.Bits, 16);
        EXPECT_EQ(wav.BlockAlign, 4);
        EXPECT_EQ(wav.ByteRate, 44100 * 4);
        const qint64 frames = FrameOf(c.endSeconds + AudioRender::TailSeconds);
        EXPECT_EQ(render.Frames(), frames);
        EXPECT_EQ(wav.Frames(), frames);
        EXPECT_EQ(wav.DataSize, frames * 4);
        EXPECT_EQ(wav.RiffSize, 36 + frames * 4);
        EXPECT_EQ(wav.FileSize, 44 + frames * 4);

        // Silence (at most the dither's noise) until the note, a guitar's
        // attack within a few milliseconds of it.
        const qint64 onset = FrameOf(c.onSeconds);
        EXPECT_LT(wav.Peak(0, onset - 64), 16);
        EXPECT_GT(wav.Peak(onset, onset + FrameOf(0.02)), 1000);
    }
}

// Nothing is left under the output name when the render fails, whatever the
// reason.
TEST(AudioRender, AFailureLeavesNoFile)
{
    test::TempDir dir;
    const QByteArray note = OneNote(MidiFileDivision::Metrical(500), {}, 0, 500);
    struct Case {
        const char* name;
        QString soundFont;
        QByteArray midi;
        QString path;
        const char* said;
        bool needsSoundFont;
    };
    const Case cases[] = {
        {"not a MIDI file", QString(), QByteArray("RIFF not midi at all"),
         dir.Path(QStringLiteral("a.wav")), "MIDI", false},
        {"no SoundFont", dir.Path(QStringLiteral("none.sf2")), note,
         dir.Path(QStringLiteral("b.wav")), "none.sf2", false},
        {"a SoundFont that is not one", dir.Write(QStringLiteral("bad.sf2"), "RIFF????sfbk"), note,
         dir.Path(QStringLiteral("c.wav")), "bad.sf2", false},
        {"no such folder", QString(), note, dir.Path(QStringLiteral("missing/d.wav")), "missing",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsSoundFont && !SoundFontInstalled())
            continue;
        AudioRender render(c.soundFont);
        EXPECT_FALSE(render.Render(c.midi, c.path));
        EXPECT_TRUE(render.Error().contains(QLatin1String(c.said))) << render.Error().toStdString();
        EXPECT_FALSE(render.Error().contains(u'\n'));
        EXPECT_FALSE(QFileInfo::exists(c.path));
    }
}
