// The chords of a scale: every scale of the shipped catalogue on every first note.

#include "BenchMain.h"
#include "text/UiTextTable.h"
#include "theory/ChordFiler.h"
#include "theory/ChordObject.h"
#include "theory/ChordScaleClass.h"
#include "theory/SystemLists.h"
#include "util/ProgramFolder.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace fingrove;

namespace {

void BM_ListScaleChordsEveryScaleAndFirstNote(benchmark::State& state)
{
    UiTextTable texts;
    texts.Load(QStringLiteral(FINGROVE_BUILD_DATA "/uitext.tsv"));
    ChordFiler filer(texts);
    const ProgramFolder folder(QStringLiteral(FINGROVE_BUILD_DATA),
                               QStringLiteral(FINGROVE_BUILD_DATA));
    // Kept as a named object because AddScales reads from it after FillChordData has loaded the
    // catalogue into filer.
    const SystemLists lists(folder);
    if (lists.FillChordData(filer).Number != 0) {
        state.SkipWithError("no chord catalogue");
        return;
    }
    const Task taskMode = Task::None;
    ChordObject chord(filer, texts, taskMode);
    // The scale list is built once, before timing, so only the listing itself is measured.
    const QList<ScaleEntry> scales = lists.AddScales(filer, texts, chord);

    long lines = 0;
    for (auto _ : state) {
        lines = 0;
        // Built again on each iteration, so its construction is part of the timed work; both
        // trailing arguments are null.
        ChordScaleClass scaleClass(filer, chord, nullptr, nullptr);
        // Starts at entry 1 and so skips entry 0, matching the listings count below.
        for (qsizetype s = 1; s < scales.size(); ++s) {
            for (int first = 0; first < 12; ++first)
                lines += scaleClass.ListScaleChords(scales[s].ItemData, first).size();
        }
    }
    // For example, 40 scale entries give 39 × 12 = 468 listings in each iteration.
    const long listings = static_cast<long>(scales.size() - 1) * 12;
    state.SetItemsProcessed(state.iterations() * listings);
    state.counters["listings"] = static_cast<double>(listings);
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ListScaleChordsEveryScaleAndFirstNote)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return fingrove::bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
