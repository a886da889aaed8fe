// Exporting a chord sequence of 2,000 cells to a MIDI file in memory, as the
// export window builds it before saving: the set-up tracks, then the strum
// player run through every cell in its file-output mode, then the file's bytes.
// A cell changes chord every other time and plays a six-string strum with a
// closing pick, so each cell writes about a dozen note messages.

#include "song/MidiExport.h"
#include "BenchMain.h"
#include "program/QuietDialogs.h"
#include "run/HeadlessRun.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sound/MCIClass.h"
#include "sound/ScalePlayerClass.h"
#include "sound/StrumPlayer.h"
#include "theory/ChordObject.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>

using namespace fingrove;

namespace {

constexpr int Cells = 2000;

void BM_ExportSequenceToMemory(benchmark::State& state)
{
    QTemporaryDir user;
    QuietDialogs dialogs;
    HeadlessRun headless(ProgramFolder(QStringLiteral(FINGROVE_BUILD_DATA), user.path()),
                         SettingsStore(user.filePath(QStringLiteral("fingrove.ini"))), dialogs);
    RunContext& context = headless.Context;
    MCIClass& engine = context.MCI();
    engine.SetTempo(1 / 2.6042); // 120 beats a minute
    StrumPlayer player(context, context.Run, engine, context.ScalePlayer());
    engine.SetPlayer(&player);

    // Two chords, E major and A major (its low E muted).
    ChordObject& chord = context.Chord();
    const int open[] = {8, 13, 18, 23, 27, 32};
    const int frets[2][6] = {{0, 2, 2, 1, 0, 0}, {-1, 0, 2, 2, 2, 0}};
    for (int slot = 1; slot <= 2; ++slot) {
        chord.SetSelection(slot);
        for (int s = 1; s <= 6; ++s) {
            const int fret = frets[slot - 1][s - 1];
            chord.SetMute(s, fret < 0 ? StringState::Muted : StringState::Sounds);
            chord.SetFret(s, fret < 0 ? 0 : fret);
            chord.SetNote(s, open[s - 1] + (fret < 0 ? 0 : fret));
        }
    }
    SequenceClass& sequence = context.Sequence();
    for (int cell = 1; cell <= Cells; ++cell) {
        sequence.SetPointer(cell);
        sequence.SetChordNumber(1 + (cell / 2) % 2);
    }
    sequence.Last = Cells;
    sequence.SetStart(1);
    sequence.SetFinish(Cells);
    // A down strum over the six strings, the top string again on the third
    // beat, the bar closed by its interval.
    const int picks[][2] = {{1, 0},  {2, 24}, {3, 24},  {4, 24},
                            {5, 24}, {6, 24}, {6, 264}, {1, -384}};
    PickSequenceClass& table = context.Picks();
    table.SetSequence(0, static_cast<int>(std::size(picks)) - 1);
    for (int i = 0; i < static_cast<int>(std::size(picks)); ++i) {
        table.SetStrings(i, picks[i][0]);
        table.SetDelay(i, picks[i][1]);
        table.SetVolume(i, 100);
    }
    sequence.SetPointer(1);

    MidiExport exporter(context, engine, player, QStringLiteral("(c) Fingrove"));
    const MidiExportSettings settings = exporter.InitialSettings();
    qsizetype bytes = 0;
    for (auto _ : state) {
        if (!exporter.Build(settings)) {
            state.SkipWithError("the export failed");
            return;
        }
        const QByteArray file = exporter.Writer().ToBytes();
        bytes = file.size();
        benchmark::DoNotOptimize(file.constData());
    }
    state.SetItemsProcessed(state.iterations() * Cells);
    state.counters["events"] = exporter.Writer().EventCount();
    state.counters["file_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_ExportSequenceToMemory)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return fingrove::bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
