// Construction from the selection: the gates, the dependent point kinds with
// their parents, the segment chain, faces and solids, and points made or reset
// by coordinates.
#include <gtest/gtest.h>

#include <functional>

#include "SceneTestSupport.h"

namespace {

using ConstructionTest = SceneTest;

// One row of the table: how much to select, and the command that must then refuse. The description
// appears only in failure messages, so two rows may share it.
struct Gate {
    const char* what;
    int points, lines, faces;  // selected inputs, one short of what the command needs
    std::function<void(Container&)> run;
};

// Each row keeps the other kinds of input plentiful where it can, so that the refusal comes from
// the one that is short. Kind 1 is refused even with three points, two segments and a face
// selected.
TEST_F(ConstructionTest, TooFewInputsBuildNothing) {
    const Gate gates[] = {
        {"point on segment", 3, 0, 1, [](Container& c) { c.ConstructPoint(2); }},
        {"point + vectors without segment", 1, 0, 0, [](Container& c) { c.ConstructPoint(3); }},
        {"point + vectors without point", 0, 2, 0, [](Container& c) { c.ConstructPoint(3); }},
        {"cross product", 1, 1, 0, [](Container& c) { c.ConstructPoint(4); }},
        {"centroid", 0, 2, 1, [](Container& c) { c.ConstructPoint(5); }},
        {"line and face", 2, 1, 0, [](Container& c) { c.ConstructPoint(6); }},
        {"line and face", 2, 0, 1, [](Container& c) { c.ConstructPoint(6); }},
        {"two lines", 2, 1, 1, [](Container& c) { c.ConstructPoint(7); }},
        {"kind 1", 3, 2, 1, [](Container& c) { c.ConstructPoint(1); }},
        {"point on a circle without a round solid", 3, 2, 1, [](Container& c) { c.ConstructPoint(8); }},
        {"segment", 1, 2, 1, [](Container& c) { c.ConstructLine(); }},
        {"face", 2, 2, 1, [](Container& c) { c.ConstructFace(); }},
        {"solid", 3, 2, 1, [](Container& c) { c.CreatePolyhedron(); }},
    };
    for (const Gate& gate : gates) {
        // A fresh container for each row keeps the selection or result of one command from
        // affecting the next.
        Container c;
        // The inputs go straight into the selection lists and never into the scene, so a single
        // entry in allShapes proves that something was built.
        for (int i = 0; i < gate.points; ++i) c.selectedPoints.push_back(Free(0, i, 0));
        for (int i = 0; i < gate.lines; ++i)
            c.selectedLines.push_back(Segment(Point3D(0, 0, i), Point3D(1, 0, i)));
        for (int i = 0; i < gate.faces; ++i) c.selectedFaces.push_back(FacePtr(new Face));
        gate.run(c);
        EXPECT_TRUE(c.allShapes.empty()) << gate.what;
        EXPECT_EQ(c.selectedPoints.size(), static_cast<std::size_t>(gate.points)) << gate.what;
        EXPECT_EQ(c.selectedLines.size(), static_cast<std::size_t>(gate.lines)) << gate.what;
    }
}

// One selection feeds all the commands in turn. This works because each command leaves its inputs
// selected and appends its result, so p1, s1 and s2 remain first in their lists.
TEST_F(ConstructionTest, DependentPointKindsTakeTheirParentsInSelectionOrder) {
    auto p1 = Free(0, 0, 0);
    auto p2 = Free(0, 2, 0);
    CLinePtr s1 = Segment(Point3D(0, 0, 0), Point3D(0, 1, 0));
    CLinePtr s2 = Segment(Point3D(0, 0, 1), Point3D(0, 0, 2));
    FacePtr face(new Face);
    scene.selectedPoints = {p1, p2};
    scene.selectedLines = {s1, s2};
    scene.selectedFaces = {face};

    scene.ConstructPoint(2);
    // The cast gives null if another kind of point was built, so each one is asserted before its
    // parents are read.
    auto onLine = boost::dynamic_pointer_cast<PointOL>(scene.currentPoint);
    ASSERT_TRUE(onLine);
    EXPECT_EQ(onLine->line, s1);
    EXPECT_FLOAT_EQ(onLine->t, 0.5f);

    scene.ConstructPoint(3);
    auto plus = boost::dynamic_pointer_cast<PointPNV>(scene.currentPoint);
    ASSERT_TRUE(plus);
    EXPECT_EQ(plus->base, p1);
    ASSERT_EQ(plus->pairs.size(), 2u);
    EXPECT_EQ(plus->pairs.back().line, s2);
    // The base (0,0,0) plus the vectors of the two segments, (0,1,0) and (0,0,1), gives (0,1,1).
    // Only the direction and length of s2 count, not that it starts at z = 1.
    ExpectNear(plus->GetPosition(), Point3D(0, 1, 1));

    scene.ConstructPoint(4);
    auto cross = boost::dynamic_pointer_cast<PointPVV>(scene.currentPoint);
    ASSERT_TRUE(cross);
    EXPECT_TRUE(cross->base == p1 && cross->line1 == s1 && cross->line2 == s2);

    scene.ConstructPoint(6);
    auto lineFace = boost::dynamic_pointer_cast<PointLF>(scene.currentPoint);
    ASSERT_TRUE(lineFace);
    EXPECT_TRUE(lineFace->line == s1 && lineFace->face == face);

    // Only the parents are compared here, not the position of the crossing.
    scene.ConstructPoint(7);
    auto crossing = boost::dynamic_pointer_cast<PointLL>(scene.currentPoint);
    ASSERT_TRUE(crossing);
    EXPECT_TRUE(crossing->line1 == s1 && crossing->line2 == s2);

    // The centroid takes every selected point, the new ones included.
    const std::size_t selectedBefore = scene.selectedPoints.size();
    // By now p1, p2 and five constructed points are selected, so the centroid takes seven. The
    // number is read before the call because the centroid itself joins the selection afterwards.
    scene.ConstructPoint(5);
    auto centroid = boost::dynamic_pointer_cast<PointNP>(scene.currentPoint);
    ASSERT_TRUE(centroid);
    EXPECT_EQ(centroid->pairs.size(), selectedBefore);
    EXPECT_EQ(centroid->pairs.front().point, p1);
    EXPECT_FLOAT_EQ(centroid->pairs.front().weight, 1.0f);

    // Each result joined the scene and the selection; the inputs stay selected.
    EXPECT_EQ(scene.points.size(), 6u);
    // Two inputs and six results are selected, while the scene has only the six: p1 and p2 were
    // selected without being added.
    EXPECT_EQ(scene.selectedPoints.size(), 8u);
    EXPECT_EQ(Raw(scene.selectedLines), (std::vector<Shape*>{s1.get(), s2.get()}));
    EXPECT_TRUE(centroid->selected);
}

// Three points give two segments, p1 to p3 and p3 to p2, with no closing segment back to p1. The
// selection deliberately differs from the order of adding, to show which of the two counts.
TEST_F(ConstructionTest, SegmentsFormAnOpenChainInSelectionOrder) {
    auto p1 = AddFree(0, 0);
    auto p2 = AddFree(1, 0);
    auto p3 = AddFree(1, 1);
    scene.selectedPoints = {p1, p3, p2};
    scene.ConstructLine();
    ASSERT_EQ(scene.lines.size(), 2u);
    EXPECT_TRUE(scene.lines.front()->GetA() == p1 && scene.lines.front()->GetB() == p3);
    EXPECT_TRUE(scene.lines.back()->GetA() == p3 && scene.lines.back()->GetB() == p2);
    EXPECT_EQ(Raw(scene.selectedLines), Raw(scene.lines));
    EXPECT_EQ(scene.selectedPoints.size(), 3u);
}

TEST_F(ConstructionTest, FaceAndSolidTakeEverySelectedPoint) {
    auto a = AddFree(0, 0), b = AddFree(1, 0), c = AddFree(0, 1);
    // This point has x = 1 while the other three lie in the plane x = 0, so the four enclose a
    // volume and the solid gets four faces.
    auto d = Free(1, 0, 0);
    scene.AddPoint(d);
    scene.selectedPoints = {a, b, c};
    scene.ConstructFace();
    ASSERT_EQ(scene.faces.size(), 1u);
    EXPECT_EQ(scene.faces.front()->vertices.size(), 3u);
    EXPECT_EQ(Raw(scene.selectedFaces), Raw(scene.faces));

    scene.selectedPoints = {a, b, c, d};
    scene.CreatePolyhedron();
    ASSERT_EQ(scene.polyhedra.size(), 1u);
    EXPECT_EQ(scene.polyhedra.front()->faces.size(), 4u);
    EXPECT_TRUE(scene.polyhedra.front()->selected);
    // Four points, one face and one solid make 6. The four faces that belong to the solid are not
    // entered in the scene separately.
    EXPECT_EQ(scene.allShapes.size(), 6u);
}

TEST_F(ConstructionTest, FreePointCarriesItsLabelUnlessUnnamed) {
    scene.CreateFreePoint(1, 2, 3, "");
    EXPECT_FALSE(scene.currentPoint->label);
    scene.CreateFreePoint(1, 2, 3, "A");
    PointPtr named = scene.currentPoint;
    ASSERT_TRUE(named->label);
    EXPECT_EQ(named->label->text, "A");
    EXPECT_EQ(named->label->anchor, named);
    ExpectNear(named->GetPosition(), Point3D(1, 2, 3));
    EXPECT_EQ(scene.points.size(), 2u);
    EXPECT_TRUE(named->selected);
    named->label.reset();  // the point and its label hold each other
}

// A reset acts on the current point, which each creation or construction replaces. Coordinates
// apply only to a free point, as a dependent one is computed from its parents.
TEST_F(ConstructionTest, ResetMovesFreePointsAndOnlyRelabelsDependentOnes) {
    scene.ResetPoint(1, 1, 1, "X");  // no current point: nothing happens
    EXPECT_TRUE(scene.allShapes.empty());

    scene.CreateFreePoint(0, 0, 0, "A");
    PointPtr free = scene.currentPoint;
    scene.ResetPoint(4, 5, 6, "B");
    ExpectNear(free->GetPosition(), Point3D(4, 5, 6));
    EXPECT_EQ(free->label->text, "B");

    scene.selectedLines = {Segment(Point3D(0, 0, 0), Point3D(0, 2, 0))};
    scene.ConstructPoint(2);
    PointPtr dependent = scene.currentPoint;
    // The point keeps its place halfway along the segment, (0,1,0), and ignores the sevens. Unlike
    // creation with an empty name, a reset with one still attaches a label, with empty text.
    scene.ResetPoint(7, 7, 7, "");
    ExpectNear(dependent->GetPosition(), Point3D(0, 1, 0));
    ASSERT_TRUE(dependent->label);
    EXPECT_EQ(dependent->label->text, "");
    EXPECT_EQ(dependent->label->anchor, dependent);
    // Each label holds its point through a shared pointer and is held by it in turn. Without
    // breaking both cycles the counts would never reach zero and the objects would leak.
    free->label.reset();
    dependent->label.reset();
}

}  // namespace
