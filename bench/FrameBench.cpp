// One whole engine frame (GetGame().Go() on a 1024x768 surface with no
// window) for scenes built through the facade's commands: segments of length
// up to 1 and cubes and tetrahedra of edge 1, spread uniformly through a cube
// of side 10 around the origin.
//
// The engine is one per process, so the scene grows from case to case; a case
// that needs fewer objects than the scene holds starts again from the axes.
//
// Each case also measures its pixel floor: one frame's drawing calls are
// recorded, then only they are replayed into the same surface (clearing,
// lines, point markers and text, no scene work and no Present). The case
// reports that time as "floor_ms" and the frame's time over it as "x_floor",
// both from the same run. With "turning" set, the view turns by a tenth of a
// degree before every frame (inside the timed loop), so every position and
// every hidden range is new each time.
//
// RoundFrame sets 100 round solids (cylinders, cones, frustums and spheres by
// turns, each within a cube of side 1) against 100 cubes of edge 1, beside
// 1,000 segments, in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "BenchScene.h"
#include "GameApi.h"
#include "GuiBenchmarkMain.h"
#include "IRendox.h"

namespace {

constexpr int Width = 1024;
constexpr int Height = 768;

// Passes every call on to the real surface and keeps the drawing calls of
// the frames it sees, so that they can be replayed alone.
class RecordingSurface : public IRendox {
public:
    explicit RecordingSurface(IRendox& target) : target(target) {}

    void ReleaseSurfaces() override { target.ReleaseSurfaces(); }
    void Clear(int colour) override {
        calls.push_back({Kind::Clear, {colour}, {}});
        target.Clear(colour);
    }
    int BeginFrame() override { return target.BeginFrame(); }
    int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) override {
        calls.push_back({Kind::Line, {x0, y0, x1, y1, colour, style}, {}});
        return target.DrawLine(x0, y0, x1, y1, colour, style);
    }
    int EndFrame() override { return target.EndFrame(); }
    int Present() override { return target.Present(); }
    int DrawText(int x, int y, const char* text, int colour) override {
        calls.push_back({Kind::Text, {x, y, colour}, text});
        return target.DrawText(x, y, text, colour);
    }
    int DrawEllipse(int left, int top, int right, int bottom, int colour) override {
        calls.push_back({Kind::Ellipse, {left, top, right, bottom, colour}, {}});
        return target.DrawEllipse(left, top, right, bottom, colour);
    }
    int CreateSurfaces(int left, int top, int right, int bottom) override {
        return target.CreateSurfaces(left, top, right, bottom);
    }
    void SetGdiObject(void* handle) override { target.SetGdiObject(handle); }
    const unsigned char* FrontPixels(int& width, int& height, int& pitch) const override {
        return target.FrontPixels(width, height, pitch);
    }

    // Writes the recorded pixels again: the clear outside the frame, as the
    // engine does, everything else between BeginFrame and EndFrame.
    void Replay() const {
        for (const Call& call : calls)
            if (call.kind == Kind::Clear) target.Clear(call.v[0]);
        target.BeginFrame();
        for (const Call& call : calls) {
            const int* v = call.v;
            switch (call.kind) {
                case Kind::Clear:
                    break;
                case Kind::Line:
                    target.DrawLine(v[0], v[1], v[2], v[3], v[4], v[5]);
                    break;
                case Kind::Ellipse:
                    target.DrawEllipse(v[0], v[1], v[2], v[3], v[4]);
                    break;
                case Kind::Text:
                    target.DrawText(v[0], v[1], call.text.c_str(), v[2]);
                    break;
            }
        }
        target.EndFrame();
    }

    int Count(bool lines) const {
        int n = 0;
        for (const Call& call : calls) n += call.kind == (lines ? Kind::Line : Kind::Ellipse);
        return n;
    }

private:
    enum class Kind { Clear, Line, Ellipse, Text };
    struct Call {
        Kind kind;
        int v[6];
        std::string text;
    };

    IRendox& target;
    std::vector<Call> calls;
};

SceneBuilder& Builder() {
    static SceneBuilder builder;
    return builder;
}

IRendox& StartEngine() {
    static IRendox* surface = nullptr;
    if (surface) return *surface;
    surface = CreateRendox(0);
    surface->CreateSurfaces(0, 0, Width, Height);
    GameApi& game = GetGame();
    game.Init();
    game.SetRendox(surface);
    game.Origin(Width / 2, Height / 2);
    return *surface;
}

// The view the engine starts with, turned by `step` tenths of a degree.
void TurnView(int step) { GetGame().SetView(195 + step, 183, 0); }

using Clock = std::chrono::steady_clock;

// Seconds per replay of the recorded frame, over about as long as `budget`.
double ReplaySeconds(const RecordingSurface& recorded, double budget) {
    recorded.Replay();  // warm the stamps and caches as the frames have
    int replays = 0;
    const Clock::time_point start = Clock::now();
    double elapsed = 0.0;
    do {
        recorded.Replay();
        ++replays;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < budget || replays < 3);
    return elapsed / replays;
}

void MeasureFrames(benchmark::State& state, int change);

void Frame(benchmark::State& state) {
    StartEngine();
    Builder().Reach(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    MeasureFrames(state, static_cast<int>(state.range(2)));
}

// 1,000 segments with 100 cubes (round = 0) or 100 round solids (round = 1).
void RoundFrame(benchmark::State& state) {
    StartEngine();
    Builder().Reach(1000, 100, state.range(0) != 0 ? Solids::Round : Solids::Cubes);
    MeasureFrames(state, state.range(1) != 0 ? 1 : 0);
}

void MeasureFrames(benchmark::State& state, int change) {
    IRendox& surface = StartEngine();
    // 0 nothing changes, 1 the view turns, 2 the selection changes before
    // each frame (the change itself is not timed: the frame is).
    const bool turning = change == 1;
    GameApi& game = GetGame();
    TurnView(0);
    game.Go();

    int step = 0;
    Clock::duration spent{};
    for (auto _ : state) {
        if (turning) TurnView(++step % 3600);
        if (change == 2) {
            state.PauseTiming();
            if (++step % 2)
                game.ClearSelected();
            else
                game.SetColor(0);
            state.ResumeTiming();
        }
        const Clock::time_point start = Clock::now();
        game.Go();
        spent += Clock::now() - start;
    }
    const double frameSeconds =
        std::chrono::duration<double>(spent).count() / double(state.iterations());

    RecordingSurface recorder(surface);
    game.SetRendox(&recorder);
    if (turning) TurnView(++step % 3600);
    game.Go();
    game.SetRendox(&surface);
    TurnView(0);
    const double floorSeconds = ReplaySeconds(recorder, 0.5);

    state.counters["lines"] = recorder.Count(true);
    state.counters["markers"] = recorder.Count(false);
    state.counters["floor_ms"] = floorSeconds * 1e3;
    state.counters["x_floor"] = frameSeconds / floorSeconds;
}

// Solids alone first, then scenes growing through the segment counts, each
// still and turning; 1,000 + 10, 10,000 + 100 and 100,000 + 100 show how the
// cost grows.
BENCHMARK(Frame)
    ->ArgNames({"segments", "polyhedra", "change"})
    ->Args({0, 10, 0})
    ->Args({0, 100, 0})
    ->Args({100, 0, 0})
    ->Args({1000, 0, 0})
    ->Args({1000, 10, 0})
    ->Args({1000, 10, 1})
    ->Args({10000, 0, 0})
    ->Args({10000, 10, 0})
    ->Args({10000, 100, 0})
    ->Args({10000, 100, 1})
    ->Args({10000, 100, 2})
    ->Args({100000, 100, 0})
    ->Args({100000, 100, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(RoundFrame)
    ->ArgNames({"round", "turning"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

// `FrameBench --write-document PATH` writes the document of 10,000 segments
// and 100 solids that bench/idle-cpu.sh opens, and runs no benchmark.
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write-document") {
        GetGame().Init();
        Builder().Reach(10000, 100);
        return GetGame().SaveFile(argv[2], 0) ? 0 : 1;
    }
    return RunBenchmarksWithGuiApplication(argc, argv);
}
