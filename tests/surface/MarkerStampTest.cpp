// Small circles (point markers) are written into memory from stamps; every
// pixel must be what QPainter drew for them before: every size a stamp covers
// and the first sizes beyond, several colours, positions inside, across each
// edge and corner, just outside and far away, and interleaved with ellipses
// the painter still draws.
#include <gtest/gtest.h>

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "IRendox.h"

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
constexpr std::uint32_t kBackground = 0x00C0C0C0u;  // raw, as the engine clears

// A DrawEllipse call: the platform's rectangle, right column and bottom row excluded.
struct Ellipse {
    int left, top, right, bottom, colour;
};

// The frame's calls for circles whose rectangle is `side` pixels across: in
// and across every edge and corner, just outside, far away, and between them
// ellipses too large for a stamp, so that painter and memory writes interleave.
std::vector<Ellipse> Calls(int side, int colour) {
    const int half = side / 2;
    const int positions[][2] = {
        {5, 5},
        {-half, 10},           // across the left edge
        {kWidth - half, 10},   // right
        {12, -half},           // top
        {12, kHeight - half},  // bottom
        {-half, -half},        // corners
        {kWidth - half, -half},
        {-half, kHeight - half},
        {kWidth - half, kHeight - half},
        {-side, 6},  // just outside each edge
        {kWidth, 6},
        {6, -side},
        {6, kHeight},
        {-1, -1},
        {kWidth - side + 1, kHeight - side + 1},
        {100000, 100000},  // the engine's far-away sentinel
        {-0x7FFFFF00, 0x7FFFFF00},
    };
    std::vector<Ellipse> calls;
    int n = 0;
    for (const auto& p : positions) {
        calls.push_back({p[0], p[1], p[0] + side, p[1] + side, colour});
        if (++n % 4 == 0)  // a large one drawn by the painter, overlapping the markers
            calls.push_back({n, 2, n + 35, 27, colour ^ 0x00FFFFFF});
    }
    return calls;
}

// What the surface drew before stamps: one QPainter on a Format_RGB32 image,
// aliased, a 1-pixel pen in the colour, a white brush, QRect(left, top,
// right - left - 1, bottom - top - 1).
QImage PainterReference(const std::vector<Ellipse>& calls) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        std::fill(row, row + kWidth, kBackground);
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(QBrush(Qt::white));
    for (const Ellipse& e : calls) {
        const int c = e.colour;
        painter.setPen(QPen(QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF), 1));
        const std::int64_t w = std::int64_t{e.right} - e.left - 1;
        const std::int64_t h = std::int64_t{e.bottom} - e.top - 1;
        if (w >= 0 && h >= 0)
            painter.drawEllipse(QRect(e.left, e.top, static_cast<int>(w), static_cast<int>(h)));
    }
    return image;
}

QImage SurfaceFrame(const std::vector<Ellipse>& calls) {
    IRendox& s = *CreateRendox(0);
    EXPECT_EQ(s.CreateSurfaces(0, 0, kWidth, kHeight), 1);
    s.Clear(static_cast<int>(kBackground));
    EXPECT_EQ(s.BeginFrame(), 1);
    for (const Ellipse& e : calls) s.DrawEllipse(e.left, e.top, e.right, e.bottom, e.colour);
    EXPECT_EQ(s.EndFrame(), 0);
    EXPECT_EQ(s.Present(), 0);
    int w = 0, h = 0, pitch = 0;
    const unsigned char* pixels = s.FrontPixels(w, h, pitch);
    return QImage(pixels, w, h, pitch, QImage::Format_RGB32).copy();
}

// The differing pixels' count and the first of them, raw values included.
std::string Differences(const QImage& got, const QImage& want) {
    int count = 0;
    std::string first;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const auto g = reinterpret_cast<const std::uint32_t*>(got.constScanLine(y))[x];
            const auto r = reinterpret_cast<const std::uint32_t*>(want.constScanLine(y))[x];
            if (g == r) continue;
            if (count++ == 0)
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) +
                        "): " + QString::number(g, 16).toStdString() + " instead of " +
                        QString::number(r, 16).toStdString();
        }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ;" + first;
}

TEST(MarkerStamps, EveryPixelIsThePaintersForEverySizeColourAndPosition) {
    // The engine's markers are 2r pixels across for a radius of r pixels
    // (points: r = 2); stamps cover up to 32 across, ellipses beyond are painted.
    const int colours[] = {0x00000000, 0x00FF0000, 0x000000FF, 0x00123456, 0x00FFFFFF, 0x7F00FF00};
    for (int side = 0; side <= 35; ++side)
        for (int colour : colours) {
            SCOPED_TRACE("side " + std::to_string(side) + ", colour " + std::to_string(colour));
            const std::vector<Ellipse> calls = Calls(side, colour);
            EXPECT_EQ(Differences(SurfaceFrame(calls), PainterReference(calls)), "");
        }
}

// Non-square rectangles are not markers; they keep going through the painter.
TEST(MarkerStamps, EllipsesThatAreNotCirclesAreThePainters) {
    const std::vector<Ellipse> calls = {
        {3, 4, 8, 11, 0x00FF0000}, {-2, 20, 9, 24, 0x000000FF}, {30, -3, 37, 6, 0x00000000}};
    EXPECT_EQ(Differences(SurfaceFrame(calls), PainterReference(calls)), "");
}

}  // namespace
