// The coordinate axes: construction from six ends, picking on the positive
// half-axes only, colour and selection passed to the segments, and hiding.
#include <gtest/gtest.h>

#include "ShapeTestSupport.h"
#include "shapes/CCoordinate.h"

namespace {

const Point3D AxisEnds[6] = {Point3D(9, 0, 0),  Point3D(0, 9, 0),  Point3D(0, 0, 9),
                             Point3D(-9, 0, 0), Point3D(0, -9, 0), Point3D(0, 0, -9)};

// Works in the default view, where no half-axis is seen end-on.
class CoordinateTest : public IdentityViewTest {
protected:
    void SetUp() override {
        IdentityViewTest::SetUp();
        SetViewAngles(195, 183);
        axes.SetFromCoordinates(AxisEnds, 6);
    }
    static Point3D Click(Point3D world) {
        ToView(world);
        return world;
    }
    CCoordinate axes;
};

// The colours of the pen calls that draw (everything but the moves).
std::vector<std::string> Colours(const RecordingDC& dc) {
    std::vector<std::string> out;
    for (const std::string& call : dc.calls)
        if (call.rfind("move", 0) != 0) out.push_back(call.substr(call.find('#')));
    return out;
}

TEST_F(CoordinateTest, SixHalfAxesFromTheOrigin) {
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(axes.axis[i]->a && axes.axis[i]->b);
        ExpectNear(axes.axis[i]->a->GetPosition(), Point3D(0, 0, 0), 1e-5f);
        ExpectNear(axes.axis[i]->b->GetPosition(), Click(AxisEnds[i]), 1e-5f);
    }
    // The +z half-axis stands straight up the screen.
    EXPECT_NEAR(axes.axis[2]->b->GetY(), 0.0f, 1e-5f);
    EXPECT_GT(axes.axis[2]->b->GetZ(), 8.0f);
}

TEST_F(CoordinateTest, TooFewEndsGiveFewerAxes) {
    CCoordinate none;
    none.SetFromCoordinates(AxisEnds, 2);
    for (const CLinePtr& line : none.axis) EXPECT_FALSE(line->a);
    // Three ends: only the three axes they belong to, nothing read beyond.
    CCoordinate three;
    three.SetFromCoordinates(AxisEnds, 3);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bool(three.axis[i]->a), i < 3) << i;
}

TEST_F(CoordinateTest, OnlyPositiveHalfAxesArePicked) {
    struct {
        const char* name;
        int mode;
        Point3D world;
        int expected;
        int pickedAxis;  // the axis (mode 2) or the axis whose end (mode 1) is picked; -1 none
        bool pickedEndB;
    } cases[] = {
        {"segment +x", 2, Point3D(4.5f, 0, 0), 2, 0, false},
        {"segment +z", 2, Point3D(0, 0, 4.5f), 2, 2, false},
        {"segment -x", 2, Point3D(-4.5f, 0, 0), 0, -1, false},
        {"segment -y", 2, Point3D(0, -4.5f, 0), 0, -1, false},
        {"point at +y tip", 1, Point3D(0, 9, 0), 1, 1, true},
        {"point at the origin", 1, Point3D(0, 0, 0), 1, 0, false},
        {"point at -x tip", 1, Point3D(-9, 0, 0), 0, -1, false},
        {"point mode off the ends", 1, Point3D(4.5f, 0, 0), 0, -1, false},
        {"face mode", 3, Point3D(4.5f, 0, 0), 0, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCoordinate fresh;
        fresh.SetFromCoordinates(AxisEnds, 6);
        EXPECT_EQ(fresh.HitTest(Click(c.world), c.mode), c.expected);
        ShapePtr expectedPart;
        if (c.pickedAxis >= 0 && c.mode == 2) expectedPart = fresh.axis[c.pickedAxis];
        if (c.pickedAxis >= 0 && c.mode == 1)
            expectedPart = c.pickedEndB ? fresh.axis[c.pickedAxis]->b : fresh.axis[c.pickedAxis]->a;
        EXPECT_EQ(fresh.pickedPart, expectedPart);
        EXPECT_FALSE(fresh.selected);
    }
    axes.visible = 0;
    EXPECT_EQ(axes.HitTest(Click(Point3D(4.5f, 0, 0)), 2), 0);
}

TEST_F(CoordinateTest, WholeObjectPickSelectsThePositiveHalfAxes) {
    EXPECT_EQ(axes.HitTest(Click(Point3D(-4.5f, 0, 0)), 4), 0);
    EXPECT_FALSE(axes.selected);
    EXPECT_EQ(axes.HitTest(Click(Point3D(0, 4.5f, 0)), 4), 4);
    EXPECT_TRUE(axes.selected);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(axes.axis[i]->selected, i < 3) << i;
}

TEST_F(CoordinateTest, ColourAndSelectionReachTheSegments) {
    RecordingDC plain;
    axes.SetColour(0xFF0000);
    axes.Draw(plain, 7);
    EXPECT_EQ(Colours(plain), std::vector<std::string>(6, "#16711680"));

    // The object's selection colour reaches only segments that are selected themselves.
    RecordingDC mixed;
    axes.selected = true;
    axes.axis[1]->selected = true;
    axes.Draw(mixed, 7);
    std::vector<std::string> expected(6, "#16711680");
    expected[1] = "#7";
    EXPECT_EQ(Colours(mixed), expected);

    axes.SetSelected(false);
    for (const CLinePtr& line : axes.axis) EXPECT_FALSE(line->selected);

    RecordingDC hidden;
    axes.SetVisible(0);
    for (const CLinePtr& line : axes.axis) EXPECT_EQ(line->visible, 1);
    axes.Draw(hidden, 7);
    EXPECT_TRUE(hidden.calls.empty());
}

TEST_F(CoordinateTest, HidingOnlyWhileVisible) {
    BoxOccluder occluder(Point3D(-1, -1, -1), Point3D(1, 1, 1));
    EXPECT_EQ(axes.OccludeBy(occluder), 1);
    EXPECT_EQ(occluder.asked, 6);

    for (const CLinePtr& line : axes.axis) line->HideInterval(0.0f, 0.5f);
    axes.visible = 0;
    EXPECT_EQ(axes.OccludeBy(occluder), 0);
    EXPECT_EQ(occluder.asked, 6);
    axes.ResetHidden();
    for (const CLinePtr& line : axes.axis) EXPECT_EQ(line->hidden.size(), 1u);
    axes.visible = 1;
    axes.ResetHidden();
    for (const CLinePtr& line : axes.axis) EXPECT_TRUE(line->hidden.empty());

    // Axes not yet given their ends have nothing to hide.
    CCoordinate bare;
    EXPECT_EQ(bare.OccludeBy(occluder), 1);
    EXPECT_EQ(occluder.asked, 6);
}

}  // namespace
