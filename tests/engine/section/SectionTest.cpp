// Sections and cuts of the cube ABCD-A1B1C1D1 (edge 2, A at the origin) by
// the plane through three points: the section polygon against hand-worked
// corners, a plane moving across a vertex, hidden sides, measures, and the
// two pieces of a cut against the cube's volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../scene/SceneTestSupport.h"
#include "measure/SelectionMeasures.h"
#include "measure/WorldFigures.h"
#include "section/CutPiece.h"
#include "section/SectionShapes.h"

namespace {

class SectionTest : public SceneTest {
protected:
    // The cube with edge `size` (view coordinates are world coordinates here).
    PolyhedronPtr AddCube(float size) {
        PolyhedronPtr cube(new Polyhedron);
        for (float z : {0.0f, size})
            for (float y : {0.0f, size})
                for (float x : {0.0f, size}) {
                    auto vertex = Free(x, y, z);
                    scene.AddPoint(vertex);
                    Unselect(vertex);
                    cube->AddVertex(vertex);
                }
        cube->Build();
        scene.AddPolyhedron(cube);
        return cube;
    }

    // Selects the solid and three new free points at p, q, r.
    void SelectPlane(const PolyhedronPtr& solid, const std::vector<Point3D>& at) {
        scene.ClearSelected();
        scene.selectedPolyhedra.push_back(solid);
        for (const Point3D& p : at) {
            auto point = Free(p.x, p.y, p.z);
            scene.AddPoint(point);
            planePoints.push_back(point);
        }
    }

    // Runs the passes of a frame that rebuild dependent figures.
    void Frame() {
        scene.ComputePlanes();
        scene.ResetHiddenParts();
        scene.RemoveHiddenLines();
    }

    boost::shared_ptr<SectionFace> LastSection() {
        return boost::dynamic_pointer_cast<SectionFace>(scene.faces.back());
    }

    std::vector<boost::shared_ptr<PointNormal>> planePoints;
};

std::vector<Point3D> Corners(const Face& face) {
    std::vector<Point3D> corners;
    for (const PointPtr& v : face.vertices) corners.push_back(v->GetPosition());
    return corners;
}

// Each expected corner is one of the face's, each of the face's one expected.
void ExpectCorners(const Face& face, const std::vector<Point3D>& expected, float size) {
    const std::vector<Point3D> corners = Corners(face);
    ASSERT_EQ(corners.size(), expected.size());
    for (const Point3D& e : expected) {
        const auto near = std::count_if(corners.begin(), corners.end(), [&](const Point3D& c) {
            return std::fabs(c.x - e.x) <= 1e-5f * size && std::fabs(c.y - e.y) <= 1e-5f * size &&
                   std::fabs(c.z - e.z) <= 1e-5f * size;
        });
        EXPECT_EQ(near, 1) << "corner " << e.x << " " << e.y << " " << e.z;
    }
    // Consecutive corners are joined by the outline's edges, in order.
    ASSERT_EQ(face.edges.size(), corners.size());
    for (auto edge = face.edges.begin(); edge != face.edges.end(); ++edge) {
        const auto following = std::next(edge) == face.edges.end() ? face.edges.begin()
                                                                   : std::next(edge);
        EXPECT_EQ((*edge)->b, (*following)->a);
    }
}

struct SectionCase {
    const char* name;
    std::vector<Point3D> plane;
    std::vector<Point3D> corners;
};

TEST_F(SectionTest, CubeSectionsHaveTheHandWorkedCorners) {
    const SectionCase cases[] = {
        {"triangle at A", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {"square at half height",
         {{0, 0, 1}, {2, 0, 1}, {2, 2, 1}},
         {{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}}},
        // x + y - 2z = 1
        {"pentagon",
         {{1, 0, 0}, {0, 1, 0}, {2, 2, 1.5f}},
         {{1, 0, 0}, {0, 1, 0}, {2, 0, 0.5f}, {2, 2, 1.5f}, {0, 2, 0.5f}}},
        // x + y + z = 3, through the midpoints of six edges
        {"hexagon",
         {{2, 1, 0}, {0, 2, 1}, {1, 0, 2}},
         {{2, 1, 0}, {1, 2, 0}, {0, 2, 1}, {0, 1, 2}, {1, 0, 2}, {2, 0, 1}}},
        // x + y + z = 2 passes through B, D and A1: each vertex counts once
        {"triangle through three vertices",
         {{2, 0, 0}, {0, 2, 0}, {0, 0, 2}},
         {{2, 0, 0}, {0, 2, 0}, {0, 0, 2}}},
        // the plane of the face ABCD: the section is that face
        {"face plane", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}},
    };
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PolyhedronPtr cube = AddCube(2.0f);
        SelectPlane(cube, c.plane);
        ASSERT_EQ(scene.ConstructSection(), 1);
        Frame();
        const auto section = LastSection();
        ASSERT_TRUE(section);
        EXPECT_EQ(section->crossings.size(), 12u);
        ExpectCorners(*section, c.corners, 2.0f);
    }
}

TEST_F(SectionTest, NoSectionForAMissingPlaneOrPointsOnALine) {
    const PolyhedronPtr cube = AddCube(2.0f);
    const std::vector<Point3D> planes[] = {
        {{0, 0, 3}, {1, 0, 3}, {0, 1, 3}},  // above the cube
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}},  // three points on one line
        {{2, 2, 2}, {4, 0, 2}, {2, 4, 0}},  // x + y + z = 6 touches the vertex C1 only
    };
    const std::string reasons[] = {"section.plane.misses", "section.points.collinear",
                                   "section.plane.misses"};
    const std::string cutReasons[] = {"cut.plane.misses", "section.points.collinear",
                                      "cut.plane.misses"};
    for (const std::vector<Point3D>& plane : planes) {
        SelectPlane(cube, plane);
        const std::size_t points = scene.points.size(), faces = scene.faces.size();
        EXPECT_EQ(scene.ConstructSection(), 0);
        EXPECT_EQ(scene.lastRefusal.key, reasons[&plane - planes]);
        EXPECT_EQ(scene.CutSolid(), 0);
        EXPECT_EQ(scene.lastRefusal.key, cutReasons[&plane - planes]);
        EXPECT_EQ(scene.points.size(), points);
        EXPECT_EQ(scene.faces.size(), faces);
        EXPECT_EQ(scene.polyhedra.size(), 1u);
        EXPECT_EQ(cube->visible, 1);
    }
    // Two solids selected, or none.
    SelectPlane(cube, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    scene.selectedPolyhedra.push_back(cube);
    EXPECT_EQ(scene.ConstructSection(), 0);
    EXPECT_EQ(scene.CutSolid(), 0);
    EXPECT_EQ(scene.lastRefusal.key, std::string("cut.selection"));
    scene.selectedPolyhedra.clear();
    EXPECT_EQ(scene.ConstructSection(), 0);
    EXPECT_EQ(scene.CutSolid(), 0);
    EXPECT_EQ(scene.lastRefusal.key, std::string("cut.selection"));
    // A plane through the cube cuts it, and leaves no reason behind.
    SelectPlane(cube, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    EXPECT_EQ(scene.CutSolid(), 1);
    EXPECT_EQ(scene.lastRefusal.key, std::string());
}

TEST_F(SectionTest, MovingAPointAcrossAVertexChangesTheCornerCount) {
    // The plane x/m + y + z = 1 through M(m, 0, 0), N(0, 1, 0), P(0, 0, 1).
    const PolyhedronPtr cube = AddCube(2.0f);
    SelectPlane(cube, {{1.5f, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    ASSERT_EQ(scene.ConstructSection(), 1);
    const auto section = LastSection();
    struct Step {
        float m;
        std::vector<Point3D> corners;
    };
    const Step steps[] = {
        {1.5f, {{1.5f, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {2.0f, {{2, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {3.0f, {{0, 1, 0}, {0, 0, 1}, {2, 1.0f / 3, 0}, {2, 0, 1.0f / 3}}},
        {1.0f, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.m);
        planePoints[0]->SetX(step.m);
        Frame();
        ExpectCorners(*section, step.corners, 2.0f);
        // Every corner is a crossing with an answer, none is left from before.
        for (const PointPtr& v : section->vertices)
            EXPECT_TRUE(std::count(section->crossings.begin(), section->crossings.end(), v));
    }
    // Off the cube the section has no outline and hides nothing; back on, it returns.
    planePoints[1]->SetY(10.0f);
    planePoints[2]->SetZ(10.0f);
    planePoints[0]->SetX(10.0f);
    Frame();
    EXPECT_TRUE(section->vertices.empty());
    EXPECT_TRUE(section->edges.empty());
    CLinePtr behind = Segment(Point3D(-5, 0.5f, 0.5f), Point3D(-5, 1.5f, 1.5f));
    EXPECT_EQ(section->OccludeLine(*behind), 0);
    planePoints[0]->SetX(1.0f);
    planePoints[1]->SetY(1.0f);
    planePoints[2]->SetZ(1.0f);
    Frame();
    ExpectCorners(*section, steps[3].corners, 2.0f);
}

TEST_F(SectionTest, SidesOnBackFacesAreHidden) {
    // The viewer looks along -x: the face x = 0 is at the back.
    const PolyhedronPtr cube = AddCube(2.0f);
    SelectPlane(cube, {{2, 1, 0}, {0, 2, 1}, {1, 0, 2}});
    ASSERT_EQ(scene.ConstructSection(), 1);
    Frame();
    int hidden = 0, shown = 0;
    for (const CLinePtr& edge : LastSection()->edges) {
        const bool atBack = edge->a->GetPosition().x == 0.0f && edge->b->GetPosition().x == 0.0f;
        const bool atFront = edge->a->GetPosition().x == 2.0f && edge->b->GetPosition().x == 2.0f;
        if (atBack) {
            ASSERT_EQ(edge->hidden.size(), 1u);
            EXPECT_LE(edge->hidden.front().lo, 1e-5f);
            EXPECT_GE(edge->hidden.front().hi, 1.0f - 1e-5f);
            ++hidden;
        }
        if (atFront) {
            EXPECT_TRUE(edge->hidden.empty());
            ++shown;
        }
    }
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 1);
}

TEST_F(SectionTest, SectionMeasuresAreItsAreaAndPerimeter) {
    const PolyhedronPtr cube = AddCube(2.0f);
    SelectPlane(cube, {{2, 1, 0}, {0, 2, 1}, {1, 0, 2}});
    ASSERT_EQ(scene.ConstructSection(), 1);
    Frame();
    scene.ClearSelected();
    scene.selectedFaces.push_back(LastSection());
    std::vector<Measurement> rows;
    EXPECT_EQ(MeasureSelection(scene, rows, 100), 2);
    ASSERT_EQ(rows.size(), 2u);
    // A regular hexagon of side sqrt(2).
    EXPECT_EQ(rows[0].quantity, "截面面积");
    EXPECT_NEAR(rows[0].value, 3.0 * std::sqrt(3.0), 1e-5);
    EXPECT_EQ(rows[1].quantity, "截面周长");
    EXPECT_NEAR(rows[1].value, 6.0 * std::sqrt(2.0), 1e-5);
}

double VolumeOf(const Polyhedron& solid) {
    const auto faces = measure::WorldFacesOf(solid);
    return faces ? measure::Volume(*faces).value_or(0.0) : 0.0;
}

struct CutCase {
    const char* name;
    float size;
    std::vector<Point3D> plane;
    double smallerVolume;  // worked out by hand
};

TEST_F(SectionTest, CutPiecesMakeUpTheCube) {
    const CutCase cases[] = {
        {"corner", 2.0f, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 1.0 / 6.0},
        {"half", 2.0f, {{0, 0, 1}, {2, 0, 1}, {2, 2, 1}}, 4.0},
        {"hexagon", 2.0f, {{2, 1, 0}, {0, 2, 1}, {1, 0, 2}}, 4.0},
        {"through three vertices", 2.0f, {{2, 0, 0}, {0, 2, 0}, {0, 0, 2}}, 8.0 / 6.0},
        {"0.01 from a vertex", 1.0f, {{0.01f, 0, 0}, {0, 0.01f, 0}, {0, 0, 0.01f}}, 1e-6 / 6.0},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PolyhedronPtr cube = AddCube(c.size);
        SelectPlane(cube, c.plane);
        ASSERT_EQ(scene.CutSolid(), 1);
        EXPECT_EQ(cube->visible, 0);
        Frame();
        auto last = scene.polyhedra.rbegin();
        const auto second = boost::dynamic_pointer_cast<CutPiece>(*last++);
        const auto first = boost::dynamic_pointer_cast<CutPiece>(*last);
        ASSERT_TRUE(first && second);
        const double cube3 = double(c.size) * c.size * c.size;
        const double v1 = VolumeOf(*first), v2 = VolumeOf(*second);
        EXPECT_NEAR(v1 + v2, cube3, 1e-6 * cube3);
        EXPECT_NEAR(std::min(v1, v2), c.smallerVolume, 1e-6 * c.smallerVolume);
        // Both pieces are closed solids: each edge names two faces.
        for (const auto& piece : {first, second}) {
            EXPECT_GE(piece->faces.size(), 4u);
            for (const CLinePtr& edge : piece->edges) EXPECT_TRUE(edge->face1 && edge->face2);
            EXPECT_EQ(piece->vertices.size() - piece->edges.size() + piece->faces.size(), 2u);
        }
    }
}

TEST_F(SectionTest, PiecesFollowThePlane) {
    const PolyhedronPtr cube = AddCube(2.0f);
    SelectPlane(cube, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    ASSERT_EQ(scene.CutSolid(), 1);
    const auto second = boost::dynamic_pointer_cast<CutPiece>(scene.polyhedra.back());
    const auto first = boost::dynamic_pointer_cast<CutPiece>(*std::next(scene.polyhedra.rbegin()));
    // The plane x/3 + y + z = 1 cuts off the wedge at the edge AB, of volume 13/27.
    planePoints[0]->SetX(3.0f);
    Frame();
    EXPECT_NEAR(std::min(VolumeOf(*first), VolumeOf(*second)), 13.0 / 27.0, 1e-6);
    EXPECT_NEAR(VolumeOf(*first) + VolumeOf(*second), 8.0, 8e-6);
    // Moved entirely off the cube: one piece is the cube, the other has no parts.
    for (auto& p : planePoints) p->SetZ(p->GetZ() + 10.0f);
    Frame();
    EXPECT_NEAR(std::max(VolumeOf(*first), VolumeOf(*second)), 8.0, 8e-6);
    EXPECT_TRUE(first->faces.empty() || second->faces.empty());
}

}  // namespace
