// Saving and opening a chord-sequence file as the File menu does: a full bank
// of 105 stored chords and a sequence of 2,000 cells, gathered from the models,
// written atomically, then read whole and put back into fresh models.

#include "BenchMain.h"
#include "BenchRun.h"
#include "guitar/Fretboard.h"
#include "song/SequenceSaverClass.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <benchmark/benchmark.h>

using namespace fingrove;

namespace {

using bench::BenchRun;
using bench::Cells;

// Adds to BenchRun a way to build a saver over the run's own context, dialogs, folder, board and
// sound engine.
struct Run : BenchRun {
    // Returns a fresh saver on each call, so every timed save or retrieve also pays for building
    // one.
    SequenceSaverClass Saver()
    {
        return SequenceSaverClass(context, context.Run, context.Texts, dialogs, context.Folder,
                                  context.Board(), context.MCI());
    }
};

void BM_SaveSequence(benchmark::State& state)
{
    Run run;
    if (!run.Ready) {
        state.SkipWithError("no chord catalogue");
        return;
    }
    // The state is filled once, before timing, so every save writes the same content.
    bench::FillState(run.context);
    const QString path = run.user.filePath(QStringLiteral("Long.fgs"));
    // Save is called with no path; the path set here is where this benchmark expects the file,
    // inside the scratch folder that QTemporaryDir removes.
    run.context.Sequence().Filename = path;
    for (auto _ : state) {
        if (!run.Saver().Save()) {
            state.SkipWithError("the save failed");
            return;
        }
    }
    // Read after the loop, so it gives the size of the last save.
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_SaveSequence)->Unit(benchmark::kMillisecond);

void BM_OpenSequence(benchmark::State& state)
{
    Run run;
    if (!run.Ready) {
        state.SkipWithError("no chord catalogue");
        return;
    }
    bench::FillState(run.context);
    const QString path = run.user.filePath(QStringLiteral("Long.fgs"));
    run.context.Sequence().Filename = path;
    // One save before timing, so the timed loop has a file to read.
    if (!run.Saver().Save()) {
        state.SkipWithError("the save failed");
        return;
    }
    for (auto _ : state) {
        // Last is compared with Cells (2,000), so a retrieve that reports success but loads a
        // short sequence still stops the run.
        if (!run.Saver().Retrieve(path) || run.context.Sequence().Last != Cells) {
            state.SkipWithError("the file did not load");
            return;
        }
    }
    // Taken from the models after the last retrieve, so it counts what the file put back.
    state.counters["chords"] = run.context.Chord().Count();
}
BENCHMARK(BM_OpenSequence)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return fingrove::bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
