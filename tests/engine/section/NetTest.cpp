// Nets of the classroom solids and of a random convex solid: folded they
// cover the solid, flat they lie in the base face's plane without overlapping,
// their area is the solid's surface area, and every face keeps its shape at
// every opening.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "../scene/SceneTestSupport.h"
#include "measure/WorldFigures.h"
#include "net/SolidNet.h"

namespace {

class NetTest : public SceneTest {
protected:
    PolyhedronPtr AddSolid(const std::vector<Point3D>& corners) {
        PolyhedronPtr solid(new Polyhedron);
        for (const Point3D& c : corners) {
            auto vertex = Free(c.x, c.y, c.z);
            scene.AddPoint(vertex);
            Unselect(vertex);
            solid->AddVertex(vertex);
        }
        solid->Build();
        scene.AddPolyhedron(solid);
        return solid;
    }

    // The net of the solid, made from a selection of the solid alone.
    SolidNetPtr NetOf(const PolyhedronPtr& solid) {
        scene.ClearSelected();
        scene.selectedPolyhedra.push_back(solid);
        if (scene.ConstructNet() != 1) return SolidNetPtr();
        return boost::dynamic_pointer_cast<SolidNet>(scene.others.back());
    }

    // The net's faces: the last faces added, one per face of the solid.
    std::vector<FacePtr> Sheets(const PolyhedronPtr& solid) {
        std::vector<FacePtr> faces(scene.faces.begin(), scene.faces.end());
        return std::vector<FacePtr>(faces.end() - solid->faces.size(), faces.end());
    }
};

double Area(const Face& face) {
    const auto polygon = measure::WorldPolygonOf(face);
    return polygon ? measure::Area(*polygon).value_or(0.0) : 0.0;
}

std::vector<double> SideLengths(const Face& face) {
    std::vector<double> lengths;
    for (const CLinePtr& edge : face.edges)
        lengths.push_back(Length(edge->b->GetPosition() - edge->a->GetPosition()));
    std::sort(lengths.begin(), lengths.end());
    return lengths;
}

using Flat = std::vector<std::pair<double, double>>;

// Strictly inside a convex polygon (in either orientation), by more than `tolerance`.
bool Inside(const Flat& polygon, std::pair<double, double> p, double tolerance) {
    int sign = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto& a = polygon[i];
        const auto& b = polygon[(i + 1) % polygon.size()];
        const double length = std::hypot(b.first - a.first, b.second - a.second);
        const double cross = ((b.first - a.first) * (p.second - a.second) -
                              (b.second - a.second) * (p.first - a.first)) / length;
        if (std::fabs(cross) <= tolerance) return false;
        const int s = cross > 0 ? 1 : -1;
        if (sign && s != sign) return false;
        sign = s;
    }
    return true;
}

// Whether the open segments ab and cd cross at one point inside both.
bool Cross(std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> c,
           std::pair<double, double> d, double tolerance) {
    const auto side = [](auto p, auto q, auto r) {
        return (q.first - p.first) * (r.second - p.second) - (q.second - p.second) * (r.first - p.first);
    };
    const double d1 = side(a, b, c), d2 = side(a, b, d), d3 = side(c, d, a), d4 = side(c, d, b);
    const double t = tolerance * tolerance;
    return ((d1 > t && d2 < -t) || (d1 < -t && d2 > t)) && ((d3 > t && d4 < -t) || (d3 < -t && d4 > t));
}

// Two flat convex faces overlap when a side of one crosses a side of the
// other, or a corner or the centre of one lies inside the other.
bool Overlap(const Flat& p, const Flat& q, double tolerance) {
    for (const auto* pair : {&p, &q}) {
        const Flat& one = *pair;
        const Flat& other = pair == &p ? q : p;
        std::pair<double, double> centre{0, 0};
        for (const auto& v : one) {
            centre.first += v.first / one.size();
            centre.second += v.second / one.size();
            if (Inside(other, v, tolerance)) return true;
        }
        if (Inside(other, centre, tolerance)) return true;
    }
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = 0; j < q.size(); ++j)
            if (Cross(p[i], p[(i + 1) % p.size()], q[j], q[(j + 1) % q.size()], tolerance))
                return true;
    return false;
}

struct Solid {
    const char* name;
    std::vector<Point3D> corners;
};

// Points on a sphere of radius 20: the hull builder's merging distance (0.1)
// leaves every facet a triangle of its own. On a small sphere it merges nearly
// coplanar facets into faces that are not plane, which no net lays flat.
std::vector<Point3D> RandomSphere(int count) {
    std::mt19937 random(17);
    std::normal_distribution<float> normal;
    std::vector<Point3D> corners;
    while (static_cast<int>(corners.size()) < count) {
        const float x = normal(random), y = normal(random), z = normal(random);
        const float r = std::sqrt(x * x + y * y + z * z);
        if (r < 1e-3f) continue;
        corners.emplace_back(20 * x / r, 20 * y / r, 20 * z / r);
    }
    return corners;
}

TEST_F(NetTest, FlatNetsLieInTheBasePlaneWithoutOverlapAndWithTheSurfaceArea) {
    const float h = std::sqrt(3.0f);
    const Solid solids[] = {
        {"tetrahedron", {{0, 0, 0}, {2, 0, 0}, {1, h, 0}, {1, h / 3, 2 * std::sqrt(2.0f / 3)}}},
        {"cube", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}, {0, 0, 2}, {2, 0, 2}, {0, 2, 2}, {2, 2, 2}}},
        {"square pyramid", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 1.5f}}},
        {"triangular prism", {{0, 0, 0}, {2, 0, 0}, {1, h, 0}, {0, 0, 3}, {2, 0, 3}, {1, h, 3}}},
        {"octahedron", {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}},
        {"30 points on a sphere", RandomSphere(30)},
    };
    for (const Solid& s : solids) {
        SCOPED_TRACE(s.name);
        const PolyhedronPtr solid = AddSolid(s.corners);
        ASSERT_GE(solid->faces.size(), 4u);
        const SolidNetPtr net = NetOf(solid);
        ASSERT_TRUE(net);
        const std::vector<FacePtr> sheets = Sheets(solid);
        const auto faces = measure::WorldFacesOf(*solid);
        ASSERT_TRUE(faces);
        const double surface = *measure::SurfaceArea(*faces);
        ASSERT_EQ(scene.SetNetOpening(1.0f), 1);

        // Every corner in the base face's plane; the net's area the surface's.
        Point3D n = net->base->plane;
        const double length = std::sqrt(double(n.x) * n.x + double(n.y) * n.y + double(n.z) * n.z);
        const Point3D origin = net->base->vertices.front()->GetPosition();
        double area = 0.0;
        for (const FacePtr& sheet : sheets) {
            area += Area(*sheet);
            for (const PointPtr& v : sheet->vertices) {
                const Point3D p = v->GetPosition() - origin;
                EXPECT_NEAR((n.x * p.x + n.y * p.y + n.z * p.z) / length, 0.0, 1e-5);
            }
        }
        EXPECT_NEAR(area, surface, 1e-6 * surface);

        // No two faces overlap in the plane.
        const Point3D u = Normalized(net->base->vertices.back()->GetPosition() - origin);
        Point3D unitN(float(n.x / length), float(n.y / length), float(n.z / length), 0.0f);
        const Point3D w = Cross(unitN, u);
        std::vector<Flat> flat;
        for (const FacePtr& sheet : sheets) {
            Flat polygon;
            for (const CLinePtr& edge : sheet->edges) {
                const Point3D p = edge->a->GetPosition() - origin;
                polygon.emplace_back(Dot(p, u), Dot(p, w));
            }
            flat.push_back(polygon);
        }
        for (std::size_t i = 0; i < flat.size(); ++i)
            for (std::size_t j = i + 1; j < flat.size(); ++j)
                EXPECT_FALSE(Overlap(flat[i], flat[j], 1e-5)) << i << " " << j;
    }
}

TEST_F(NetTest, FoldedTheNetCoversTheSolidAndFacesKeepTheirShape) {
    const PolyhedronPtr solid = AddSolid({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 1.5f}});
    const SolidNetPtr net = NetOf(solid);
    ASSERT_TRUE(net);
    const std::vector<FacePtr> sheets = Sheets(solid);
    auto face = solid->faces.begin();
    for (const FacePtr& sheet : sheets) {
        const std::vector<double> sides = SideLengths(**face);
        for (float opening : {0.0f, 0.3f, 0.7f, 1.0f}) {
            scene.SetNetOpening(opening);
            const std::vector<double> now = SideLengths(*sheet);
            ASSERT_EQ(now.size(), sides.size());
            for (std::size_t i = 0; i < sides.size(); ++i) EXPECT_NEAR(now[i], sides[i], 1e-5);
        }
        scene.SetNetOpening(0.0f);
        auto corner = (*face)->vertices.begin();
        for (const PointPtr& v : sheet->vertices) ExpectNear(v->GetPosition(), (*corner++)->GetPosition());
        ++face;
    }
    // The base, the square turned down, stays put when the net is flat.
    const auto base = std::find(solid->faces.begin(), solid->faces.end(), net->base);
    ASSERT_NE(base, solid->faces.end());
    EXPECT_EQ(net->base->vertices.size(), 4u);
    scene.SetNetOpening(1.0f);
    const FacePtr& sheet = sheets[std::distance(solid->faces.begin(), base)];
    auto corner = net->base->vertices.begin();
    for (const PointPtr& v : sheet->vertices) ExpectNear(v->GetPosition(), (*corner++)->GetPosition());
}

}  // namespace
