// The extent of a still picture's curves, against the points of the curves
// themselves.
#include <gtest/gtest.h>

#include <QFont>
#include <algorithm>
#include <cmath>
#include <vector>

#include "CubicPath.h"
#include "Figure.h"

namespace {

// An arc of a circle about (cx, cy) from angle a0 to a1 as one Bézier piece,
// with tangents 4/3 tan(θ/4) long.
std::vector<double> ArcPiece(double cx, double cy, double r, double a0, double a1) {
    const double h = r * 4 / 3 * std::tan((a1 - a0) / 4);
    return {cx + r * std::cos(a0),
            cy + r * std::sin(a0),
            cx + r * std::cos(a0) - h * std::sin(a0),
            cy + r * std::sin(a0) + h * std::cos(a0),
            cx + r * std::cos(a1) + h * std::sin(a1),
            cy + r * std::sin(a1) - h * std::cos(a1),
            cx + r * std::cos(a1),
            cy + r * std::sin(a1)};
}

TEST(FigureBoundsTest, ACurveReachesAsFarAsItsPointsNotItsControlPoints) {
    const double pi = std::acos(-1.0);
    const std::vector<std::vector<double>> paths = {
        // Pieces whose turning points lie inside them, not at their ends, so
        // their control points reach beyond the curve.
        ArcPiece(100, 50, 80, pi / 6, 2 * pi / 3),
        ArcPiece(-30, 400, 1000, -pi / 5, pi / 4),
        // An S of two pieces.
        {0, 0, 100, -300, 200, 300, 300, 0, 400, -300, 500, 300, 600, 0},
    };
    for (const std::vector<double>& path : paths) {
        Figure figure;
        figure.items.push_back({FigureItem::SolidCurve, 0, 0, 0, 0, 0, QString(), path});
        // In window pixels; lines of no width, so the extent is the curve's own.
        const QRectF inPixels = figure.Bounds(0, QFont());
        const QRectF bounds(inPixels.topLeft() * Subpixels, inPixels.bottomRight() * Subpixels);
        const int pieces = CubicPieces(path);
        double left = path[0], right = path[0], top = path[1], bottom = path[1];
        constexpr int Samples = 100000;
        for (int i = 0; i <= Samples; ++i) {
            const QPointF p = CubicPathAt(path, double(pieces) * i / Samples);
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        // Dense samples reach the true extremes within far less than this.
        EXPECT_NEAR(bounds.left(), left, 1e-6);
        EXPECT_NEAR(bounds.right(), right, 1e-6);
        EXPECT_NEAR(bounds.top(), top, 1e-6);
        EXPECT_NEAR(bounds.bottom(), bottom, 1e-6);
        EXPECT_LE(bounds.left(), left);
        EXPECT_GE(bounds.right(), right);
        EXPECT_LE(bounds.top(), top);
        EXPECT_GE(bounds.bottom(), bottom);
    }
}

}  // namespace
