// What the measure page costs on each read: GetMeasurements after "全选" on a
// scene of random segments (two free points and the segment each), so the
// selection holds three objects per segment. The list stops at its limit, so
// the time grows only with the walk over the selection lists, not with the
// pairs they make.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "GameApi.h"

namespace {

void BuildSegments(int count) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> place(-5.0f, 5.0f);
    GameApi& game = GetGame();
    for (int i = 0; i < count; ++i) {
        game.CreatePN(place(random), place(random), place(random), "");
        game.CreatePN(place(random), place(random), place(random), "");
        game.ConstructLine();
        game.ClearSelected();
    }
}

void MeasureEverything(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    GameApi& game = GetGame();
    game.NewScene();
    BuildSegments(segments);
    game.SelectAll();
    std::vector<Measurement> measures;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.GetMeasurements(measures));
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = static_cast<double>(measures.size());
}

BENCHMARK(MeasureEverything)
    ->ArgName("segments")
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
