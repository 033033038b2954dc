// The exact round solids: construction from points and polyhedra, the
// failures that make no solid, rays through them and their measures, against
// values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "shapes/RoundBody.h"

using namespace roundsolid;

namespace {

constexpr double pi = 3.14159265358979323846;

Vec V(double x, double y, double z) { return Vec{x, y, z, 0.0}; }

// The regular tetrahedron of edge a, its faces listed corner by corner.
std::vector<Vec> Tetrahedron(double a) {
    const double s = a / std::sqrt(8.0);
    return {V(s, s, s), V(s, -s, -s), V(-s, s, -s), V(-s, -s, s)};
}

std::vector<std::vector<Vec>> FacesOf(const std::vector<Vec>& t) {
    return {{t[0], t[1], t[2]}, {t[0], t[1], t[3]}, {t[0], t[2], t[3]}, {t[1], t[2], t[3]}};
}

std::vector<std::vector<Vec>> Cube(double a) {
    const auto c = [a](int x, int y, int z) { return V(x * a, y * a, z * a); };
    return {{c(0, 0, 0), c(1, 0, 0), c(1, 1, 0), c(0, 1, 0)},
            {c(0, 0, 1), c(1, 0, 1), c(1, 1, 1), c(0, 1, 1)},
            {c(0, 0, 0), c(1, 0, 0), c(1, 0, 1), c(0, 0, 1)},
            {c(0, 1, 0), c(1, 1, 0), c(1, 1, 1), c(0, 1, 1)},
            {c(0, 0, 0), c(0, 1, 0), c(0, 1, 1), c(0, 0, 1)},
            {c(1, 0, 0), c(1, 1, 0), c(1, 1, 1), c(1, 0, 1)}};
}

}  // namespace

TEST(RoundBody, RadiiAreDistancesToTheAxis) {
    // The radius point need not lie in the base plane.
    const Built cylinder = Cylinder(V(0, 0, 0), V(0, 0, 5), V(3, 4, 2));
    ASSERT_EQ(cylinder.failure, Failure::None);
    EXPECT_DOUBLE_EQ(cylinder.body.baseRadius, 5.0);
    EXPECT_DOUBLE_EQ(cylinder.body.topRadius, 5.0);
    const Built frustum = Frustum(V(1, 1, 1), V(1, 1, 4), V(3, 1, 0), V(1, 2, 9));
    ASSERT_EQ(frustum.failure, Failure::None);
    EXPECT_DOUBLE_EQ(frustum.body.baseRadius, 2.0);
    EXPECT_DOUBLE_EQ(frustum.body.topRadius, 1.0);
    EXPECT_DOUBLE_EQ(Sphere(V(1, 2, 3), V(1, 2, 7)).body.baseRadius, 4.0);
}

TEST(RoundBody, DegenerateSelectionsMakeNoSolid) {
    const Vec o = V(0, 0, 0), up = V(0, 0, 2), side = V(1, 0, 0);
    const Vec nan = V(std::nan(""), 0, 0);
    const struct {
        const char* what;
        Built built;
        Failure expected;
    } cases[] = {
        {"cylinder centres together", Cylinder(o, o, side), Failure::AxisTooShort},
        {"cylinder radius point on the axis", Cylinder(o, up, V(0, 0, 7)), Failure::RadiusZero},
        {"cone apex on the centre", Cone(o, o, side), Failure::AxisTooShort},
        {"cone radius point on the axis", Cone(o, up, V(0, 0, -1)), Failure::RadiusZero},
        {"frustum top radius zero", Frustum(o, up, side, V(0, 0, 1)), Failure::RadiusZero},
        {"sphere through its centre", Sphere(o, o), Failure::RadiusZero},
        {"four points in a plane", Circumsphere(o, side, V(0, 1, 0), V(1, 1, 0)),
         Failure::Coplanar},
        {"a point without a place", Cylinder(nan, up, side), Failure::Undefined},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built.failure, c.expected) << c.what;
}

TEST(RoundBody, TetrahedronSpheresHaveTheTextbookRadii) {
    const double a = 2.0;
    const std::vector<Vec> t = Tetrahedron(a);
    const Built around = Circumsphere(t[0], t[1], t[2], t[3]);
    ASSERT_EQ(around.failure, Failure::None);
    EXPECT_NEAR(around.body.baseRadius, a * std::sqrt(6.0) / 4.0, 1e-12);
    const Built ofVertices = CircumsphereOf(t);
    ASSERT_EQ(ofVertices.failure, Failure::None);
    EXPECT_NEAR(ofVertices.body.baseRadius, a * std::sqrt(6.0) / 4.0, 1e-12);
    const Built inside = InsphereOf(FacesOf(t));
    ASSERT_EQ(inside.failure, Failure::None);
    EXPECT_NEAR(inside.body.baseRadius, a * std::sqrt(6.0) / 12.0, 1e-12);
    EXPECT_NEAR(Length3(inside.body.base), 0.0, 1e-12);
}

TEST(RoundBody, PolyhedraWithoutTheSphereHaveNone) {
    // A cube has both spheres; a box of unequal sides has neither an
    // insphere nor (once a vertex moves off) a circumsphere.
    const Built cube = InsphereOf(Cube(2.0));
    ASSERT_EQ(cube.failure, Failure::None);
    EXPECT_NEAR(cube.body.baseRadius, 1.0, 1e-12);
    auto box = Cube(2.0);
    for (auto& face : box)
        for (Vec& p : face) p.z *= 1.5;
    EXPECT_EQ(InsphereOf(box).failure, Failure::NoInsphere);
    std::vector<Vec> vertices;
    for (const auto& face : Cube(2.0))
        for (const Vec& p : face) vertices.push_back(p);
    EXPECT_EQ(CircumsphereOf(vertices).failure, Failure::None);
    vertices.back().x += 0.01;
    EXPECT_EQ(CircumsphereOf(vertices).failure, Failure::NotOnOneSphere);
}

TEST(RoundBody, MeasuresMatchHandValues) {
    const Built cone = Cone(V(0, 0, 0), V(0, 0, 4), V(3, 0, 0));
    const Measures m = MeasuresOf(cone.body);
    EXPECT_DOUBLE_EQ(m.slant, 5.0);
    EXPECT_NEAR(m.lateralArea, 15.0 * pi, 1e-12);
    EXPECT_NEAR(m.baseArea, 9.0 * pi, 1e-12);
    EXPECT_NEAR(m.surfaceArea, 24.0 * pi, 1e-12);
    EXPECT_NEAR(m.volume, 12.0 * pi, 1e-12);
    const Measures cylinder = MeasuresOf(Cylinder(V(0, 0, 0), V(0, 0, 3), V(2, 0, 0)).body);
    EXPECT_NEAR(cylinder.lateralArea, 12.0 * pi, 1e-12);
    EXPECT_NEAR(cylinder.surfaceArea, 20.0 * pi, 1e-12);
    EXPECT_NEAR(cylinder.volume, 12.0 * pi, 1e-12);
    // Frustum r = 2, 1, h = 3: V = pi h (4 + 2 + 1) / 3, slant sqrt(10).
    const Measures frustum =
        MeasuresOf(Frustum(V(0, 0, 0), V(0, 0, 3), V(2, 0, 0), V(1, 0, 3)).body);
    EXPECT_NEAR(frustum.volume, 7.0 * pi, 1e-12);
    EXPECT_NEAR(frustum.lateralArea, 3.0 * pi * std::sqrt(10.0), 1e-12);
    const Measures sphere = MeasuresOf(Sphere(V(0, 0, 0), V(0, 3, 0)).body);
    EXPECT_NEAR(sphere.surfaceArea, 36.0 * pi, 1e-12);
    EXPECT_NEAR(sphere.volume, 36.0 * pi, 1e-12);
}

TEST(RoundBody, LinesEnterAndLeaveWhereTheSurfaceIs) {
    const Body cone = Cone(V(0, 0, 0), V(0, 0, 4), V(2, 0, 0)).body;
    const Vec x = V(1, 0, 0);
    const struct {
        const char* what;
        Body body;
        Vec from;
        Vec along;
        bool through;
        double enter, leave;
    } cases[] = {
        // Across the cone at height 2, where its radius is 1.
        {"cone across", cone, V(-5, 0, 2), x, true, 4.0, 6.0},
        {"cone above the apex", cone, V(-5, 0, 5), x, false, 0, 0},
        // Up from below at 0.5 from the axis: in at the base, out at height 3.
        {"cone through the base", cone, V(0.5, 0, -1), V(0, 0, 1), true, 1.0, 4.0},
        {"cylinder along its axis", Cylinder(V(0, 0, 0), V(0, 0, 2), V(1, 0, 0)).body, V(0, 0, -1),
         V(0, 0, 1), true, 1.0, 3.0},
        {"sphere", Sphere(V(0, 0, 0), V(0, 0, 2)).body, V(-3, 0, 0), x, true, 1.0, 5.0},
        {"sphere missed", Sphere(V(0, 0, 0), V(0, 0, 2)).body, V(-3, 0, 2.5), x, false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto s = LineThrough(c.body, c.from, c.along);
        ASSERT_EQ(bool(s), c.through) << c.what;
        if (!s) continue;
        EXPECT_NEAR(s->enter, c.enter, 1e-12) << c.what;
        EXPECT_NEAR(s->leave, c.leave, 1e-12) << c.what;
    }
}

TEST(RoundBody, OutlinesTouchTheBaseWhereTheSurfaceTurnsAway) {
    // Looking along x at a cylinder standing on the ground, the outline
    // generators stand exactly at y = +-r, whatever direction the radius
    // point gives the base circle; a cone seen from straight above has none.
    for (const Vec& onBase : {V(1, 0, 0), V(0.6, 0.8, 0), V(-0.28, 0.96, 0)}) {
        const Body cylinder = Cylinder(V(0, 0, 0), V(0, 0, 2), onBase).body;
        const std::vector<Generator> outline = OutlineGenerators(cylinder, V(1, 0, 0));
        ASSERT_EQ(outline.size(), 2u);
        EXPECT_NEAR(cylinder.baseRadius, 1.0, 1e-15);
        for (const Generator& g : outline) {
            EXPECT_EQ(g.onBase.x, 0.0);
            EXPECT_EQ(std::fabs(g.onBase.y), cylinder.baseRadius);
            EXPECT_EQ(g.onBase.z, 0.0);
            EXPECT_EQ(g.onTop.x, 0.0);
            EXPECT_EQ(std::fabs(g.onTop.y), cylinder.baseRadius);
            EXPECT_EQ(g.onTop.z, 2.0);
        }
        EXPECT_EQ(outline[0].onBase.y, -outline[1].onBase.y);
    }
    const Body cone = Cone(V(0, 0, 0), V(0, 0, 2), V(1, 0, 0)).body;
    EXPECT_TRUE(OutlineGenerators(cone, V(0, 0, 1)).empty());
    // Seen from the side at 45 degrees down, a cone of half-angle below 45
    // degrees has both, touching its base where the normal r*a + h*e is
    // across the view: e.w = -r (a.w) / h.
    const Vec down45 = (1 / std::sqrt(2.0)) * V(1, 0, 1);
    const std::vector<Generator> tilted = OutlineGenerators(cone, down45);
    ASSERT_EQ(tilted.size(), 2u);
    for (const Generator& g : tilted) {
        EXPECT_NEAR(Length3(g.onBase), 1.0, 1e-15);
        EXPECT_NEAR(Dot3(g.onBase, down45), -0.5 * down45.z, 1e-15);
        EXPECT_EQ(g.onTop.z, 2.0);
    }
}
