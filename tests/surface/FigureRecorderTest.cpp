// Recording a still picture: what reaches the recorder, in sub-pixels,
// becomes the figure's items, cut to the canvas and each kept once.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "CubicPath.h"
#include "FigureRecorder.h"

namespace {

constexpr int S = Subpixels;

// A 100 x 50 pixel canvas.
FigureRecorder Recorder() { return FigureRecorder(QRect(0, 0, 100, 50)); }

struct ClipCase {
    const char* name;
    int x0, y0, x1, y1;
    bool kept;
    int cx0, cy0, cx1, cy1;  // the recorded ends when kept
};

TEST(FigureRecorderTest, LinesAreCutToTheCanvasAtSubPixelPrecision) {
    const int right = 100 * S - 1;  // the last sub-pixel column on the canvas
    const ClipCase cases[] = {
        {"inside", S + 3, 2 * S, 40 * S + 5, 7 * S, true, S + 3, 2 * S, 40 * S + 5, 7 * S},
        {"crosses the right edge", 90 * S, 10 * S, 110 * S, 10 * S, true, 90 * S, 10 * S, right,
         10 * S},
        {"crosses the top edge", 50 * S, -50 * S, 50 * S, 10 * S, true, 50 * S, 0, 50 * S, 10 * S},
        {"to a far-away point", 50 * S, 20 * S, 100000 * 100 * S, 20 * S, true, 50 * S, 20 * S,
         right, 20 * S},
        {"crosses both sides", -10 * S, 10 * S, 110 * S, 10 * S, true, 0, 10 * S, right, 10 * S},
        {"wholly outside", -10 * S, -10 * S, -S, -S, false, 0, 0, 0, 0},
        {"no length", 5 * S, 5 * S, 5 * S, 5 * S, false, 0, 0, 0, 0},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        FigureRecorder recorder = Recorder();
        recorder.DrawLine(c.x0, c.y0, c.x1, c.y1, 0x123456, 1);
        const Figure figure = recorder.TakeFigure();
        ASSERT_EQ(figure.items.size(), c.kept ? 1u : 0u);
        if (!c.kept) continue;
        const FigureItem& line = figure.items.front();
        EXPECT_EQ(line.kind, FigureItem::DashedLine);
        EXPECT_EQ(line.colour, 0x123456);
        EXPECT_EQ(line.x0, c.cx0);
        EXPECT_EQ(line.y0, c.cy0);
        EXPECT_EQ(line.x1, c.cx1);
        EXPECT_EQ(line.y1, c.cy1);
    }
}

// One Bézier piece whose control points are evenly spaced in x, so x runs
// linearly from x0 to x3 and the piece is the graph of its y over x.
std::vector<double> GraphPiece(double x0, double x3, double y0, double y1, double y2, double y3) {
    const double step = (x3 - x0) / 3;
    return {x0, y0, x0 + step, y1, x0 + 2 * step, y2, x3, y3};
}

struct CurveCase {
    const char* name;
    std::vector<double> path;
    // y of the piece at parameter t, worked out by hand.
    std::function<double(double)> yAt;
    std::vector<QPointF> partEnds;  // the first and last point of each part kept
};

TEST(FigureRecorderTest, CurvesAreCutExactlyWhereTheyCrossTheCanvasEdges) {
    const double right = 100 * S - 1, root = std::sqrt(1.0 / 3.0);
    // Bernstein sums with equal inner control values: y(t) = y0 + 3 t (1 - t) (y1 - y0).
    const auto arch = [](double ends, double inner) {
        return [=](double t) { return ends + 3 * t * (1 - t) * (inner - ends); };
    };
    const CurveCase cases[] = {
        {"on the canvas",
         GraphPiece(100, 1000, 300, 700, 700, 300),
         arch(300, 700),
         {{100, 300}, {1000, 300}}},
        {"across the right edge",
         GraphPiece(1000, 2200, 200, 600, 600, 200),
         arch(200, 600),
         {{1000, 200}, {right, arch(200, 600)((right - 1000) / 1200)}}},
        {"over the top edge and back",
         GraphPiece(100, 1000, 300, -300, -300, 300),
         arch(300, -300),
         {{100, 300},
          {100 + 900 * (1 - root) / 2, 0},
          {100 + 900 * (1 + root) / 2, 0},
          {1000, 300}}},
        {"off the canvas, though its control points reach onto it",
         GraphPiece(100, 1000, -600, 150, 150, -600),
         arch(-600, 150),
         {}},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        FigureRecorder recorder = Recorder();
        recorder.DrawBezier(c.path.data(), 1, 0x00AA00, 1);
        const Figure figure = recorder.TakeFigure();
        ASSERT_EQ(figure.items.size(), c.partEnds.size() / 2);
        for (std::size_t i = 0; i < figure.items.size(); ++i) {
            const FigureItem& part = figure.items[i];
            EXPECT_EQ(part.kind, FigureItem::DashedCurve);
            EXPECT_EQ(part.colour, 0x00AA00);
            const int pieces = CubicPieces(part.path);
            const QPointF start = CubicPathAt(part.path, 0), end = CubicPathAt(part.path, pieces);
            EXPECT_NEAR(start.x(), c.partEnds[2 * i].x(), 1e-9);
            EXPECT_NEAR(start.y(), c.partEnds[2 * i].y(), 1e-9);
            EXPECT_NEAR(end.x(), c.partEnds[2 * i + 1].x(), 1e-9);
            EXPECT_NEAR(end.y(), c.partEnds[2 * i + 1].y(), 1e-9);
            EXPECT_EQ(part.x1, std::lround(end.x()));
            EXPECT_EQ(part.y1, std::lround(end.y()));
            // Every point of the part is on the canvas and on the curve drawn.
            for (int k = 0; k <= 100; ++k) {
                const QPointF p = CubicPathAt(part.path, pieces * k / 100.0);
                EXPECT_GE(p.x(), -1e-9);
                EXPECT_LE(p.x(), right + 1e-9);
                EXPECT_GE(p.y(), -1e-9);
                EXPECT_LE(p.y(), 50 * S - 1 + 1e-9);
                const double t = (p.x() - c.path[0]) / (c.path[6] - c.path[0]);
                EXPECT_NEAR(p.y(), c.yAt(t), 1e-9);
            }
        }
    }
}

TEST(FigureRecorderTest, ACurveCrossingAnEdgeWhereTwoPiecesMeetKeepsThePieceOnTheCanvas) {
    // A circle of radius 700 sub-pixels about the canvas's top-left corner,
    // a quarter a piece: the quarter on the canvas runs from one edge to the
    // other, and the neighbouring quarters leave the canvas right at its ends.
    const double r = 700, k = r * 4 * (std::sqrt(2.0) - 1) / 3;
    const std::vector<double> circle = {r, 0,  r,  k,  k,  r, 0,  r, -k, r, -r, k, -r,
                                        0, -r, -k, -k, -r, 0, -r, k, -r, r, -k, r, 0};
    FigureRecorder recorder = Recorder();
    recorder.DrawBezier(circle.data(), 4, 0, 0);
    const Figure figure = recorder.TakeFigure();
    ASSERT_EQ(figure.items.size(), 1u);
    const FigureItem& quarter = figure.items.front();
    EXPECT_EQ(quarter.kind, FigureItem::SolidCurve);
    ASSERT_EQ(CubicPieces(quarter.path), 1);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(quarter.path[i], circle[i], 1e-6) << i;
}

TEST(FigureRecorderTest, ARepeatedItemIsKeptWhereItWasDrawnLast) {
    FigureRecorder recorder = Recorder();
    recorder.DrawLine(0, 0, 10 * S, 0, 0, 0);
    recorder.DrawEllipse(5 * S - 2, 5 * S - 2, 5 * S + 2, 5 * S + 2, 0);
    recorder.DrawLine(10 * S, 0, 0, 0, 0, 0);  // the same line from its other end
    recorder.DrawLine(0, 0, 10 * S, 0, 0, 1);  // dashed: another item
    const Figure figure = recorder.TakeFigure();
    ASSERT_EQ(figure.items.size(), 3u);
    EXPECT_EQ(figure.items[0].kind, FigureItem::Marker);
    EXPECT_EQ(figure.items[1].kind, FigureItem::SolidLine);
    EXPECT_EQ(figure.items[1].x0, 10 * S);
    EXPECT_EQ(figure.items[2].kind, FigureItem::DashedLine);
}

TEST(FigureRecorderTest, MarkersKeepTheirPixelSizeAndTextsTheirCornerOnTheCanvasOnly) {
    FigureRecorder recorder = Recorder();
    recorder.DrawEllipse(20 * S - 2, 10 * S - 2, 20 * S + 2, 10 * S + 2, 0xFF0000);
    recorder.DrawEllipse(200 * S - 2, 10 * S - 2, 200 * S + 2, 10 * S + 2, 0);  // off the canvas
    recorder.DrawEllipse(S, S, S, S, 0);                                        // empty
    recorder.DrawText(3 * S, 4 * S, "点A", 0x0000FF);
    recorder.DrawText(3 * S, -4 * S, "off", 0);
    recorder.DrawText(3 * S, 4 * S, "", 0);
    const Figure figure = recorder.TakeFigure();
    ASSERT_EQ(figure.items.size(), 2u);
    const FigureItem& marker = figure.items[0];
    EXPECT_EQ(marker.kind, FigureItem::Marker);
    EXPECT_EQ(marker.x0, 20 * S);
    EXPECT_EQ(marker.y0, 10 * S);
    EXPECT_EQ(marker.x1, 2);  // radius in window pixels
    const FigureItem& text = figure.items[1];
    EXPECT_EQ(text.text, QStringLiteral("点A"));
    EXPECT_EQ(text.x0, 3 * S);
    EXPECT_EQ(text.colour, 0x0000FF);
    EXPECT_EQ(figure.canvas, QRect(0, 0, 100, 50));
}

TEST(FigureRecorderTest, ClearStartsThePictureOver) {
    FigureRecorder recorder = Recorder();
    recorder.DrawLine(0, 0, S, S, 0, 0);
    recorder.Clear(-1);
    EXPECT_TRUE(recorder.TakeFigure().items.empty());
}

}  // namespace
