// Nets of the cylinder, cone and frustum: folded they lie on the solid, flat
// they lie in one plane without overlapping and their area is the solid's
// surface area, and the sheet keeps its lengths at every opening. Each check
// works from sampled points of the net, not from the formulas that made it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "net/RoundUnrolling.h"

namespace {

using roundsolid::Body;
using roundsolid::Circle;
using roundsolid::Vec;
using planemath::Cross3;
using planemath::Dot3;
using planemath::Length3;

constexpr double pi = 3.14159265358979323846;

struct Solid {
    const char* name;
    Body body;
    Circle base;
    double surfaceArea;  // worked out by hand
};

Solid Make(const char* name, roundsolid::Built built, const Vec& onBase, double area) {
    const Vec start = onBase - built.body.base;
    return {name, built.body, built.body.BaseCircle(start), area};
}

// The classroom solids, upright and leaning, and a frustum wider at the top.
std::vector<Solid> Solids() {
    const Vec o{0, 0, 0, 0}, up{0, 0, 2, 0}, x1{1, 0, 0, 0};
    const double r3 = std::sqrt(3.0);
    const Vec p{1, 2, -1, 0}, q{2.5, 0.5, 3, 0};
    // A leaning cylinder of radius 1.5 and height |q - p|.
    const double h = Length3(q - p);
    const Vec across = (1.0 / Length3(Cross3(q - p, {0, 0, 1, 0}))) * Cross3(q - p, {0, 0, 1, 0});
    return {
        // r = 1, h = 2: 2π + 4π.
        Make("cylinder", roundsolid::Cylinder(o, up, x1), x1, 6 * pi),
        // r = 1, h = √3, slant 2: π + 2π.
        Make("cone", roundsolid::Cone(o, {0, 0, r3, 0}, x1), x1, 3 * pi),
        // r0 = 2, r1 = 1, h = √3, slant 2: 4π + π + π·3·2.
        Make("frustum", roundsolid::Frustum(o, {0, 0, r3, 0}, {2, 0, 0, 0}, {0, 1, r3, 0}),
             {2, 0, 0, 0}, 11 * pi),
        // r0 = 1, r1 = 2, h = √3: the same frustum upside down.
        Make("frustum wider at the top",
             roundsolid::Frustum(o, {0, 0, r3, 0}, x1, {0, 2, r3, 0}), x1, 11 * pi),
        Make("leaning cylinder", roundsolid::Cylinder(p, q, p + 1.5 * across), p + 1.5 * across,
             2 * pi * 1.5 * 1.5 + 2 * pi * 1.5 * h),
        // A flat wide cone, r = 3, h = 0.5, its sector nearly a full disc.
        Make("flat cone", roundsolid::Cone(o, {0, 0, 0.5, 0}, {3, 0, 0, 0}), {3, 0, 0, 0},
             pi * 9 + pi * 3 * std::hypot(3.0, 0.5)),
    };
}

// Points along a closed outline, in order.
using Loop = std::vector<Vec>;

// The sheet's outline: base edge, one cut edge, top edge back, the other cut edge.
Loop SheetLoop(const roundnet::Unrolling& net, int n) {
    const double half = pi * net.baseRadius;
    Loop loop;
    for (int i = 0; i < n; ++i) loop.push_back(net.SheetPoint(0.0, -half + 2 * half * i / n));
    for (int i = 0; i < n; ++i) loop.push_back(net.SheetPoint(net.slant * i / n, half));
    for (int i = 0; i < n; ++i) loop.push_back(net.SheetPoint(net.slant, half - 2 * half * i / n));
    for (int i = 0; i < n; ++i) loop.push_back(net.SheetPoint(net.slant * (n - i) / n, -half));
    return loop;
}

Loop CircleLoop(const Circle& circle, int n) {
    Loop loop;
    for (int i = 0; i < n; ++i) loop.push_back(circle.At(2 * pi * i / n));
    return loop;
}

// Coordinates in the flat net's plane.
struct Flat {
    Vec origin, e1, e2;
    std::pair<double, double> operator()(const Vec& p) const {
        return {Dot3(p - origin, e1), Dot3(p - origin, e2)};
    }
};

double SignedArea(const Loop& loop, const Flat& flat) {
    double twice = 0.0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const auto [x0, y0] = flat(loop[i]);
        const auto [x1, y1] = flat(loop[(i + 1) % loop.size()]);
        twice += x0 * y1 - x1 * y0;
    }
    return 0.5 * twice;
}

// The area inside a loop of the net at `n` and `2n` samples per side,
// extrapolated: the polygons' error falls with the square of the step.
template <class MakeLoop>
double Area(const MakeLoop& loopOf, const Flat& flat, int n) {
    const double coarse = std::fabs(SignedArea(loopOf(n), flat));
    const double fine = std::fabs(SignedArea(loopOf(2 * n), flat));
    return (4 * fine - coarse) / 3;
}

// How many times the loop winds round (x, y).
int Winding(const Loop& loop, const Flat& flat, double x, double y) {
    int winding = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const auto [x0, y0] = flat(loop[i]);
        const auto [x1, y1] = flat(loop[(i + 1) % loop.size()]);
        const double side = (x1 - x0) * (y - y0) - (x - x0) * (y1 - y0);
        if (y0 <= y && y1 > y && side > 0) ++winding;
        if (y1 <= y && y0 > y && side < 0) --winding;
    }
    return winding;
}

TEST(RoundNetTest, FlatNetsLieInOnePlaneDoNotOverlapAndHaveTheSurfaceArea) {
    for (const Solid& solid : Solids()) {
        SCOPED_TRACE(solid.name);
        const roundnet::Unrolling net = roundnet::Unroll(solid.body, solid.base, 1.0);
        std::vector<Loop> pieces = {SheetLoop(net, 400), CircleLoop(net.baseDisc, 800)};
        if (solid.body.topRadius > 0) pieces.push_back(CircleLoop(net.topDisc, 800));
        // The plane through the sheet's middle generator and its base edge.
        const Vec origin = net.SheetPoint(0, 0);
        const Vec e1 = net.SheetPoint(net.slant, 0) - origin;
        const Vec side = net.SheetPoint(0, 0.1) - origin;
        const Vec normal = (1.0 / Length3(Cross3(e1, side))) * Cross3(e1, side);
        const Flat flat{origin, (1.0 / Length3(e1)) * e1, Cross3(normal, (1.0 / Length3(e1)) * e1)};
        double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
        for (const Loop& loop : pieces)
            for (const Vec& p : loop) {
                EXPECT_NEAR(Dot3(p - origin, normal), 0.0, 1e-9 * solid.body.Size());
                const auto [x, y] = flat(p);
                lo[0] = std::min(lo[0], x), hi[0] = std::max(hi[0], x);
                lo[1] = std::min(lo[1], y), hi[1] = std::max(hi[1], y);
            }

        // No place of the plane lies inside two pieces, or twice inside one.
        const int n = 150;
        int covered = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const double x = lo[0] + (hi[0] - lo[0]) * (i + 0.5377) / n;
                const double y = lo[1] + (hi[1] - lo[1]) * (j + 0.4611) / n;
                int layers = 0;
                for (const Loop& loop : pieces) layers += std::abs(Winding(loop, flat, x, y));
                ASSERT_LE(layers, 1) << "overlap at " << x << ", " << y;
                covered += layers;
            }
        EXPECT_GT(covered, n * n / 10);

        double area = Area([&](int k) { return SheetLoop(net, k); }, flat, 1000) +
                      Area([&](int k) { return CircleLoop(net.baseDisc, k); }, flat, 2000);
        if (solid.body.topRadius > 0)
            area += Area([&](int k) { return CircleLoop(net.topDisc, k); }, flat, 2000);
        EXPECT_NEAR(area, solid.surfaceArea, 1e-6 * solid.surfaceArea);
    }
}

// The length of the polyline through `n + 1` points of the sheet.
template <class PointAt>
double PolylineLength(const PointAt& at, int n) {
    double length = 0.0;
    for (int i = 0; i < n; ++i) length += Length3(at(double(i + 1) / n) - at(double(i) / n));
    return length;
}

TEST(RoundNetTest, TheSheetKeepsItsLengthsAtEveryOpening) {
    for (const Solid& solid : Solids()) {
        const double r0 = solid.body.baseRadius, r1 = solid.body.topRadius;
        for (double t : {0.0, 0.3, 0.7, 1.0}) {
            SCOPED_TRACE(std::string(solid.name) + " at " + std::to_string(t));
            const roundnet::Unrolling net = roundnet::Unroll(solid.body, solid.base, t);
            const double half = pi * r0;
            const auto edge = [&](double along) {
                return [&, along](double f) { return net.SheetPoint(along, -half + 2 * half * f); };
            };
            // Sampled edges: the chords' shortfall is below 1e-7 at 20000 pieces.
            EXPECT_NEAR(PolylineLength(edge(0.0), 20000), 2 * pi * r0, 1e-6 * r0);
            EXPECT_NEAR(PolylineLength(edge(net.slant), 20000), 2 * pi * r1, 1e-6 * r0);
            const double slant = std::hypot(solid.body.Height(), r0 - r1);
            for (double s : {-half, -0.3 * half, 0.0, half})
                EXPECT_NEAR(Length3(net.SheetPoint(slant, s) - net.SheetPoint(0, s)), slant,
                            1e-12 * slant);
            // A short step across the sheet keeps its length too: the sheet
            // is bent, never stretched.
            const double s = 0.4 * half, d = 1e-4 * r0;
            const double at = 0.5 * slant;
            const double across = d * (1.0 - at * (r0 - r1) / (r0 * slant));
            EXPECT_NEAR(Length3(net.SheetPoint(at, s + d) - net.SheetPoint(at, s)), across,
                        1e-9 * r0);

            // The curves drawn: the edges' arcs (or lines) have the same lengths.
            const std::vector<RoundCurve> curves = net.Curves();
            const auto length = [](const RoundCurve& c) {
                return c.straight ? Length3(c.b - c.a) : (c.t1 - c.t0) * Length3(c.circle.u);
            };
            EXPECT_NEAR(length(curves[0]), 2 * pi * r0, 1e-9 * r0);
            const std::size_t cuts = r1 > 0 ? 2 : 1;
            if (r1 > 0) {
                EXPECT_NEAR(length(curves[1]), 2 * pi * r1, 1e-9 * r0);
            }
            for (std::size_t i = cuts; i < cuts + 2; ++i)
                EXPECT_NEAR(length(curves[i]), slant, 1e-9 * slant);
            // Each drawn curve runs through the sheet's own points.
            for (double f : {0.0, 0.25, 1.0}) {
                const double s = -half + 2 * half * f;
                EXPECT_NEAR(Length3(curves[0].At(curves[0].t0 + f * (curves[0].t1 - curves[0].t0)) -
                                    net.SheetPoint(0, s)),
                            0.0, 1e-9 * solid.body.Size());
            }
            // The discs keep their radii and touch the sheet's edges.
            EXPECT_NEAR(Length3(net.baseDisc.u), r0, 1e-12 * r0);
            EXPECT_NEAR(Length3(net.baseDisc.v), r0, 1e-12 * r0);
            EXPECT_NEAR(Length3(net.baseDisc.centre - net.SheetPoint(0, 0)), r0, 1e-12 * r0);
            if (r1 > 0) {
                EXPECT_NEAR(Length3(net.topDisc.centre - net.SheetPoint(slant, 0)), r1, 1e-12 * r0);
            }
        }
    }
}

// The distance of p from the solid's surface: from its lateral surface when
// p lies between the base planes, else from the nearer base disc's plane.
double OffSurface(const Body& body, const Vec& p) {
    const Vec axis = body.Axis();
    const double h = body.Height();
    const double z = Dot3(p - body.base, axis);
    const double radial = Length3((p - body.base) - z * axis);
    const double lateral =
        std::fabs(radial - (body.baseRadius + (body.topRadius - body.baseRadius) * z / h));
    const double onBase = radial <= body.baseRadius * (1 + 1e-12) ? std::fabs(z) : 1e300;
    const double onTop = radial <= body.topRadius * (1 + 1e-12) ? std::fabs(z - h) : 1e300;
    return std::min({z >= -1e-9 && z <= h + 1e-9 ? lateral : 1e300, onBase, onTop});
}

TEST(RoundNetTest, FoldedNetsCoverTheSolid) {
    for (const Solid& solid : Solids()) {
        SCOPED_TRACE(solid.name);
        const roundnet::Unrolling net = roundnet::Unroll(solid.body, solid.base, 0.0);
        const double tolerance = 1e-6 * solid.body.Size();
        const double half = pi * solid.body.baseRadius;
        for (int i = 0; i <= 40; ++i)
            for (int j = 0; j <= 10; ++j)
                EXPECT_LT(OffSurface(solid.body, net.SheetPoint(net.slant * j / 10,
                                                                -half + 2 * half * i / 40)),
                          tolerance);
        // The two cut edges meet again: the sheet closes round the solid.
        EXPECT_LT(Length3(net.SheetPoint(0.5 * net.slant, half) -
                          net.SheetPoint(0.5 * net.slant, -half)),
                  tolerance);
        for (const RoundCurve& curve : net.Curves())
            for (int i = 0; i <= 16; ++i)
                EXPECT_LT(OffSurface(solid.body, curve.At(curve.t0 + (curve.t1 - curve.t0) * i / 16)),
                          tolerance);
        // The discs are the solid's own bases.
        EXPECT_LT(Length3(net.baseDisc.centre - solid.body.base), tolerance);
        if (solid.body.topRadius > 0) {
            EXPECT_LT(Length3(net.topDisc.centre - solid.body.top), tolerance);
        }
    }
}

}  // namespace
