// Sections of round solids against hand-worked values: the circle of a
// sphere, the ellipse of a cylinder, a cone's parabola and triangle, a
// frustum's circle, trapezium and hyperbola. Every outline is sampled along
// its curves: each sample must lie on the plane and on the solid's surface.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "../../SimpsonRule.h"
#include "section/RoundSectionShape.h"

namespace {

using roundsolid::Body;
using roundsolid::Vec;

constexpr double pi = 3.14159265358979323846;

Vec V(double x, double y, double z) { return {x, y, z, 0.0}; }
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Norm(const Vec& a) { return std::sqrt(Dot(a, a)); }
Vec Unit(const Vec& a) { return (1.0 / Norm(a)) * a; }

Body Revolution(Vec base, Vec top, double r0, double r1) {
    Body body;
    body.base = base;
    body.top = top;
    body.baseRadius = r0;
    body.topRadius = r1;
    return body;
}

Body Ball(Vec centre, double r) {
    Body body;
    body.sphere = true;
    body.base = centre;
    body.baseRadius = r;
    return body;
}

// How far p lies from the solid's surface: 0 on it.
double SurfaceDistance(const Body& body, const Vec& p) {
    if (body.sphere) return std::fabs(Norm(p - body.base) - body.baseRadius);
    const double h = Norm(body.top - body.base);
    const Vec a = (1.0 / h) * (body.top - body.base);
    const double s = Dot(p - body.base, a);
    const double radial = Norm((p - body.base) - s * a);
    const double r = body.baseRadius + (body.topRadius - body.baseRadius) * s / h;
    // Inside the slab and the lateral surface: the nearest of the three;
    // outside: how far beyond.
    const double out = std::max({-s, s - h, radial - r});
    if (out > 0.0) return out;
    return std::min(
        {s, h - s, (r - radial) / std::hypot(1.0, (body.topRadius - body.baseRadius) / h)});
}

struct Case {
    const char* name;
    Body body;
    Vec origin;
    Vec normal;
    double area;
    double perimeter;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    // Sphere of radius 2 by a plane 1.2 from its centre: radius sqrt(4 - 1.44) = 1.6.
    cases.push_back({"sphere", Ball(V(1, -1, 0.5), 2.0), V(1, -1, 1.7), V(0, 0, 1), pi * 1.6 * 1.6,
                     2 * pi * 1.6});
    // Cylinder of radius 1 by a plane tilted 30°: an ellipse of semi-axes 1
    // and 1/cos 30°; its perimeter by the integral of the ellipse's speed.
    {
        const double c = std::cos(pi / 6), a = 1.0, b = 1.0 / c;
        const double perimeter = Simpson(
            [&](double t) { return std::hypot(a * std::sin(t), b * std::cos(t)); }, 0, 2 * pi);
        cases.push_back({"oblique cylinder", Revolution(V(0, 0, 0), V(0, 0, 4), 1.0, 1.0),
                         V(0, 0, 2), V(0, -std::sin(pi / 6), c), pi * a * b, perimeter});
    }
    // Cylinder by z = 1 + 1.5 x: two arcs of an ellipse and a chord on each base.
    {
        const double x = 2.0 / 3.0, slope = 1.5;
        const double projected = 2.0 * (x * std::sqrt(1 - x * x) + std::asin(x));
        const double arcs =
            2.0 *
            Simpson(
                [&](double t) { return std::sqrt(1 + slope * slope * std::sin(t) * std::sin(t)); },
                std::acos(x), std::acos(-x));
        cases.push_back({"cylinder through both bases",
                         Revolution(V(0, 0, 0), V(0, 0, 2), 1.0, 1.0), V(0, 0, 1),
                         Unit(V(-slope, 0, 1)), projected * std::hypot(1.0, slope),
                         arcs + 2 * 2 * std::sqrt(1 - x * x)});
    }
    // Cone of radius 1, height 2, by 2x + z = 0, parallel to the generator
    // from (1, 0, 0) to the apex: the parabola z = 1 - y² over the base's diameter.
    cases.push_back({"cone parallel to a generator", Revolution(V(0, 0, 0), V(0, 0, 2), 1.0, 0.0),
                     V(0, 0, 0), Unit(V(2, 0, 1)), 2 * std::sqrt(5.0) / 3,
                     2 + std::sqrt(6.0) + std::asinh(std::sqrt(5.0)) / std::sqrt(5.0)});
    // The same cone by the plane through the apex and (0.6, ±0.8, 0): a triangle.
    cases.push_back({"cone through the apex", Revolution(V(0, 0, 0), V(0, 0, 2), 1.0, 0.0),
                     V(0.6, 0.8, 0), Unit(V(2, 0, 0.6)), 0.8 * std::sqrt(0.36 + 4),
                     1.6 + 2 * std::sqrt(5.0)});
    // A cone across its axis, half way up: a circle of radius 0.5.
    cases.push_back({"cone across its axis", Revolution(V(0, 0, 0), V(0, 0, 2), 1.0, 0.0),
                     V(0, 0, 1), V(0, 0, 1), pi * 0.25, pi});
    // Frustum of radii 2 and 1, height 2 (apex at z = 4).
    const Body frustum = Revolution(V(0, 0, 0), V(0, 0, 2), 2.0, 1.0);
    cases.push_back(
        {"frustum across its axis", frustum, V(0, 0, 1), V(0, 0, 1), pi * 2.25, 3 * pi});
    cases.push_back(
        {"frustum through its axis", frustum, V(0, 0, 0), V(0, 1, 0), 6.0, 6 + 2 * std::sqrt(5.0)});
    // By x = 0.5: a hyperbola y² = u² - 1/4, u = (4 - z) / 2, and both chords.
    {
        const double q = 0.25;
        const auto half = [&](double z) {
            const double u = (4 - z) / 2;
            return std::sqrt(u * u - q);
        };
        const double area = 2 * Simpson(half, 0, 2);
        const double arc = Simpson(
            [&](double z) {
                const double u = (4 - z) / 2, dy = -0.5 * u / std::sqrt(u * u - q);
                return std::sqrt(1 + dy * dy);
            },
            0, 2);
        cases.push_back({"frustum along its axis", frustum, V(0.5, 0, 0), V(1, 0, 0), area,
                         2 * arc + 2 * half(0) + 2 * half(2)});
    }
    // An oblique plane through the frustum's side only: a closed ellipse.
    // Its area is checked against the outline's own integral below.
    cases.push_back({"frustum oblique", frustum, V(0, 0, 1), Unit(V(0.3, 0.2, 1)), -1, -1});
    return cases;
}

TEST(RoundSectionTest, HandWorkedSections) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const auto section = roundsection::SectionOf(c.body, c.origin, c.normal);
        ASSERT_TRUE(section.has_value());
        if (c.area > 0) {
            EXPECT_NEAR(section->area, c.area, 1e-9 * c.area);
            EXPECT_NEAR(section->perimeter, c.perimeter, 1e-9 * c.perimeter);
        }
        // The outline is closed, and every curve continues where the last ended.
        const auto& curves = section->curves;
        double worstPlane = 0.0, worstSurface = 0.0, worstJoin = 0.0;
        for (std::size_t i = 0; i < curves.size(); ++i) {
            const RoundCurve& curve = curves[i];
            const RoundCurve& next = curves[(i + 1) % curves.size()];
            worstJoin = std::max(worstJoin, Norm(curve.At(curve.t1) - next.At(next.t0)));
            for (int j = 0; j <= 400; ++j) {
                const Vec p = curve.At(curve.t0 + (curve.t1 - curve.t0) * j / 400);
                worstPlane = std::max(worstPlane, std::fabs(Dot(p - c.origin, c.normal)));
                worstSurface = std::max(worstSurface, SurfaceDistance(c.body, p));
            }
        }
        const double size = c.body.Size();
        std::printf("%s: area %.2e, perimeter %.2e relative; off the plane %.2e, the surface "
                    "%.2e of the size\n",
                    c.name, c.area > 0 ? std::fabs(section->area / c.area - 1) : 0.0,
                    c.perimeter > 0 ? std::fabs(section->perimeter / c.perimeter - 1) : 0.0,
                    worstPlane / size, worstSurface / size);
        EXPECT_LT(worstPlane, 1e-6 * size);
        EXPECT_LT(worstSurface, 1e-6 * size);
        EXPECT_LT(worstJoin, 1e-9 * size);
    }
}

// The exact area of an ellipse of a cone or frustum agrees with the integral
// around the same outline.
TEST(RoundSectionTest, EllipseAreaMatchesItsOutline) {
    const Body frustum = Revolution(V(0, 0, 0), V(0, 0, 2), 2.0, 1.0);
    const auto section = roundsection::SectionOf(frustum, V(0, 0, 1), Unit(V(0.3, 0.2, 1)));
    ASSERT_TRUE(section.has_value());
    ASSERT_EQ(section->curves.size(), 1u);
    const RoundCurve& ellipse = section->curves[0];
    EXPECT_TRUE(ellipse.Rational());
    const Vec n = Unit(V(0.3, 0.2, 1));
    const double twice = Simpson(
        [&](double t) {
            const Vec p = ellipse.At(t) - V(0, 0, 1), d = ellipse.Velocity(t);
            const Vec cross{p.y * d.z - p.z * d.y, p.z * d.x - p.x * d.z, p.x * d.y - p.y * d.x, 0};
            return Dot(cross, n);
        },
        ellipse.t0, ellipse.t1);
    EXPECT_NEAR(section->area, 0.5 * std::fabs(twice), 1e-9 * section->area);
}

TEST(RoundSectionTest, PlanesThatMissOrTouchGiveNothing) {
    const Body cone = Revolution(V(0, 0, 0), V(0, 0, 2), 1.0, 0.0);
    const Body ball = Ball(V(0, 0, 0), 1.0);
    EXPECT_FALSE(roundsection::SectionOf(ball, V(0, 0, 1.5), V(0, 0, 1)));
    EXPECT_FALSE(roundsection::SectionOf(ball, V(0, 0, 1), V(0, 0, 1)));  // tangent
    EXPECT_FALSE(roundsection::SectionOf(cone, V(0, 0, 3), V(0, 0, 1)));  // above the apex
    EXPECT_FALSE(roundsection::SectionOf(cone, V(0, 0, 2), V(0, 0, 1)));  // through the apex only
    EXPECT_FALSE(roundsection::SectionOf(cone, V(1, 0, 0), V(1, 0, 0)));  // along a generator
    // A plane holding the base cuts the whole base.
    const auto base = roundsection::SectionOf(cone, V(0, 0, 0), V(0, 0, 1));
    ASSERT_TRUE(base.has_value());
    EXPECT_NEAR(base->area, pi, 1e-12);
}

}  // namespace
