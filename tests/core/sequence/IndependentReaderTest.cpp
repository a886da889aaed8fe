#include "core/sequence/SampleExport.h"
#include "support/TempDir.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// Lists a MIDI file as a reader written by others sees it: the header, then per
// track the message types with their delta times and the values that matter.
const char* const ListingScript = R"(
import sys, mido
f = mido.MidiFile(sys.argv[1])
print(f.type, len(f.tracks), f.ticks_per_beat)
for i, track in enumerate(f.tracks):
    print('track', i + 1)
    for m in track:
        extra = ''
        if m.type == 'set_tempo': extra = m.tempo
        elif m.type == 'time_signature': extra = '%d/%d' % (m.numerator, m.denominator)
        elif m.type in ('copyright', 'track_name', 'instrument_name'): extra = m.text if hasattr(m, 'text') else m.name
        elif m.type == 'program_change': extra = '%d %d' % (m.channel, m.program)
        elif m.type == 'control_change': extra = '%d %d %d' % (m.channel, m.control, m.value)
        elif m.type in ('note_on', 'note_off'): extra = '%d %d %d' % (m.channel, m.note, m.velocity)
        print(m.time, m.type, extra)
)";

} // namespace

// The exported file as the Python "mido" package reads it; skipped where that
// package is not installed.
TEST(IndependentReader, MidoReadsTheDefaultExport)
{
    // The system's Python, where the distribution's mido package goes; a
    // Python of the user's own earlier on the path may not have it.
    QString python = QStringLiteral("/usr/bin/python3");
    if (!QFileInfo(python).isExecutable())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import mido")});
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        GTEST_SKIP() << "the Python package mido is not installed";

    test::TempDir dir;
    const QString path = dir.Path(QStringLiteral("Blues.mid"));
    ASSERT_TRUE(test::SampleExport().Save(path));

    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromUtf8(ListingScript), path});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString listing = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(listing.split(u'\n', Qt::SkipEmptyParts),
              QStringList({
                  QStringLiteral("1 3 500"),
                  QStringLiteral("track 1"),
                  QStringLiteral("0 copyright (c) Fingrove"),
                  QStringLiteral("0 set_tempo 500000"),
                  QStringLiteral("0 time_signature 4/4"),
                  QStringLiteral("0 end_of_track "),
                  QStringLiteral("track 2"),
                  QStringLiteral("0 time_signature 4/4"),
                  QStringLiteral("0 track_name Blues"),
                  QStringLiteral("0 end_of_track "),
                  QStringLiteral("track 3"),
                  QStringLiteral("0 time_signature 4/4"),
                  QStringLiteral("0 instrument_name Nylon Guitar"),
                  QStringLiteral("0 program_change 12 24"),
                  QStringLiteral("0 control_change 12 10 64"),
                  QStringLiteral("0 note_on 12 40 100"),
                  QStringLiteral("500 note_off 12 40 0"),
                  QStringLiteral("0 end_of_track "),
              }));
}
