// Building a polyhedron: the solids built in class come out exactly as the
// incremental builder makes them, and every other point set still gives a
// closed convex solid with the vertices qhull finds.
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

#include "HiddenLineSupport.h"

namespace hidden {
namespace {

using PolyhedronBuildTest = ViewTest;

constexpr double tolerance = 0.1;

double DistanceOut(const Point3D& plane, const Point3D& p) {
    const double n = std::sqrt(double(plane.x) * plane.x + double(plane.y) * plane.y +
                               double(plane.z) * plane.z);
    return (double(plane.x) * p.x + double(plane.y) * p.y + double(plane.z) * p.z + plane.w) / n;
}

bool Holds(const Face& f, const Point* p) {
    return std::any_of(f.vertices.begin(), f.vertices.end(),
                       [p](const PointPtr& v) { return v.get() == p; });
}

// Closed and convex: every edge joins two distinct faces that both hold its
// ends; every side of every face is the one edge naming that face; V - E + F = 2;
// every given point lies on or behind every face within the tolerance.
void ExpectClosedConvex(const Polyhedron& solid, const std::string& name) {
    ASSERT_FALSE(solid.faces.empty()) << name;
    using Ends = std::pair<const Point*, const Point*>;
    const auto ends = [](const CLine& e) {
        const Point* a = e.a.get();
        const Point* b = e.b.get();
        return a < b ? Ends{a, b} : Ends{b, a};
    };
    std::map<Ends, const CLine*> byEnds;
    for (const CLinePtr& e : solid.edges) {
        ASSERT_TRUE(e->face1 && e->face2 && e->face1 != e->face2) << name;
        for (const FacePtr& f : {e->face1, e->face2}) {
            EXPECT_TRUE(std::count(solid.faces.begin(), solid.faces.end(), f)) << name;
            EXPECT_TRUE(Holds(*f, e->a.get()) && Holds(*f, e->b.get())) << name;
        }
        EXPECT_TRUE(byEnds.emplace(ends(*e), e.get()).second) << name << ": an edge listed twice";
    }
    std::set<const Point*> used;
    for (const FacePtr& f : solid.faces) {
        for (const PointPtr& v : f->vertices) used.insert(v.get());
        for (const CLinePtr& side : f->edges) {
            auto found = byEnds.find(ends(*side));
            ASSERT_NE(found, byEnds.end()) << name << ": an open side";
            EXPECT_TRUE(found->second->face1 == f || found->second->face2 == f) << name;
        }
        for (const PointPtr& p : solid.vertices)
            EXPECT_LE(DistanceOut(f->plane, p->GetPosition()), tolerance) << name << ": not convex";
    }
    EXPECT_EQ(long(used.size()) - long(solid.edges.size()) + long(solid.faces.size()), 2) << name;
}

// qhull's answer for the same points: the indices of its vertices and its facet planes.
struct QhullHull {
    std::set<int> vertices;
    std::vector<std::array<double, 4>> planes;
};

QhullHull RunQhull(const std::vector<PointPtr>& points) {
    std::vector<double> xyz;
    for (const PointPtr& p : points) {
        const Point3D q = p->GetPosition();
        xyz.insert(xyz.end(), {q.x, q.y, q.z});
    }
    QhullHull hull;
    qhT storage;
    qhT* qh = &storage;
    qh_zero(qh, stderr);
    char options[] = "qhull";
    if (qh_new_qhull(qh, 3, int(points.size()), xyz.data(), False, options, nullptr, stderr) == 0) {
        vertexT* vertex;
        FORALLvertices hull.vertices.insert(qh_pointid(qh, vertex->point));
        facetT* facet;
        FORALLfacets hull.planes.push_back(
            {facet->normal[0], facet->normal[1], facet->normal[2], facet->offset});
    }
    qh_freeqhull(qh, !qh_ALL);
    int stillLong, totalLong;
    qh_memfreeshort(qh, &stillLong, &totalLong);
    return hull;
}

// The faces' vertices are qhull's, up to points within the tolerance of the
// other's surface (a point that close may count as on a face, or as inside).
void ExpectQhullsVertices(const Polyhedron& solid, const std::vector<PointPtr>& points,
                          const std::string& name) {
    const QhullHull hull = RunQhull(points);
    ASSERT_FALSE(hull.vertices.empty());
    std::set<int> used;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (const FacePtr& f : solid.faces)
            if (Holds(*f, points[i].get())) used.insert(int(i));
    for (int i : hull.vertices) {
        if (used.count(i)) continue;
        double outermost = -HUGE_VAL;
        for (const FacePtr& f : solid.faces)
            outermost = std::max(outermost, DistanceOut(f->plane, points[i]->GetPosition()));
        EXPECT_GE(outermost, -tolerance) << name << ": qhull vertex " << i << " left inside";
    }
    for (int i : used) {
        if (hull.vertices.count(i)) continue;
        const Point3D p = points[i]->GetPosition();
        double outermost = -HUGE_VAL;
        for (const auto& h : hull.planes)
            outermost = std::max(outermost, h[0] * p.x + h[1] * p.y + h[2] * p.z + h[3]);
        EXPECT_GE(outermost, -tolerance) << name << ": vertex " << i << " is no hull vertex";
    }
}

TEST_F(PolyhedronBuildTest, ATetrahedronHasSixEdgesEachNamingTwoFaces) {
    UseDefaultView();
    const PolyhedronPtr solid = SolidOf(AtAll({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.2, 0.3, 1}}));
    EXPECT_EQ(solid->faces.size(), 4u);
    EXPECT_EQ(solid->edges.size(), 6u);
    ExpectClosedConvex(*solid, "tetrahedron");
}

TEST_F(PolyhedronBuildTest, ASquarePyramidKeepsItsFourCornerBase) {
    UseDefaultView();
    const std::vector<PointPtr> points =
        AtAll({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 1}});
    const PolyhedronPtr solid = SolidOf(points);
    ASSERT_EQ(solid->faces.size(), 5u);
    EXPECT_EQ(solid->edges.size(), 8u);
    // The base is the face the first three corners started, joined by the fourth.
    const std::vector<PointPtr> base(solid->faces.front()->vertices.begin(),
                                     solid->faces.front()->vertices.end());
    EXPECT_EQ(base, std::vector<PointPtr>(points.begin(), points.begin() + 4));
    ExpectClosedConvex(*solid, "pyramid");
}

TEST_F(PolyhedronBuildTest, APointInsideChangesNothingButStaysAVertex) {
    UseDefaultView();
    const std::vector<PointPtr> points =
        AtAll({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}, {0.4, 0.4, 0.4}});
    const PolyhedronPtr solid = SolidOf(points);
    EXPECT_EQ(solid->faces.size(), 4u);
    EXPECT_EQ(solid->edges.size(), 6u);
    EXPECT_EQ(solid->vertices.size(), 5u);
    for (const FacePtr& f : solid->faces) EXPECT_FALSE(Holds(*f, points[4].get()));
    ExpectClosedConvex(*solid, "tetrahedron with a point inside");
}

TEST_F(PolyhedronBuildTest, PointsWithinTheToleranceOfOnePlaneMakeNoSolid) {
    UseDefaultView();
    const std::vector<World> sets[] = {
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0.05}, {0, 1, 0.08}},
        // A large base: its plane values are far from distances.
        {{0, 0, 0}, {2, 0, 0}, {2, 2, 0.05}, {0, 2, 0.08}},
        // Collinear first corners: the base face has no plane.
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0.05}, {1, 1, 0}},
    };
    for (const auto& set : sets) {
        const PolyhedronPtr solid = SolidOf(AtAll(set));
        EXPECT_TRUE(solid->faces.empty());
        EXPECT_TRUE(solid->edges.empty());
        EXPECT_EQ(solid->vertices.size(), set.size());
    }
}

TEST_F(PolyhedronBuildTest, ACubeFromItsCornersInAnyOrder) {
    UseDefaultView();
    std::vector<World> corners = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    std::mt19937 random(11);
    for (int order = 0; order < 40; ++order) {
        std::shuffle(corners.begin(), corners.end(), random);
        const PolyhedronPtr cube = SolidOf(AtAll(corners));
        ASSERT_EQ(cube->faces.size(), 6u) << "order " << order;
        EXPECT_EQ(cube->edges.size(), 12u);
        for (const FacePtr& f : cube->faces) EXPECT_EQ(f->vertices.size(), 4u);
        ExpectClosedConvex(*cube, "cube order " + std::to_string(order));
    }
}

// The builder alone adds the fourth base point to the base face twice (once per
// base edge at the corner it lies beyond) and leaves the surface open.
TEST_F(PolyhedronBuildTest, AFourthBasePointBeyondACornerStillGivesAClosedSolid) {
    UseDefaultView();
    const std::vector<PointPtr> points =
        AtAll({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.3, 0.3, 1}, {-0.5, -0.5, 0}});
    const PolyhedronPtr solid = SolidOf(points);
    ExpectClosedConvex(*solid, "triangle, apex, fourth base point");
    EXPECT_EQ(solid->faces.size(), 4u);
    EXPECT_EQ(solid->edges.size(), 6u);
    EXPECT_EQ(solid->vertices.size(), 5u);
    // The corner the new point lies beyond is now inside the base.
    for (const FacePtr& f : solid->faces) EXPECT_FALSE(Holds(*f, points[0].get()));
    ExpectQhullsVertices(*solid, points, "triangle, apex, fourth base point");
    for (const FacePtr& f : solid->faces)
        EXPECT_TRUE(std::isfinite(f->plane.x) && std::isfinite(f->plane.w));
}

// In a unit cube the builder alone almost never closes 20 or 100 points (its
// tolerance is as large as the gaps between them); in a cube of side 10 it
// mostly does. Either way the result must be a sound hull.
TEST_F(PolyhedronBuildTest, RandomPointSetsGiveClosedConvexHullsWithQhullsVertices) {
    UseDefaultView();
    std::mt19937 random(5);
    for (double side : {1.0, 10.0}) {
        std::uniform_real_distribution<double> coordinate(0.0, side);
        for (int count : {8, 20, 100}) {
            for (int set = 0; set < 10; ++set) {
                std::vector<World> world;
                for (int i = 0; i < count; ++i)
                    world.push_back({coordinate(random), coordinate(random), coordinate(random)});
                const std::vector<PointPtr> points = AtAll(world);
                const PolyhedronPtr solid = SolidOf(points);
                const std::string name = "side " + std::to_string(int(side)) + ", " +
                                         std::to_string(count) + " points, set " +
                                         std::to_string(set);
                EXPECT_EQ(solid->vertices.size(), std::size_t(count));
                ExpectClosedConvex(*solid, name);
                ExpectQhullsVertices(*solid, points, name);
            }
        }
    }
}

}  // namespace
}  // namespace hidden
