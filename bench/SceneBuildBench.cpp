// Building a scene through the facade, as a user or a script does: each
// segment is two new free points and ConstructLine, with the selection cleared
// between segments. Each build starts from an empty scene (NewScene, not timed).
//
// The memory of the scene NewScene frees is handed back too, so that each build
// meets an allocator as a fresh process does. Left in glibc's free lists as
// hundreds of thousands of small chunks, it makes every later allocation
// slower the bigger the freed scene was (20,000 segments then take 3x as long
// as 10,000 instead of 2x), a cost of the scene before, not of this build.
//
// A build that grows linearly takes twice as long for twice the segments; the
// case with twice the segments of the one before reports that ratio as
// "vs_half" (cases run in the order they are listed, so it is the same run).
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "GameApi.h"
#include "SegmentScene.h"

namespace {

// Mean seconds per build, by segment count, of the cases run so far.
std::map<int, double>& MeanSeconds() {
    static std::map<int, double> means;
    return means;
}

void BuildScene(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    double total = 0.0;
    for (auto _ : state) {
        GetGame().NewScene();
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        const auto start = std::chrono::steady_clock::now();
        BuildSegments(segments);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        total += elapsed.count();
    }
    const double mean = total / static_cast<double>(state.iterations());
    MeanSeconds()[segments] = mean;
    const auto half = MeanSeconds().find(segments / 2);
    if (segments % 2 == 0 && half != MeanSeconds().end())
        state.counters["vs_half"] = mean / half->second;
    state.counters["segments"] = segments;
}

BENCHMARK(BuildScene)
    ->ArgName("segments")
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
