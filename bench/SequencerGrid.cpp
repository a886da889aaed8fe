// The sequencer grid on the screen with a sequence of 2,000 cells over a full
// bank: laying it out and painting it the first time (every chord's picture
// drawn), and repainting one screenful as the grid scrolls a page at a time
// (the pictures drawn already), which is what the user waits for.

#include "sequence/ui/SequencerGrid.h"
#include "BenchMain.h"
#include "BenchRun.h"
#include "sequence/SequenceGrid.h"
#include "tasks/StoredChordPicture.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <memory>

using namespace fingrove;

namespace {

// The grid as the main window lays it out on a 1280 x 800 screen: a client of
// 1060 x 403 pixels, the stored-chord pictures 680 x 1080 twips at 60, 60.
constexpr int ClientWidth = 1060;
constexpr int ClientHeight = 403;

struct GridOnScreen {
    explicit GridOnScreen(bench::BenchRun& run) : m_run(run)
    {
        grid = std::make_unique<SequencerGrid>(
            layout, [this]() -> const SequenceClass& { return m_run.context.Sequence(); },
            [this](int chord, QSize size, qreal ratio) {
                return StoredChordPicture::Render(m_run.context, chord, size, ratio);
            });
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        grid->resize(ClientWidth, ClientHeight);
        screen = QImage(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }

    // Lays the grid out for the whole sequence, as the sequencer does when it starts.
    void LayOut()
    {
        const int scrollBar = grid->verticalScrollBar()->sizeHint().width();
        layout.LayOut(0, 60, 1080, 60, 680, SequencerGrid::ToTwips(ClientWidth - scrollBar),
                      SequencerGrid::ToTwips(ClientHeight));
        layout.LayOutRowsFor(bench::Cells, bench::Cells);
        layout.FillWindow(SequencerGrid::ToTwips(ClientHeight));
        grid->SetPictureSize(QSize(SequencerGrid::ToPixels(680), SequencerGrid::ToPixels(1080)));
        grid->RowsChanged();
    }
    void Paint() { grid->viewport()->render(&screen); }

    bench::BenchRun& m_run;
    SequenceGrid layout;
    std::unique_ptr<SequencerGrid> grid;
    QImage screen;
};

void BM_LayOutAndPaintLongSequence(benchmark::State& state)
{
    bench::BenchRun run;
    if (!run.Ready) {
        state.SkipWithError("no chord catalogue");
        return;
    }
    bench::FillState(run.context);
    for (auto _ : state) {
        GridOnScreen shown(run);
        shown.LayOut();
        shown.Paint();
        benchmark::DoNotOptimize(shown.screen.constBits());
    }
}
BENCHMARK(BM_LayOutAndPaintLongSequence)->Unit(benchmark::kMillisecond);

void BM_RepaintScreenful(benchmark::State& state)
{
    bench::BenchRun run;
    if (!run.Ready) {
        state.SkipWithError("no chord catalogue");
        return;
    }
    bench::FillState(run.context);
    GridOnScreen shown(run);
    shown.LayOut();
    QScrollBar* scroll = shown.grid->verticalScrollBar();
    // Every picture drawn once, as after scrolling through the sequence.
    for (int page = 0; page <= scroll->maximum(); page += scroll->pageStep()) {
        scroll->setValue(page);
        shown.Paint();
    }
    int page = 0;
    for (auto _ : state) {
        page = page + scroll->pageStep() > scroll->maximum() ? 0 : page + scroll->pageStep();
        scroll->setValue(page);
        shown.Paint();
        benchmark::DoNotOptimize(shown.screen.constBits());
    }
    state.counters["cells shown"] = shown.layout.VisibleRows / 2 * shown.layout.GridColumns;
}
BENCHMARK(BM_RepaintScreenful)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return fingrove::bench::RunBenchmarks<QApplication>(argc, argv);
}
