// Point kinds: dependent positions and their undefined cases, picking,
// drawing, free points across views and rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ShapeTestSupport.h"
#include "shapes/Face.h"
#include "shapes/Label.h"
#include "shapes/Points.h"
#include "view/CoordinateRegistry.h"

namespace {

using PointsTest = IdentityViewTest;

// What a dependent point must report while its position is undefined.
const Point3D Sentinel(100000.0f, 100000.0f, 100000.0f, 1.0f);

// The position is A + t(B - A), and t may lie outside 0 to 1 to reach the extension of the
// segment.
PointPtr OnLine(CLinePtr line, float t) {
    boost::shared_ptr<PointOL> p(new PointOL);
    p->line = line;
    p->t = t;
    return p;
}

// The point lies where the two infinite lines meet, so the crossing need not be inside either
// segment.
PointPtr Crossing(CLinePtr line1, CLinePtr line2) {
    boost::shared_ptr<PointLL> p(new PointLL);
    p->line1 = line1;
    p->line2 = line2;
    return p;
}

// The four numbers of a plane are the factors of x, y and z and the constant in ax + by + cz + d =
// 0. Passing withFace as false leaves the face pointer empty, which is a different undefined case
// from a face whose plane is still all zeros.
PointPtr OnPlane(CLinePtr line, Point3D plane, bool withFace = true) {
    boost::shared_ptr<PointLF> p(new PointLF);
    p->line = line;
    if (withFace) {
        p->face = FacePtr(new Face);
        p->face->plane = plane;
    }
    return p;
}

PointPtr Centroid(std::list<PointPtr> points) {
    boost::shared_ptr<ConPointMore> p(new ConPointMore);
    p->points = std::move(points);
    return p;
}

// Each weight counts relative to the sum of all weights, so a sum of zero leaves the position
// undefined.
PointPtr Weighted(std::list<PointNP::Pair> pairs) {
    boost::shared_ptr<PointNP> p(new PointNP);
    p->pairs = std::move(pairs);
    return p;
}

PointPtr PlusVectors(PointPtr base, std::list<PointPNV::Pair> pairs) {
    boost::shared_ptr<PointPNV> p(new PointPNV);
    p->base = base;
    p->pairs = std::move(pairs);
    return p;
}

PointPtr PlusCross(PointPtr base, CLinePtr line1, CLinePtr line2) {
    boost::shared_ptr<PointPVV> p(new PointPVV);
    p->base = base;
    p->line1 = line1;
    p->line2 = line2;
    return p;
}

// Holds a factory rather than a finished point, so each case builds its own parents only when it
// runs.
struct PositionCase {
    const char* name;
    std::function<PointPtr()> make;
    Point3D expected;
};

TEST_F(PointsTest, DependentKindsComputeTheirPositions) {
    const Point3D o(0, 0, 0), x2(2, 0, 0);
    // Every call creates a new segment, so "LL same line" tests two separate objects lying on one
    // line, not one object used twice.
    const auto diagonal = [] { return Segment(Point3D(0, 0, 0), Point3D(2, 4, 6)); };
    const auto xAxis = [] { return Segment(Point3D(0, 0, 0), Point3D(2, 0, 0)); };
    const Point3D zPlane1(0, 0, 1, -1);  // z = 1
    // Worked values: for the plane on the extension, z = 3 + t = 1 gives t = -2. Weights 1 and 3
    // give x = (0 * 1 + 4 * 3) / 4 = 3. For the vectors, (1, 1, 1) + 2(2, 0, 0) - 0.5(2, 4, 6) =
    // (4, -1, -2). For the cross product, (2, 0, 0) x (0, 3, 0) = (0, 0, 6), which lifts z from 1
    // to 7.
    const PositionCase cases[] = {
        {"OL t=0 is A", [&] { return OnLine(diagonal(), 0.0f); }, Point3D(0, 0, 0)},
        {"OL t=1 is B", [&] { return OnLine(diagonal(), 1.0f); }, Point3D(2, 4, 6)},
        {"OL t=1.5 beyond B", [&] { return OnLine(diagonal(), 1.5f); }, Point3D(3, 6, 9)},
        {"OL without segment", [] { return OnLine(CLinePtr(), 0.5f); }, Sentinel},
        {"OL segment missing an end",
         [] { return OnLine(Segment(Free(0, 0, 0), PointPtr()), 0.5f); }, Sentinel},
        {"LL crossing inside both",
         [&] { return Crossing(xAxis(), Segment(Point3D(1, -1, 0), Point3D(1, 1, 0))); },
         Point3D(1, 0, 0)},
        {"LL crossing of the extensions",
         [&] { return Crossing(Segment(o, Point3D(1, 0, 0)), Segment(Point3D(3, 1, 0), Point3D(3, 2, 0))); },
         Point3D(3, 0, 0)},
        {"LL crossing in space",
         [&] { return Crossing(Segment(o, Point3D(1, 1, 1)), Segment(Point3D(0, 2, 1), Point3D(2, 0, 1))); },
         Point3D(1, 1, 1)},
        {"LL parallel", [&] { return Crossing(xAxis(), Segment(Point3D(0, 1, 0), Point3D(2, 1, 0))); },
         Sentinel},
        {"LL skew by 0.01",
         [&] { return Crossing(xAxis(), Segment(Point3D(1, -1, 0.01f), Point3D(1, 1, 0.01f))); },
         Sentinel},
        {"LL same line", [&] { return Crossing(xAxis(), xAxis()); }, Sentinel},
        {"LL missing segment", [&] { return Crossing(xAxis(), CLinePtr()); }, Sentinel},
        {"LF inside the segment",
         [&] { return OnPlane(Segment(o, Point3D(0, 0, 2)), zPlane1); }, Point3D(0, 0, 1)},
        {"LF on the extension",
         [&] { return OnPlane(Segment(Point3D(5, 5, 3), Point3D(5, 5, 4)), zPlane1); },
         Point3D(5, 5, 1)},
        {"LF parallel to the plane", [&] { return OnPlane(xAxis(), zPlane1); }, Sentinel},
        {"LF face without a plane yet",
         [&] { return OnPlane(diagonal(), Point3D(0, 0, 0, 0)); }, Sentinel},
        {"LF without face", [&] { return OnPlane(diagonal(), zPlane1, false); }, Sentinel},
        {"centroid of none", [] { return Centroid({}); }, Point3D(0, 0, 0, 0)},
        {"centroid of one", [] { return Centroid({Free(1, 2, 3)}); }, Point3D(1, 2, 3)},
        {"centroid of three",
         [] { return Centroid({Free(0, 0, 0), Free(3, 0, 0), Free(0, 3, 6)}); }, Point3D(1, 1, 2)},
        {"NP equal weights",
         [] { return Weighted({{Free(0, 0, 0), 1}, {Free(2, 4, 6), 1}}); }, Point3D(1, 2, 3)},
        {"NP weights 1 and 3",
         [] { return Weighted({{Free(0, 0, 0), 1}, {Free(4, 8, 4), 3}}); }, Point3D(3, 6, 3)},
        {"NP weights summing to zero",
         [] { return Weighted({{Free(0, 0, 0), 1}, {Free(2, 4, 6), -1}}); }, Sentinel},
        {"NP empty", [] { return Weighted({}); }, Sentinel},
        {"NP missing point", [] { return Weighted({{PointPtr(), 1}}); }, Sentinel},
        {"PNV base plus factors",
         [&] { return PlusVectors(Free(1, 1, 1), {{xAxis(), 2}, {diagonal(), -0.5f}}); },
         Point3D(4, -1, -2)},
        {"PNV without vectors", [] { return PlusVectors(Free(1, 2, 3), {}); }, Point3D(1, 2, 3)},
        {"PNV without base", [&] { return PlusVectors(PointPtr(), {{xAxis(), 1}}); }, Sentinel},
        {"PVV base plus cross product",
         [&] { return PlusCross(Free(1, 1, 1), xAxis(), Segment(o, Point3D(0, 3, 0))); },
         Point3D(1, 1, 7)},
        {"PVV missing segment", [&] { return PlusCross(Free(1, 1, 1), xAxis(), CLinePtr()); },
         Sentinel},
        {"PVV overflowing to infinity",
         [] {
             // Both lengths fit in a float, but their product 1e40 is beyond its largest value of
             // about 3.4e38. The infinite z must be turned into the undefined position, not passed
             // on to the caller.
             const CLinePtr huge = Segment(Point3D(0, 0, 0), Point3D(1e20f, 0, 0));
             const CLinePtr huge2 = Segment(Point3D(0, 0, 0), Point3D(0, 1e20f, 0));
             return PlusCross(Free(0, 0, 0), huge, huge2);
         },
         Sentinel},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Point3D p = c.make()->GetPosition();
        ExpectNear(p, c.expected, 1e-4f);
    }
}

TEST_F(PointsTest, DependentPointsFollowAMovedParentThroughAChain) {
    const auto a = Free(0, 0, 0), b = Free(2, 0, 0), c = Free(1, -1, 0), d = Free(1, 1, 0);
    const CLinePtr ab = Segment(a, b), cd = Segment(c, d);
    const PointPtr middle = OnLine(ab, 0.5f);
    const PointPtr crossing = Crossing(ab, cd);
    // A segment between two dependent points, and a point on it.
    const PointPtr onChain = OnLine(Segment(middle, crossing), 2.0f);
    ExpectNear(middle->GetPosition(), Point3D(1, 0, 0));
    ExpectNear(crossing->GetPosition(), Point3D(1, 0, 0));

    // The crossing stays put because ab only grows along its own line, while the middle moves to
    // 2. The point on the chain then follows both: 2 + 2(1 - 2) = 0.
    b->SetPosition(Point3D(4, 0, 0));
    ExpectNear(middle->GetPosition(), Point3D(2, 0, 0));
    ExpectNear(crossing->GetPosition(), Point3D(1, 0, 0));
    ExpectNear(onChain->GetPosition(), Point3D(0, 0, 0));

    // Lifting one end makes the lines skew: undefined, then defined again.
    d->SetZ(1.0f);
    // With both ends at z = 1 the second line passes one unit above the first and no longer meets
    // it.
    c->SetZ(1.0f);
    ExpectNear(crossing->GetPosition(), Sentinel);
    // The line now runs from (1, -1, -1) to (1, 1, 1) and passes through (1, 0, 0) halfway, so the
    // point recovers without being set again.
    c->SetZ(-1.0f);
    ExpectNear(crossing->GetPosition(), Point3D(1, 0, 0));
}

TEST_F(PointsTest, HitTestIsAScreenDiamondIgnoringDepth) {
    struct {
        // The sum |dy| + |dz| decides: 0.05 + 0.04 = 0.09 hits and 0.06 + 0.05 = 0.11 misses. That
        // last offset is only about 0.078 away in a straight line, so a circle of radius 0.1 would
        // have accepted it. A dx of 50 has no effect.
        float dx, dy, dz;
        int visible;
        int expected;
    } cases[] = {
        {0, 0, 0, 1, 1},       {50, 0, 0, 1, 1},        {0, 0.05f, 0.04f, 1, 1},
        {0, -0.05f, -0.04f, 1, 1}, {0, 0.06f, 0.05f, 1, 0}, {0, 0.11f, 0, 1, 0},
        {0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy << " " << c.dz << " v" << c.visible);
        const auto p = Free(1, 2, 3);
        p->visible = c.visible;
        // The call uses mode 2, yet a hit on a point is still reported as 1.
        EXPECT_EQ(p->HitTest(Point3D(1 + c.dx, 2 + c.dy, 3 + c.dz), 2), c.expected);
        EXPECT_EQ(p->selected, c.expected == 1);
    }
}

TEST_F(PointsTest, DrawsACircleAndItsLabelEvenWhenHidden) {
    const auto p = Free(1, 2, 3);
    LabelPtr label(new Label);
    label->anchor = p;
    label->text = "P";
    p->label = label;
    // Setting the point's colour must reach the label as well; 0x123456 appears as 1193046 in the
    // recorded calls.
    p->SetColour(0x123456);
    EXPECT_EQ(label->colour, 0x123456);

    RecordingDC dc;
    p->Draw(dc, 7);
    // Selecting the point recolours its circle only; the label keeps its own colour. Once the
    // point is invisible the circle goes and the text remains.
    p->selected = true;
    p->Draw(dc, 7);
    p->visible = 0;
    p->Draw(dc, 7);
    EXPECT_EQ(dc.calls, (std::vector<std::string>{"circle 1 2 3 #1193046", "text P #1193046",
                                                  "circle 1 2 3 #7", "text P #1193046",
                                                  "text P #1193046"}));
    EXPECT_FLOAT_EQ(dc.circleRadius, 0.03f);
    // Without this, neither reference count would reach zero and both objects would outlive the
    // test.
    p->label.reset();  // the point and its label hold each other
}

TEST_F(PointsTest, FreePointKeepsItsWorldPositionAcrossViews) {
    const auto p = Free(1, 2, 3);
    // The view is changed inside the callback so that the registered coordinates can be carried
    // over from the old view to the new one.
    ReexpressRegistry([] { SetViewAngles(195, 183); });
    const Point3D inView = p->GetPosition();
    // Makes sure the new view really changes the numbers; otherwise the comparisons below would
    // hold even if nothing had been converted.
    EXPECT_GT(std::fabs(inView.x - 1) + std::fabs(inView.y - 2) + std::fabs(inView.z - 3), 0.5f);
    // A point made now, at the same world position, lands on the same view position.
    ExpectNear(Free(1, 2, 3)->GetPosition(), inView);
    ReexpressRegistry([] { View() = ViewState(); });
    ExpectNear(p->GetPosition(), Point3D(1, 2, 3), 1e-4f);
}

TEST_F(PointsTest, FreePointSettersAndNewRecords) {
    PointNormal origin;
    ExpectNear(origin.GetPosition(), Point3D(0, 0, 0));

    const auto p = Free(1, 2, 3);
    p->SetPosition(Point3D(4, 5, 6, 0));  // w is ignored
    ExpectNear(p->GetPosition(), Point3D(4, 5, 6));
    EXPECT_FLOAT_EQ(p->GetX(), 4);
    EXPECT_FLOAT_EQ(p->GetY(), 5);
    EXPECT_FLOAT_EQ(p->GetZ(), 6);

    // Kept to show that SetFromCoordinates gives the point another record instead of writing into
    // the present one.
    const CoordinateRecord old = p->coordinates;
    const Point3D world[] = {Point3D(7, 8, 9)};
    p->SetFromCoordinates(world, 1);
    EXPECT_NE(p->coordinates, old);
    ExpectNear(p->GetPosition(), Point3D(7, 8, 9));
    bool registered = false;
    // The new record must be in the registry as well, since that is how a free point keeps up with
    // view changes.
    for (const CoordinateRecord& entry : CoordinateRegistry()) registered |= entry == p->coordinates;
    EXPECT_TRUE(registered);

    p->SetFromCoordinates(world, 0);  // nothing to read: unchanged
    ExpectNear(p->GetPosition(), Point3D(7, 8, 9));
}

TEST_F(PointsTest, FullTurnInTenthsReturnsToTheStart) {
    const CLinePtr axis = Segment(Point3D(1, 1, 0), Point3D(1, 1, 2));
    const auto p = Free(2, 1, 5);
    // 1200 steps of 3 tenths of a degree make 3600, one full turn. Rounding adds up over the
    // steps, hence the wider tolerance of 1e-3 below.
    for (int i = 0; i < 1200; ++i) ASSERT_EQ(p->RotateAbout(*axis, 3), 1);
    ExpectNear(p->GetPosition(), Point3D(2, 1, 5), 1e-3f);

    // A quarter turn stays at distance 1 from the axis, at the same height.
    p->RotateAbout(*axis, 900);
    const Point3D q = p->GetPosition();
    // The axis stands at x = 1, y = 1, so offsets are taken from there. A quarter turn from (2, 1)
    // ends at x = 1 with y either 0 or 2; these checks accept both senses of rotation.
    EXPECT_NEAR(std::hypot(q.x - 1, q.y - 1), 1.0f, 1e-5f);
    EXPECT_NEAR(q.x - 1, 0.0f, 1e-5f);
    EXPECT_NEAR(q.z, 5.0f, 1e-5f);

    // Negative angles wrap into the tables.
    p->RotateAbout(*axis, -900);
    ExpectNear(p->GetPosition(), Point3D(2, 1, 5), 1e-5f);
}

TEST_F(PointsTest, RotationLeavesDependentPointsAndDegenerateAxesAlone) {
    const CLinePtr axis = Segment(Point3D(0, 0, 0), Point3D(0, 0, 1));
    const PointPtr dependent = OnLine(Segment(Point3D(1, 0, 0), Point3D(3, 0, 0)), 0.5f);
    // A dependent point refuses with 0, because its place follows from its parents; moving it
    // would contradict them.
    EXPECT_EQ(dependent->RotateAbout(*axis, 900), 0);
    ExpectNear(dependent->GetPosition(), Point3D(2, 0, 0));

    const auto p = Free(1, 0, 0);
    // Coinciding ends give no direction to turn about, and a missing end gives no line at all.
    // Both must return 0 and leave the point where it was.
    const CLinePtr zeroAxis = Segment(Point3D(0, 0, 0), Point3D(0, 0, 0));
    const CLinePtr openAxis = Segment(Free(0, 0, 0), PointPtr());
    EXPECT_EQ(p->RotateAbout(*zeroAxis, 900), 0);
    EXPECT_EQ(p->RotateAbout(*openAxis, 900), 0);
    ExpectNear(p->GetPosition(), Point3D(1, 0, 0));
}

}  // namespace
