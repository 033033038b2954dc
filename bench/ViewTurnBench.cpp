// Turning the view and turning a figure, measured.
//
// ViewChange: one change of view with N free points, keeping exact world
// positions, against FloatRoundTrip, the plain float round trip of every
// record through the inverse and the new view matrix, in the same run.
// TurnSteps: a cube of 8 free points turning about an axis for 1.2 million
// steps (1000 whole turns); the counter "rssGrowthKiB" is how much the
// process's resident memory grew over them.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <vector>

#include "animation/Rotater.h"
#include "math/AngleTables.h"
#include "shapes/CLine.h"
#include "shapes/PointNormal.h"
#include "view/CoordinateRegistry.h"
#include "view/ViewState.h"

namespace {

// The registry holds exactly these points' records.
std::vector<PointPtr> RandomFreePoints(int count) {
    FillAngleTables();
    SetViewAngles(195, 183);
    CoordinateRegistry().clear();
    std::mt19937 random(count);
    std::uniform_real_distribution<float> coordinate(-5.0f, 5.0f);
    std::vector<PointPtr> points;
    for (int i = 0; i < count; ++i)
        points.push_back(PointPtr(
            new PointNormal(coordinate(random), coordinate(random), coordinate(random), 1.0f)));
    return points;
}

void ViewChange(benchmark::State& state) {
    const std::vector<PointPtr> points = RandomFreePoints(int(state.range(0)));
    int azimuth = 195;
    for (auto _ : state) {
        azimuth = (azimuth + 1) % 3600;
        ReexpressRegistry([azimuth] { SetViewAngles(azimuth, 183); });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void FloatRoundTrip(benchmark::State& state) {
    const std::vector<PointPtr> points = RandomFreePoints(int(state.range(0)));
    int azimuth = 195;
    for (auto _ : state) {
        azimuth = (azimuth + 1) % 3600;
        for (CoordinateRecord& entry : CoordinateRegistry())
            if (entry) ToWorld(*entry);
        SetViewAngles(azimuth, 183);
        for (CoordinateRecord& entry : CoordinateRegistry())
            if (entry) ToView(*entry);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4;
}

void TurnSteps(benchmark::State& state) {
    FillAngleTables();
    SetViewAngles(195, 183);
    Rotater rotater;
    rotater.axis.reset(new CLine);
    const Point3D ends[2] = {Point3D(-0.5f, 0.2f, -1.0f), Point3D(1.5f, 0.9f, 2.5f)};
    rotater.axis->SetFromCoordinates(ends, 2);
    for (int i = 0; i < 8; ++i)
        rotater.targets.push_back(
            ShapePtr(new PointNormal(float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1), 1.0f)));
    const long before = ResidentKiB();
    for (auto _ : state)
        for (int step = 0; step < 1200000; ++step) rotater.Step();
    state.counters["rssGrowthKiB"] = double(ResidentKiB() - before);
    state.SetItemsProcessed(state.iterations() * 1200000);
}

}  // namespace

BENCHMARK(ViewChange)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloatRoundTrip)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TurnSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
