// The hidden-line work of one frame: face planes, reset, every occlusion pair
// of the scene's pass order and drawing into a 1024x768 surface with no window,
// for scenes of segments (length up to 1) and solids (cubes and regular
// tetrahedra of edge 1, by turns) spread uniformly through a cube of side 10.
//
//   AllPairs   every segment asks every solid, every solid every other solid
//   Container  the scene's own passes (its occluder index skips far pairs)
//   Occlusion  AllPairs without the drawing
#include <benchmark/benchmark.h>

#include "GuiBenchmarkMain.h"
#include <cmath>
#include <random>
#include <vector>

#include "IRendox.h"
#include "draw/DDC.h"
#include "math/AngleTables.h"
#include "scene/Container.h"
#include "shapes/PointNormal.h"
#include "shapes/Polyhedron.h"
#include "view/ViewState.h"

namespace {

constexpr int Width = 1024;
constexpr int Height = 768;

// Every call makes a new point, so no two segments or solids of a scene share one.
PointPtr At(float x, float y, float z) { return PointPtr(new PointNormal(x, y, z, 1.0f)); }

struct Scene {
    std::vector<CLinePtr> lines;
    std::vector<PolyhedronPtr> solids;
};

// The seed is fixed and the segments are drawn first, so equal arguments give equal scenes in all
// three benchmarks, and a scene with 100 solids begins with the same solids as one with 10 and as
// many segments.
Scene MakeScene(int segments, int polyhedra) {
    Scene scene;
    std::mt19937 random(1);
    std::uniform_real_distribution<float> place(-5.0f, 5.0f);
    std::uniform_real_distribution<float> length(0.0f, 1.0f);
    std::normal_distribution<float> direction(0.0f, 1.0f);
    for (int i = 0; i < segments; ++i) {
        const float x = place(random), y = place(random), z = place(random);
        float dx = direction(random), dy = direction(random), dz = direction(random);
        // Three normal draws give a direction with no preferred axis; dividing by its norm and
        // multiplying by the drawn length sets the size. For (3, 0, 4) and length 0.5 the scale is
        // 0.1 and the segment runs by (0.3, 0, 0.4). The tiny term keeps a zero vector from
        // dividing by zero.
        const float scale = length(random) / std::sqrt(dx * dx + dy * dy + dz * dz + 1e-12f);
        CLinePtr line(new CLine);
        line->SetEnds(At(x, y, z), At(x + scale * dx, y + scale * dy, z + scale * dz));
        scene.lines.push_back(line);
    }
    // Solids extend up to 1 from this corner, so stopping at 4 keeps them within 5.
    std::uniform_real_distribution<float> corner(-5.0f, 4.0f);
    for (int i = 0; i < polyhedra; ++i) {
        const float x = corner(random), y = corner(random), z = corner(random);
        PolyhedronPtr solid(new Polyhedron);
        if (i % 2 == 0) {
            // The bits of c choose the corner: c = 5 is binary 101, giving (x + 1, y, z + 1).
            for (int c = 0; c < 8; ++c)
                solid->AddVertex(At(x + (c & 1), y + ((c >> 1) & 1), z + ((c >> 2) & 1)));
        } else {
            // h, about 0.866, is the height of the unit base triangle. The apex stands over its
            // centroid, h / 3 up from the base edge, and its squared distance to the first corner
            // is 0.25 + 0.083 + 0.667 = 1.
            const float h = std::sqrt(3.0f) / 2.0f;
            solid->AddVertex(At(x, y, z));
            solid->AddVertex(At(x + 1.0f, y, z));
            solid->AddVertex(At(x + 0.5f, y + h, z));
            solid->AddVertex(At(x + 0.5f, y + h / 3.0f, z + std::sqrt(2.0f / 3.0f)));
        }
        solid->Build();
        scene.solids.push_back(solid);
    }
    return scene;
}

void UseDefaultView() {
    FillAngleTables();
    SetViewAngles(195, 183);
    View().originX = Width / 2.0f;
    View().originY = Height / 2.0f;
}

IRendox* Surface() {
    // Made on the first call, which comes from inside a benchmark and so after main's application
    // object exists; later cases reuse it.
    static IRendox* surface = [] {
        IRendox* s = CreateRendox(0);
        s->CreateSurfaces(0, 0, Width, Height);
        return s;
    }();
    return surface;
}

// Planes and resets are finished for the whole scene before the first pair is asked, and the reset
// lets each iteration start afresh. With 1,000 segments and 100 solids this asks 100,000 segment
// pairs and 9,900 solid pairs.
void OccludeAllPairs(Scene& scene) {
    for (const PolyhedronPtr& p : scene.solids) p->ComputePlane();
    for (const PolyhedronPtr& p : scene.solids) p->ResetHidden();
    for (const CLinePtr& l : scene.lines) l->ResetHidden();
    for (const CLinePtr& l : scene.lines)
        for (const PolyhedronPtr& p : scene.solids) l->OccludeBy(*p);
    // Pairs are ordered: p is asked about q and, in another round, q about p.
    for (const PolyhedronPtr& p : scene.solids)
        for (const PolyhedronPtr& q : scene.solids)
            if (p != q) p->OccludeBy(*q);
}

// The caller must already have given dc this same surface.
void DrawAll(Scene& scene, DDC& dc) {
    IRendox* surface = Surface();
    surface->Clear(0xFFFFFF);
    surface->BeginFrame();
    for (const PolyhedronPtr& p : scene.solids) p->Draw(dc, 0xFF0000);
    for (const CLinePtr& l : scene.lines) l->Draw(dc, 0xFF0000);
    surface->EndFrame();
}

// Reads the hidden ranges left by the last iteration, so it must run after the timed loop. It
// counts segments with at least one range, not the ranges or the solids' edges.
void Counters(benchmark::State& state, const Scene& scene) {
    std::size_t hidden = 0;
    for (const CLinePtr& l : scene.lines) hidden += !l->hidden.empty();
    state.counters["segments"] = double(scene.lines.size());
    state.counters["polyhedra"] = double(scene.solids.size());
    state.counters["hiddenSegments"] = double(hidden);
}

void AllPairs(benchmark::State& state) {
    UseDefaultView();
    Scene scene = MakeScene(int(state.range(0)), int(state.range(1)));
    DDC dc;
    dc.SetSurface(Surface());
    for (auto _ : state) {
        OccludeAllPairs(scene);
        DrawAll(scene, dc);
    }
    Counters(state, scene);
}

void Occlusion(benchmark::State& state) {
    UseDefaultView();
    Scene scene = MakeScene(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) OccludeAllPairs(scene);
    Counters(state, scene);
}

void ContainerPass(benchmark::State& state) {
    UseDefaultView();
    Scene scene = MakeScene(int(state.range(0)), int(state.range(1)));
    Container container;
    // The container is handed the scene's own objects, so Counters can read the results through
    // the scene.
    for (const CLinePtr& l : scene.lines) container.AddLine(l);
    for (const PolyhedronPtr& p : scene.solids) container.AddPolyhedron(p);
    container.ClearSelected();
    IRendox* surface = Surface();
    DDC dc;
    dc.SetSurface(surface);
    for (auto _ : state) {
        container.ComputePlanes();
        container.ResetHiddenParts();
        container.RemoveHiddenLines();
        surface->Clear(0xFFFFFF);
        surface->BeginFrame();
        container.DrawScene(dc, 0);
        surface->EndFrame();
    }
    Counters(state, scene);
}

// Six cases per benchmark; the largest, 10,000 segments and 100 solids, has a million segment
// pairs when none is skipped.
void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"segments", "polyhedra"});
    for (int segments : {100, 1000, 10000})
        for (int polyhedra : {10, 100}) b->Args({segments, polyhedra});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(AllPairs)->Apply(Sizes);
BENCHMARK(ContainerPass)->Apply(Sizes);
BENCHMARK(Occlusion)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithGuiApplication(argc, argv); }
