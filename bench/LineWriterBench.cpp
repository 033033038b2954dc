// The line writer against QPainter on the same 1024 x 768
// Format_RGB32 image and the same 200,000 random lines, end points uniform in
// [-200, 1224] x [-200, 968] (fixed seed), solid and dashed.
//
// QPainter: antialiasing off, cosmetic 1-pixel pen; dashed with the pattern
// 4 on, 3 off (setDashPattern({4, 3})). Items are lines: items/s is lines/s.
//
// Note that the line writer's clipping drops some lines that cross the image
// but whose moved end points fall outside it (a clipped end point is never
// re-clipped), while QPainter draws every visible part; the counter `written`
// says how many of the lines the writer wrote. The "Inside" cases use end
// points inside the image, where both draw every line in full.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPen>

#include <cstdint>
#include <random>
#include <vector>

#include "WriteLine.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kLines = 200000;
constexpr int kColour = 0x00204080;

struct Line {
    int x0, y0, x1, y1;
};

std::vector<Line> MakeLines(int minX, int maxX, int minY, int maxY) {
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> x(minX, maxX);
    std::uniform_int_distribution<int> y(minY, maxY);
    std::vector<Line> lines(kLines);
    for (Line& l : lines) {
        l.x0 = x(random);
        l.y0 = y(random);
        l.x1 = x(random);
        l.y1 = y(random);
    }
    return lines;
}

const std::vector<Line>& Lines(bool inside) {
    static const std::vector<Line> around = MakeLines(-200, 1224, -200, 968);
    static const std::vector<Line> within = MakeLines(0, kWidth - 1, 0, kHeight - 1);
    return inside ? within : around;
}

// The plain QImage of the task, pitch 4096 bytes. For comparison, the same
// image with rows 4160 bytes apart (65 cache lines), as the drawing surface
// allocates its back buffer: with a pitch of 4096 every row of a column falls
// into the same level-1 cache set, which slows steep lines for both writers.
QImage& Image(bool padded = false) {
    static QImage plain(kWidth, kHeight, QImage::Format_RGB32);
    static std::vector<uchar> memory(4160 * kHeight);
    static QImage wide(memory.data(), kWidth, kHeight, 4160, QImage::Format_RGB32);
    return padded ? wide : plain;
}

void WriterLines(benchmark::State& state, int style, bool inside, bool padded = false) {
    const std::vector<Line>& lines = Lines(inside);
    QImage& image = Image(padded);
    image.fill(0xFFFFFFFFu);
    unsigned char* bits = image.bits();
    const int pitch = static_cast<int>(image.bytesPerLine());
    std::int64_t written = 0;
    for (auto _ : state) {
        written = 0;
        for (const Line& l : lines)
            written += WriteLine(l.x0, l.y0, l.x1, l.y1, kColour, style, bits, pitch, 32, kWidth,
                                 kHeight);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
    state.counters["written"] = static_cast<double>(written);
}

void PainterLines(benchmark::State& state, bool dashed, bool inside, bool padded = false) {
    const std::vector<Line>& lines = Lines(inside);
    QImage& image = Image(padded);
    image.fill(0xFFFFFFFFu);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(0x20, 0x40, 0x80), 0);  // width 0: cosmetic, 1 pixel
    pen.setCosmetic(true);
    if (dashed) pen.setDashPattern({4, 3});
    painter.setPen(pen);
    for (auto _ : state) {
        for (const Line& l : lines) painter.drawLine(l.x0, l.y0, l.x1, l.y1);
        benchmark::ClobberMemory();
    }
    painter.end();
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}

void BM_WriteLineSolid(benchmark::State& s) { WriterLines(s, 0, false); }
void BM_QPainterSolid(benchmark::State& s) { PainterLines(s, false, false); }
void BM_WriteLineDashed(benchmark::State& s) { WriterLines(s, 1, false); }
void BM_QPainterDashed(benchmark::State& s) { PainterLines(s, true, false); }
void BM_WriteLineSolidInside(benchmark::State& s) { WriterLines(s, 0, true); }
void BM_QPainterSolidInside(benchmark::State& s) { PainterLines(s, false, true); }
void BM_WriteLineDashedInside(benchmark::State& s) { WriterLines(s, 1, true); }
void BM_QPainterDashedInside(benchmark::State& s) { PainterLines(s, true, true); }
void BM_WriteLineSolidPaddedPitch(benchmark::State& s) { WriterLines(s, 0, false, true); }
void BM_QPainterSolidPaddedPitch(benchmark::State& s) { PainterLines(s, false, false, true); }

}  // namespace

BENCHMARK(BM_WriteLineSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLineDashed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterDashed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLineSolidInside)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterSolidInside)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLineDashedInside)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterDashedInside)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLineSolidPaddedPitch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterSolidPaddedPitch)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
