#pragma once

#include <benchmark/benchmark.h>

namespace fingrove::bench {

// Runs the benchmarks of one program inside a Qt application object of type
// `App` (QCoreApplication, or QApplication for windows on the offscreen
// screen): what each benchmark program's main does.
template <typename App>
int RunBenchmarks(int argc, char** argv)
{
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace fingrove::bench
