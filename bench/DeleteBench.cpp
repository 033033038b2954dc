// Deleting through the facade, as "删除" does: every segment of a scene of
// segments (each between two free points of its own), and one free point on
// which chains of segments and points on them hang, 1,000 objects deep each
// (the deepest a scene holds is 5,000), so that everything else goes with it.
// The scene is built before each deletion and freed after it, neither timed.
//
// A deletion that grows linearly takes four times as long for four times the
// objects; the case with four times the objects of the one before reports
// that ratio as "vs_quarter" (cases run in the order they are listed, so it is
// the same run).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "GameApi.h"
#include "SegmentScene.h"
#include "game/Game.h"

namespace {

Container& Scene() { return TheGame().scene; }

void SelectEverySegment() {
    Container& s = Scene();
    GetGame().ClearSelected();
    for (const CLinePtr& line : s.lines) {
        line->SetSelected(true);
        s.selectedLines.push_back(line);
    }
}

// One free point and chains hanging on it, `count` objects in all: each link
// is a segment from the point before to a fixed point of its chain and a
// point on that segment.
void BuildChains(int count) {
    constexpr int linksPerChain = 500;
    GameApi& game = GetGame();
    Container& s = Scene();
    game.CreatePN(0, 0, 0, "");
    const PointPtr root = s.points.back();
    for (int made = 0, chain = 0; made < count; ++chain) {
        game.ClearSelected();
        game.CreatePN(1.0f, 0.001f * chain, 1.0f, "");
        const PointPtr fixed = s.points.back();
        PointPtr previous = root;
        for (int link = 0; link < linksPerChain && made < count; ++link, made += 2) {
            game.ClearSelected();
            s.selectedPoints = {previous, fixed};
            game.ConstructLine();
            game.ConstructPoint(2);
            previous = s.points.back();
        }
    }
    game.ClearSelected();
    s.selectedPoints = {root};
    root->SetSelected(true);
}

// Mean seconds per deletion, by case and size, of the cases run so far.
std::map<std::string, std::map<int, double>>& MeanSeconds() {
    static std::map<std::string, std::map<int, double>> means;
    return means;
}

void TimeDeletion(benchmark::State& state, const std::string& name,
                  const std::function<void(int)>& build) {
    const int objects = static_cast<int>(state.range(0));
    double total = 0.0;
    int gone = 0;
    for (auto _ : state) {
        GetGame().NewScene();
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        build(objects);
        const auto start = std::chrono::steady_clock::now();
        gone = GetGame().Delete(0);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        total += elapsed.count();
    }
    const double mean = total / static_cast<double>(state.iterations());
    auto& means = MeanSeconds()[name];
    means[objects] = mean;
    const auto quarter = means.find(objects / 4);
    if (objects % 4 == 0 && quarter != means.end()) state.counters["vs_quarter"] = mean / quarter->second;
    state.counters["gone"] = gone;
}

void DeleteEverySegment(benchmark::State& state) {
    TimeDeletion(state, "segments", [](int segments) {
        BuildSegments(segments);
        SelectEverySegment();
    });
}

void DeleteChains(benchmark::State& state) { TimeDeletion(state, "chains", BuildChains); }

BENCHMARK(DeleteEverySegment)
    ->ArgName("segments")
    ->Arg(10000)
    ->Arg(40000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(DeleteChains)
    ->ArgName("objects")
    ->Arg(10000)
    ->Arg(40000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
