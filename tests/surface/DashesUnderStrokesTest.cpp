// Drafting's "visible wins" for curves: dashed curves and lines lose the
// stretches that run along solid curves, keep exact parts of themselves
// elsewhere, and are not cut where they merely cross a solid curve.
#include <gtest/gtest.h>

#include <QLineF>
#include <cmath>

#include "CubicPath.h"
#include "DashesUnderLines.h"

namespace {

constexpr double R = 800.0;  // fifty pixels in sub-pixels
// The control point distance of a quarter circle as one cubic piece.
constexpr double K = 0.5522847498307936;

// Quarters `first` .. first + count - 1 of the circle of radius R about the
// origin, quarter q running from angle q * 90° to (q + 1) * 90°.
std::vector<double> Arc(int first, int count) {
    const auto unit = [](int q) { return QPointF(std::cos(q * M_PI / 2), std::sin(q * M_PI / 2)); };
    std::vector<double> path{R * unit(first).x(), R * unit(first).y()};
    for (int q = first; q < first + count; ++q) {
        const QPointF a = R * unit(q), b = R * unit(q + 1);
        const QPointF c1 = a + K * R * unit(q + 1), c2 = b + K * R * unit(q);
        for (const QPointF& p : {c1, c2, b}) {
            path.push_back(p.x());
            path.push_back(p.y());
        }
    }
    return path;
}

FigureItem Curve(FigureItem::Kind kind, std::vector<double> path) {
    const std::size_t n = path.size();
    return {kind,
            int(std::lround(path[0])),
            int(std::lround(path[1])),
            int(std::lround(path[n - 2])),
            int(std::lround(path[n - 1])),
            0,
            QString(),
            std::move(path)};
}

double DistanceToChords(const QPointF& p, const std::vector<QPointF>& chords) {
    double best = HUGE_VAL;
    for (std::size_t i = 1; i < chords.size(); ++i) {
        const QPointF d = chords[i] - chords[i - 1];
        const double t = std::clamp(
            QPointF::dotProduct(p - chords[i - 1], d) / QPointF::dotProduct(d, d), 0.0, 1.0);
        best = std::min(best, QLineF(p, chords[i - 1] + t * d).length());
    }
    return best;
}

TEST(DashesUnderStrokesTest, DashedArcOnASolidCircleGoes) {
    std::vector<FigureItem> items{Curve(FigureItem::SolidCurve, Arc(0, 4)),
                                  Curve(FigureItem::DashedCurve, Arc(1, 2))};
    RemoveDashesUnderSolidStrokes(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, FigureItem::SolidCurve);
}

TEST(DashesUnderStrokesTest, DashedCircleKeepsTheExactHalfOffASolidHalf) {
    const std::vector<double> circle = Arc(0, 4);
    std::vector<FigureItem> items{Curve(FigureItem::SolidCurve, Arc(0, 2)),
                                  Curve(FigureItem::DashedCurve, circle)};
    RemoveDashesUnderSolidStrokes(items);
    ASSERT_EQ(items.size(), 2u);
    const FigureItem& kept = items[1];
    ASSERT_EQ(kept.kind, FigureItem::DashedCurve);
    // The half from angle 180° to 360°, its ends within a few sub-pixels of
    // the solid half's ends, every point on the original circle's path.
    const int pieces = CubicPieces(kept.path);
    const QPointF start = CubicPathAt(kept.path, 0), end = CubicPathAt(kept.path, pieces);
    EXPECT_LT(QLineF(start, QPointF(-R, 0)).length(), 4.0);
    EXPECT_LT(QLineF(end, QPointF(R, 0)).length(), 4.0);
    EXPECT_EQ(kept.x0, int(std::lround(start.x())));
    EXPECT_EQ(kept.y1, int(std::lround(end.y())));
    const std::vector<QPointF> original = CubicPathChords(circle, 1e-7);
    for (int i = 0; i <= 100; ++i) {
        const QPointF p = CubicPathAt(kept.path, pieces * i / 100.0);
        EXPECT_LT(DistanceToChords(p, original), 1e-6);
        EXPECT_LT(p.y(), 4.0);
    }
}

TEST(DashesUnderStrokesTest, LinesLoseOnlyWhatRunsAlongSolidCurves) {
    // A circle seen edge on: a flat curve along the x axis from -R to R.
    std::vector<double> flat{-R, 0, -R / 3, 0, R / 3, 0, R, 0};
    std::vector<FigureItem> items{
        Curve(FigureItem::SolidCurve, Arc(0, 4)),
        Curve(FigureItem::SolidCurve, flat),
        {FigureItem::DashedLine, int(-2 * R), 0, int(2 * R), 0, 0, QString()},
        {FigureItem::DashedLine, 0, int(-2 * R), 0, int(-R / 2), 0, QString()},
    };
    RemoveDashesUnderSolidStrokes(items);
    std::vector<FigureItem> dashed;
    for (const FigureItem& item : items)
        if (item.kind == FigureItem::DashedLine) dashed.push_back(item);
    ASSERT_EQ(dashed.size(), 3u);
    // The line along the flat curve keeps its two ends off it.
    EXPECT_EQ(dashed[0].x0, int(-2 * R));
    EXPECT_NEAR(dashed[0].x1, -R, 4);
    EXPECT_NEAR(dashed[1].x0, R, 4);
    EXPECT_EQ(dashed[1].x1, int(2 * R));
    // The line that crosses the circle at a right angle is kept whole.
    EXPECT_EQ(dashed[2], items.back());
}

}  // namespace
