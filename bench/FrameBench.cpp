// One whole engine frame (GetGame().Go() on a 1024x768 surface with no
// window) for scenes built through the facade's commands: segments of length
// up to 1 and cubes and tetrahedra of edge 1, spread uniformly through a cube
// of side 10 around the origin.
//
// The engine is one per process, so the scene grows from case to case; a case
// that needs fewer objects than the scene holds starts again from the axes.
#include <benchmark/benchmark.h>

#include "GuiBenchmarkMain.h"
#include <cmath>
#include <random>

#include "GameApi.h"

namespace {

constexpr int Width = 1024;
constexpr int Height = 768;

class SceneBuilder {
public:
    // Grows the scene to exactly `segments` segments and `polyhedra` solids.
    void Reach(int segments, int polyhedra) {
        if (segments < segmentCount || polyhedra < polyhedronCount) Restart();
        while (segmentCount < segments) AddSegment();
        while (polyhedronCount < polyhedra) AddPolyhedron();
    }

private:
    void Restart() {
        GameApi& game = GetGame();
        game.SelectAll();
        game.Delete(0);
        game.SetCorDTShow(true);  // the axes were deleted with the rest: back they come
        segmentCount = polyhedronCount = 0;
        segmentRandom.seed(1);
        solidRandom.seed(2);
    }

    void AddSegment() {
        std::uniform_real_distribution<float> place(-5.0f, 5.0f);
        std::uniform_real_distribution<float> length(0.0f, 1.0f);
        std::normal_distribution<float> direction(0.0f, 1.0f);
        const float x = place(segmentRandom), y = place(segmentRandom), z = place(segmentRandom);
        float dx = direction(segmentRandom), dy = direction(segmentRandom),
              dz = direction(segmentRandom);
        const float scale = length(segmentRandom) / std::sqrt(dx * dx + dy * dy + dz * dz + 1e-12f);
        dx *= scale;
        dy *= scale;
        dz *= scale;
        GameApi& game = GetGame();
        game.CreatePN(x, y, z, "");
        game.CreatePN(x + dx, y + dy, z + dz, "");
        game.ConstructLine();
        game.ClearSelected();
        ++segmentCount;
    }

    // Cubes and regular tetrahedra by turns, each inside the cube of side 10.
    void AddPolyhedron() {
        std::uniform_real_distribution<float> place(-5.0f, 4.0f);
        const float x = place(solidRandom), y = place(solidRandom), z = place(solidRandom);
        GameApi& game = GetGame();
        if (polyhedronCount % 2 == 0) {
            for (int corner = 0; corner < 8; ++corner)
                game.CreatePN(x + (corner & 1), y + ((corner >> 1) & 1), z + ((corner >> 2) & 1),
                              "");
        } else {
            const float h = std::sqrt(3.0f) / 2.0f;
            game.CreatePN(x, y, z, "");
            game.CreatePN(x + 1.0f, y, z, "");
            game.CreatePN(x + 0.5f, y + h, z, "");
            game.CreatePN(x + 0.5f, y + h / 3.0f, z + std::sqrt(2.0f / 3.0f), "");
        }
        game.CreatePolyhedron();
        game.ClearSelected();
        ++polyhedronCount;
    }

    int segmentCount = 0;
    int polyhedronCount = 0;
    std::mt19937 segmentRandom{1};
    std::mt19937 solidRandom{2};
};

SceneBuilder& Builder() {
    static SceneBuilder builder;
    return builder;
}

void StartEngine() {
    static bool started = false;
    if (started) return;
    started = true;
    IRendox* surface = CreateRendox(0);
    surface->CreateSurfaces(0, 0, Width, Height);
    GameApi& game = GetGame();
    game.Init();
    game.SetRendox(surface);
    game.Origin(Width / 2, Height / 2);
}

void Frame(benchmark::State& state) {
    StartEngine();
    const int segments = static_cast<int>(state.range(0));
    const int polyhedra = static_cast<int>(state.range(1));
    Builder().Reach(segments, polyhedra);
    for (auto _ : state) GetGame().Go();
    state.counters["segments"] = segments;
    state.counters["polyhedra"] = polyhedra;
}

// Solids alone first, then a scene growing through the segment counts up to
// the target of 10,000 segments with 100 solids.
BENCHMARK(Frame)
    ->ArgNames({"segments", "polyhedra"})
    ->Args({0, 10})
    ->Args({0, 100})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({10000, 10})
    ->Args({10000, 100})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithGuiApplication(argc, argv); }
