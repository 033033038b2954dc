// Segments: hidden-interval merging, drawing by intervals, picking, the
// occlusion box test and rotation of their ends.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "ShapeTestSupport.h"
#include "shapes/Face.h"
#include "shapes/Points.h"

namespace {

using CLineTest = IdentityViewTest;
using Intervals = std::vector<std::pair<float, float>>;

// Copies the hidden list in its stored order, so comparing the result with an expected list checks
// the sorting as well as the bounds.
Intervals HiddenOf(const CLine& line) {
    Intervals out;
    for (const HiddenInterval& h : line.hidden) out.emplace_back(h.lo, h.hi);
    return out;
}

TEST(HideIntervalTest, MergesIntoASortedDisjointList) {
    // Ranges that merely touch must join: {0, 0.5} and {0.5, 1} become {0, 1}. In the case with a
    // third range, {0.1, 0.8} swallows {0.2, 0.3} and {0.4, 0.5}, then takes over the far end of
    // {0.7, 0.9}, giving {0.1, 0.9}. NaN compares false with every number, so {NAN, 0.4} has no
    // order and must leave the list as it was.
    struct {
        const char* name;
        Intervals added;
        Intervals expected;
    } cases[] = {
        {"overlap extends", {{0.3f, 0.5f}, {0.4f, 0.9f}}, {{0.3f, 0.9f}}},
        {"before all", {{0.3f, 0.9f}, {0.1f, 0.2f}}, {{0.1f, 0.2f}, {0.3f, 0.9f}}},
        {"covering all", {{0.1f, 0.2f}, {0.3f, 0.9f}, {0.0f, 1.0f}}, {{0.0f, 1.0f}}},
        {"touching after", {{0.0f, 0.5f}, {0.5f, 1.0f}}, {{0.0f, 1.0f}}},
        {"touching before", {{0.5f, 1.0f}, {0.0f, 0.5f}}, {{0.0f, 1.0f}}},
        {"after all", {{0.1f, 0.2f}, {0.5f, 0.6f}}, {{0.1f, 0.2f}, {0.5f, 0.6f}}},
        {"inside one", {{0.1f, 0.6f}, {0.2f, 0.3f}}, {{0.1f, 0.6f}}},
        {"bridging two", {{0.1f, 0.2f}, {0.4f, 0.5f}, {0.8f, 0.9f}, {0.15f, 0.45f}},
         {{0.1f, 0.5f}, {0.8f, 0.9f}}},
        {"covering two, ending inside a third",
         {{0.2f, 0.3f}, {0.4f, 0.5f}, {0.7f, 0.9f}, {0.1f, 0.8f}}, {{0.1f, 0.9f}}},
        {"reversed or undefined ranges ignored", {{0.1f, 0.2f}, {0.6f, 0.5f}, {NAN, 0.4f}},
         {{0.1f, 0.2f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLine line;
        for (const auto& range : c.added) line.HideInterval(range.first, range.second);
        // Exact float comparison works here because every expected bound is one of the added
        // values, not a computed one.
        EXPECT_EQ(HiddenOf(line), c.expected);
    }
}

TEST_F(CLineTest, DrawsSolidAndDashedByIntervals) {
    // Bounds are fractions of the way from A to B, and each stroke continues from the end of the
    // last: on a length of 10, {0.2, 0.4} gives a solid stroke to y = 2 and a dash to y = 4. A
    // solid stroke to B closes the drawing even when the hidden stretch ends there, so the third
    // case expects a zero-length one. Hidden from 0 to 1, the segment is a single dash.
    struct {
        const char* name;
        Intervals hidden;
        std::vector<std::string> expected;
    } cases[] = {
        {"nothing hidden", {}, {"move 0 0 0", "line 0 10 0 #5"}},
        {"two hidden stretches", {{0.2f, 0.4f}, {0.6f, 0.8f}},
         {"move 0 0 0", "line 0 2 0 #5", "dash 0 4 0 #5", "line 0 6 0 #5", "dash 0 8 0 #5",
          "line 0 10 0 #5"}},
        {"hidden to the end", {{0.5f, 1.0f}},
         {"move 0 0 0", "line 0 5 0 #5", "dash 0 10 0 #5", "line 0 10 0 #5"}},
        {"hidden over its length", {{0.0f, 1.0f}}, {"move 0 0 0", "dash 0 10 0 #5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CLinePtr line = Segment(Point3D(0, 0, 0), Point3D(0, 10, 0));
        line->colour = 5;
        for (const auto& range : c.hidden) line->HideInterval(range.first, range.second);
        RecordingDC dc;
        line->Draw(dc, 9);
        EXPECT_EQ(dc.calls, c.expected);
    }
}

TEST_F(CLineTest, DrawingColourVisibilityAndDashedHelpLines) {
    const CLinePtr line = Segment(Point3D(1, 0, 0), Point3D(1, 0, 2));
    line->colour = 5;
    // The hidden part starts at A, so Draw first emits a zero-length solid stroke there, then a
    // dash to z = 1 and a solid stroke to z = 2.
    line->HideInterval(0.0f, 0.5f);
    RecordingDC dc;
    line->selected = true;
    line->Draw(dc, 9);
    line->DrawDashed(dc, 9);  // ignores the hidden list
    // The recorder is not cleared, so the six expected calls also prove that the invisible and the
    // open segment add nothing, not even a move.
    line->visible = 0;
    line->Draw(dc, 9);
    line->DrawDashed(dc, 9);
    CLine open;
    open.SetEnds(Free(0, 0, 0), PointPtr());
    open.Draw(dc, 9);
    open.DrawDashed(dc, 9);
    EXPECT_EQ(dc.calls, (std::vector<std::string>{"move 1 0 0", "line 1 0 0 #9", "dash 1 0 1 #9",
                                                  "line 1 0 2 #9", "move 1 0 0",
                                                  "dash 1 0 2 #9"}));
}

// Negative facing means turned away. Both faces must be negative to rule hiding out; with one
// front face, or no faces at all, the edge can still be hidden.
TEST_F(CLineTest, EdgeBetweenTwoBackFacesCannotBeHidden) {
    const CLinePtr line = Segment(Point3D(0, 0, 0), Point3D(0, 1, 0));
    EXPECT_TRUE(line->CanBeHidden());
    line->face1 = FacePtr(new Face);
    line->face2 = FacePtr(new Face);
    line->face1->facing = -0.5f;
    line->face2->facing = 0.5f;
    EXPECT_TRUE(line->CanBeHidden());
    line->face2->facing = -0.1f;
    EXPECT_FALSE(line->CanBeHidden());
    RecordingDC dc;
    // The hidden list is empty, yet the edge is dashed over its whole length: two back faces are
    // enough, without any interval.
    line->Draw(dc, 9);
    EXPECT_EQ(dc.calls, (std::vector<std::string>{"move 0 0 0", "dash 0 1 0 #0"}));

    CLine open;
    open.SetEnds(Free(0, 0, 0), PointPtr());
    EXPECT_FALSE(open.CanBeHidden());
}

TEST_F(CLineTest, SegmentHitTest) {
    // From (0, 0) to (2, 0) on the screen (y, z); depth differs and is ignored.
    struct {
        // At the middle a click 0.03 to the side hits and 0.032 misses, while along the segment an
        // overshoot of just 0.01 past either end misses. The x of 7 lies outside the segment's -3
        // to 5 and changes nothing.
        const char* name;
        Point3D click;
        int expected;
    } cases[] = {
        {"beside the middle", Point3D(7, 1.0f, 0.03f), 2},
        {"on A", Point3D(0, 0, 0), 2},
        {"too far beside", Point3D(0, 1.0f, 0.032f), 0},
        {"before A", Point3D(0, -0.01f, 0), 0},
        {"just beyond B", Point3D(0, 2.01f, 0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new segment for each case, so a selection left by one hit cannot satisfy the next
        // check.
        const CLinePtr line = Segment(Point3D(-3, 0, 0), Point3D(5, 2, 0));
        EXPECT_EQ(line->HitTest(c.click, 2), c.expected);
        EXPECT_EQ(line->selected, c.expected == 2);
        if (c.expected == 2) {
            EXPECT_FALSE(line->pickedPart);
        }
    }
    const CLinePtr line = Segment(Point3D(0, 0, 0), Point3D(0, 2, 0));
    // Mode 3 finds segments too and still returns 2. Here y = 1 on a segment from 0 to 2 gives the
    // parameter 0.5.
    ASSERT_EQ(line->HitTest(Point3D(0, 1.0f, -0.02f), 3), 2);
    EXPECT_NEAR(line->pickParameter, 0.5f, 1e-5f);
    line->visible = 0;
    EXPECT_EQ(line->HitTest(Point3D(0, 1.0f, 0), 2), 0);
}

TEST_F(CLineTest, ZeroLengthSegmentMissesHitTest) {
    // Coinciding ends, and ends that differ only in depth (seen end-on).
    for (const Point3D b : {Point3D(1, 1, 1), Point3D(4, 1, 1)}) {
        const CLinePtr line = Segment(Point3D(1, 1, 1), b);
        // The click is exactly on the segment's screen position and still misses. Its screen
        // length is zero, so dividing by it would leave NaN in the parameter; 0.5 is required
        // instead.
        EXPECT_EQ(line->HitTest(Point3D(0, 1, 1), 2), 0);
        EXPECT_FLOAT_EQ(line->pickParameter, 0.5f);
        EXPECT_FALSE(line->selected);
    }
}

TEST_F(CLineTest, PointPickFindsAnEndpoint) {
    const auto a = Free(0, 0, 0), b = Free(0, 2, 0);
    const CLinePtr line = Segment(a, b);
    // Mode 1 looks for ends only: the click is 0.05 past B, near enough to select b but not the
    // segment.
    EXPECT_EQ(line->HitTest(Point3D(0, 2.05f, 0), 1), 1);
    EXPECT_EQ(line->pickedPart, b);
    EXPECT_TRUE(b->selected);
    EXPECT_FALSE(line->selected);
    // A miss must also clear the part remembered from the previous pick.
    EXPECT_EQ(line->HitTest(Point3D(0, 1, 0), 1), 0);
    EXPECT_FALSE(line->pickedPart);
    EXPECT_EQ(line->HitTest(Point3D(0, 0, 0), 0), 0);
}

TEST_F(CLineTest, OccludedOnlyWhenTheBoxesOverlapStrictly) {
    // The segment's box is [0, 1] x [0, 1] x [0, 1].
    struct {
        // Depth is x, growing towards the viewer, so only an occluder wholly behind the segment is
        // ruled out by depth; one at x 5 to 6 is still asked. On the screen axes y and z the boxes
        // must overlap on both sides, and a shared face does not count.
        const char* name;
        Point3D lo, hi;
        int asked;
    } cases[] = {
        {"overlapping", Point3D(0.5f, 0.5f, 0.5f), Point3D(2, 2, 2), 1},
        {"wholly in front still asked", Point3D(5, 0, 0), Point3D(6, 1, 1), 1},
        {"touching behind", Point3D(-1, 0, 0), Point3D(0, 1, 1), 0},
        {"touching left", Point3D(0, -1, 0), Point3D(1, 0, 1), 0},
        {"touching below", Point3D(0, 0, -1), Point3D(1, 1, 0), 0},
        {"touching right", Point3D(0, 1, 0), Point3D(1, 2, 1), 0},
        {"touching above", Point3D(0, 0, 1), Point3D(1, 1, 2), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CLinePtr line = Segment(Point3D(0, 0, 0), Point3D(1, 1, 1));
        // OccludeBy compares against the stored box, which ResetHidden works out from the ends, so
        // this call has to come first.
        line->ResetHidden();
        BoxOccluder occluder(c.lo, c.hi);
        EXPECT_EQ(line->OccludeBy(occluder), c.asked);
        EXPECT_EQ(occluder.asked, c.asked);
    }
    const CLinePtr line = Segment(Point3D(0, 0, 0), Point3D(1, 1, 1));
    line->ResetHidden();
    BoxOccluder occluder(Point3D(-5, -5, -5), Point3D(5, 5, 5));
    line->HideInterval(0.0f, 1.0f);  // already hidden over its length
    EXPECT_EQ(line->OccludeBy(occluder), 0);
    line->visible = 0;
    // With the list empty again, invisibility is the one reason left for not asking the occluder.
    line->hidden.clear();
    EXPECT_EQ(line->OccludeBy(occluder), 0);
    EXPECT_EQ(occluder.asked, 0);
}

TEST_F(CLineTest, ResetHiddenRebuildsTheBoxOnlyWhileVisible) {
    const auto a = Free(3, -1, 2), b = Free(1, 4, 0);
    const CLinePtr line = Segment(a, b);
    line->HideInterval(0.2f, 0.3f);
    line->ResetHidden();
    EXPECT_TRUE(line->hidden.empty());
    ExpectNear(line->boxMin, Point3D(1, -1, 0));
    ExpectNear(line->boxMax, Point3D(3, 4, 2));

    // While invisible, neither the list nor the box is touched: the interval survives, and the box
    // still ends at x = 3 although A has moved to 10.
    line->visible = 0;
    line->HideInterval(0.2f, 0.3f);
    a->SetX(10);
    line->ResetHidden();
    EXPECT_EQ(line->hidden.size(), 1u);
    ExpectNear(line->boxMax, Point3D(3, 4, 2));
}

TEST_F(CLineTest, SameEdgeByEndsOrByFaces) {
    const auto p = Free(0, 0, 0), q = Free(1, 0, 0), r = Free(0, 1, 0);
    const FacePtr f(new Face), g(new Face), h(new Face);
    const auto edge = [](PointPtr a, PointPtr b, FacePtr f1, FacePtr f2) {
        CLinePtr line(new CLine);
        line->SetEnds(a, b);
        line->face1 = f1;
        line->face2 = f2;
        return line;
    };
    // The same two ends match in either order, even though the first faces differ.
    EXPECT_TRUE(edge(p, q, f, h)->SameEdge(*edge(q, p, g, h)));
    EXPECT_FALSE(edge(p, q, f, g)->SameEdge(*edge(p, r, f, g)));  // ends decide first
    // One edge lacks an end, so the faces decide, again in either order.
    EXPECT_TRUE(edge(p, nullptr, f, g)->SameEdge(*edge(p, r, g, f)));
    EXPECT_FALSE(edge(p, nullptr, f, g)->SameEdge(*edge(p, r, f, h)));
    // Sharing one face is not enough: with an end and a face missing, even edges built alike are
    // not the same.
    EXPECT_FALSE(edge(p, nullptr, f, nullptr)->SameEdge(*edge(p, nullptr, f, nullptr)));
}

TEST_F(CLineTest, SetFromCoordinatesMakesTwoNewFreePoints) {
    CLine line;
    const Point3D one[] = {Point3D(1, 2, 3)};
    line.SetFromCoordinates(one, 1);
    EXPECT_FALSE(line.a);
    const Point3D two[] = {Point3D(1, 2, 3), Point3D(4, 5, 6)};
    line.SetFromCoordinates(two, 2);
    ASSERT_TRUE(boost::dynamic_pointer_cast<PointNormal>(line.a));
    ASSERT_TRUE(boost::dynamic_pointer_cast<PointNormal>(line.b));
    ExpectNear(line.Direction(), Point3D(3, 3, 3, 0));
}

TEST_F(CLineTest, RotationMovesOnlyFreeEnds) {
    const CLinePtr axis = Segment(Point3D(0, 0, 0), Point3D(0, 0, 1));
    const auto free = Free(1, 0, 0);
    boost::shared_ptr<PointOL> dependent(new PointOL);
    dependent->line = Segment(Point3D(2, 0, 0), Point3D(4, 0, 0));
    dependent->t = 0.5f;
    CLine line;
    line.SetEnds(free, dependent);
    // Angles are tenths of a degree, so 1800 is half a turn and takes (1, 0, 0) to (-1, 0, 0). The
    // dependent end stays at 3 on its own segment, and one moved end suffices for the result 1.
    EXPECT_EQ(line.RotateAbout(*axis, 1800), 1);
    ExpectNear(free->GetPosition(), Point3D(-1, 0, 0));
    ExpectNear(dependent->GetPosition(), Point3D(3, 0, 0));
}

}  // namespace
