// Point markers: 20,000 circles of radius 2 (DrawEllipse(x - 2, y - 2, x + 2,
// y + 2), as the engine draws points) on a 1024 x 768 frame, centres uniform
// over the frame (fixed seed), one in ten in a second colour as selected
// points are. The surface writes them from stamps; for comparison the painter
// draws them as the surface did before: aliased, a 1-pixel pen in the colour,
// a white brush, QRect(x - 2, y - 2, 3, 3). Items are markers.
#include <benchmark/benchmark.h>

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <cstdint>
#include <random>
#include <vector>

#include "IRendox.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kMarkers = 20000;
constexpr int kRadius = 2;
constexpr int kColour = 0x00204080;
constexpr int kSelectedColour = 0x00FF0000;

struct Marker {
    int x, y, colour;
};

const std::vector<Marker>& Markers() {
    static const std::vector<Marker> markers = [] {
        std::mt19937 random(20240612u);
        std::uniform_int_distribution<int> x(0, kWidth - 1);
        std::uniform_int_distribution<int> y(0, kHeight - 1);
        std::vector<Marker> all(kMarkers);
        for (int i = 0; i < kMarkers; ++i)
            all[i] = {x(random), y(random), i % 10 == 0 ? kSelectedColour : kColour};
        return all;
    }();
    return markers;
}

void BM_MarkersThroughPainter(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(0xFFFFFFFFu);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(QBrush(Qt::white));
    for (auto _ : state) {
        int pen = -1;
        for (const Marker& m : Markers()) {
            if (m.colour != pen) {  // as the surface did: a new pen only on a change
                painter.setPen(QPen(QColor::fromRgb(static_cast<QRgb>(m.colour)), 1));
                pen = m.colour;
            }
            painter.drawEllipse(
                QRect(m.x - kRadius, m.y - kRadius, 2 * kRadius - 1, 2 * kRadius - 1));
        }
        benchmark::ClobberMemory();
    }
    painter.end();
    state.SetItemsProcessed(state.iterations() * kMarkers);
}

void BM_MarkersThroughSurface(benchmark::State& state) {
    IRendox& surface = *CreateRendox(0);
    surface.CreateSurfaces(0, 0, kWidth, kHeight);
    surface.Clear(static_cast<int>(0xFFFFFFFFu));
    surface.BeginFrame();
    for (auto _ : state) {
        for (const Marker& m : Markers())
            surface.DrawEllipse(m.x - kRadius, m.y - kRadius, m.x + kRadius, m.y + kRadius,
                                m.colour);
        benchmark::ClobberMemory();
    }
    surface.EndFrame();
    state.SetItemsProcessed(state.iterations() * kMarkers);
}

}  // namespace

BENCHMARK(BM_MarkersThroughPainter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarkersThroughSurface)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
