// Building a polyhedron from random points against qhull on the same points in
// the same run. Points are uniform in a cube of side 10 (the scale of a scene,
// where the incremental builder mostly succeeds alone) or of side 1 (where its
// tolerance of 0.1 is as large as the gaps between points, so the build almost
// always ends in the qhull fallback).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

#include "math/AngleTables.h"
#include "shapes/PointNormal.h"
#include "shapes/Polyhedron.h"
#include "view/ViewState.h"

namespace {

std::vector<PointPtr> RandomPoints(int count, double side) {
    FillAngleTables();
    SetViewAngles(195, 183);
    std::mt19937 random(count);
    std::uniform_real_distribution<float> coordinate(0.0f, float(side));
    std::vector<PointPtr> points;
    for (int i = 0; i < count; ++i)
        points.push_back(PointPtr(
            new PointNormal(coordinate(random), coordinate(random), coordinate(random), 1.0f)));
    return points;
}

void Build(benchmark::State& state) {
    const std::vector<PointPtr> points = RandomPoints(int(state.range(0)), double(state.range(1)));
    Polyhedron solid;
    for (const PointPtr& p : points) solid.AddVertex(p);
    for (auto _ : state) {
        solid.Build();
        benchmark::DoNotOptimize(solid.faces.size());
    }
    state.counters["faces"] = double(solid.faces.size());
}

void Qhull(benchmark::State& state) {
    const std::vector<PointPtr> points = RandomPoints(int(state.range(0)), double(state.range(1)));
    std::vector<double> xyz;
    for (const PointPtr& p : points) {
        const Point3D q = p->GetPosition();
        xyz.insert(xyz.end(), {q.x, q.y, q.z});
    }
    char options[] = "qhull";
    for (auto _ : state) {
        qhT storage;
        qhT* qh = &storage;
        qh_zero(qh, stderr);
        const int code =
            qh_new_qhull(qh, 3, int(points.size()), xyz.data(), False, options, nullptr, stderr);
        benchmark::DoNotOptimize(code);
        qh_freeqhull(qh, !qh_ALL);
        int stillLong = 0, totalLong = 0;
        qh_memfreeshort(qh, &stillLong, &totalLong);
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"points", "side"});
    for (int side : {10, 1})
        for (int count : {20, 100, 1000}) b->Args({count, side});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Build)->Apply(Sizes);
BENCHMARK(Qhull)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
