// Labels drawn at their point and picked through it; buttons placed in the
// automatic column, switched by clicks strictly inside, running animators
// while on.
#include <gtest/gtest.h>

#include <limits>

#include "SceneTestSupport.h"
#include "shapes/Button.h"
#include "shapes/Label.h"

namespace {

using LabelButtonTest = SceneTest;

// A point whose position is undefined.
class NowherePoint : public Point {
public:
    // NaN spreads through any arithmetic done with it, so a user of this position has to test for
    // it before drawing.
    Point3D ComputePosition() override {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return Point3D(nan, nan, nan);
    }
};

// Visibility governs picking but not drawing: the hidden label is still drawn, in its own colour 7
// and not the 99 passed in.
TEST_F(LabelButtonTest, LabelDrawsAtItsPointEvenWhenHiddenAndPicksThePoint) {
    auto point = Free(0, 1, 2);
    LabelPtr label(new Label);
    label->anchor = point;
    label->SetText("点A");
    label->SetColour(7);
    label->SetVisible(0);
    SceneDC dc;
    label->Draw(dc, 99);
    ASSERT_EQ(dc.calls.size(), 1u);
    EXPECT_EQ(dc.calls[0], "text 点A #7");

    EXPECT_EQ(label->HitTest(Point3D(0, 1, 2), 2), 0);  // a hidden label is not picked
    label->SetVisible(1);
    // The click is 0.05 off the anchor, so a near miss still counts, and the hit selects the point
    // that the label belongs to.
    EXPECT_EQ(label->HitTest(Point3D(0, 1.05f, 2), 2), 1);
    EXPECT_TRUE(point->selected);
}

TEST_F(LabelButtonTest, LabelWithUndefinedAnchorDrawsNothing) {
    LabelPtr label(new Label);
    label->anchor = PointPtr(new NowherePoint);
    label->SetText("x");
    SceneDC dc;
    label->Draw(dc, 0);
    EXPECT_EQ(dc.nonFinite, 0);
    EXPECT_TRUE(dc.calls.empty());
}

TEST_F(LabelButtonTest, SetFromCoordinatesAnchorsAtANewFreePoint) {
    Label label;
    const Point3D where(0, 2, 3);
    // The label's anchor keeps the new point alive; no scene is involved.
    label.SetFromCoordinates(&where, 1);
    ASSERT_TRUE(label.anchor);
    ExpectNear(label.anchor->GetPosition(), where);
}

// Passing -1 asks for the automatic column: left edge 5, size 40 x 20, and a gap of 4. From 5 the
// first button ends at 25, the second runs from 29 to 49, and the next would start at 53. The
// fixed button takes the given position and size, and does not advance the column.
TEST_F(LabelButtonTest, AutomaticColumnStacksButtons) {
    nextButtonTop = 5;
    Button a, b, fixed;
    a.Place(-1, -1, -1, -1);
    b.Place(-1, -1, -1, -1);
    fixed.Place(100, 10, 30, 15);
    EXPECT_EQ((std::vector<int>{a.left, a.top, a.right, a.bottom}),
              (std::vector<int>{5, 5, 45, 25}));
    EXPECT_EQ((std::vector<int>{b.left, b.top, b.right, b.bottom}),
              (std::vector<int>{5, 29, 45, 49}));
    EXPECT_EQ((std::vector<int>{fixed.left, fixed.top, fixed.right, fixed.bottom}),
              (std::vector<int>{100, 10, 130, 25}));
    EXPECT_EQ(nextButtonTop, 53);
}

// Points on any of the four edges miss; one pixel further in hits, such as x = 101 or 139.
TEST_F(LabelButtonTest, ClickSwitchesOnlyStrictlyInside) {
    Button button;
    button.Place(100, 100, 40, 20);  // pixels 100..140 x 100..120
    struct Case {
        int x, y, hit;
    } cases[] = {{100, 110, 0}, {101, 110, 1}, {139, 119, 1}, {140, 110, 0},
                 {120, 100, 0}, {120, 120, 0}, {99, 110, 0}};
    for (const Case& c : cases) {
        // The state carries over from row to row, so each case is compared with the value just
        // before its own click.
        const int before = button.on;
        EXPECT_EQ(button.HitTest(AtPixel(c.x, c.y), 2), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(button.on, c.hit ? !before : before);
    }
    button.SetVisible(0);
    EXPECT_EQ(button.HitTest(AtPixel(120, 110), 2), 0);
}

// A button starts on with its shapes visible, so the first click turns it off and hides them, and
// the second restores both.
TEST_F(LabelButtonTest, ButtonWithShapesHidesThenShowsThemAndSelectsThem) {
    auto p = Free(0, 0, 0);
    auto q = Free(0, 1, 0);
    Button button;
    button.Place(100, 100, 40, 20);
    button.shapes = {p, q};
    button.HitTest(AtPixel(120, 110), 2);
    EXPECT_EQ(p->visible, 0);
    EXPECT_EQ(q->visible, 0);
    button.HitTest(AtPixel(120, 110), 2);
    EXPECT_EQ(p->visible, 1);
    EXPECT_EQ(button.on, 1);

    // Selecting the button passes the selection on to the shapes it controls.
    button.SetSelected(true);
    EXPECT_TRUE(p->selected && q->selected && button.selected);
}

// The outline runs from the top left corner through (45,7), (45,27) and (5,27) back to the start,
// as 5 + 40 = 45 and 7 + 20 = 27. It uses the button's own colour until it is selected, then the
// colour passed to Draw.
TEST_F(LabelButtonTest, OutlineIsFourSolidLines) {
    Button button;
    button.Place(5, 7, 40, 20);
    button.SetColour(3);
    SceneDC dc;
    button.Draw(dc, 9);
    EXPECT_EQ(dc.calls, (std::vector<std::string>{"px 5 7 45 7 #3 s0", "px 45 7 45 27 #3 s0",
                                                  "px 45 27 5 27 #3 s0", "px 5 27 5 7 #3 s0"}));
    dc.calls.clear();
    button.selected = true;
    button.Draw(dc, 9);
    EXPECT_EQ(dc.calls[0], "px 5 7 45 7 #9 s0");
    dc.calls.clear();
    button.SetVisible(0);
    button.Draw(dc, 9);
    EXPECT_TRUE(dc.calls.empty());
}

// Switching off only suspends the steps: t stays at 0.501 and goes on from there to 0.502, with
// nothing reset and no missed step made up.
TEST_F(LabelButtonTest, OffButtonPausesItsAnimators) {
    boost::shared_ptr<PointOL> p(new PointOL);
    p->line = Segment(Point3D(0, 0, 0), Point3D(0, 1, 0));
    p->t = 0.5f;
    MovePtr move(new Move);
    move->pointOnLine = p;
    Button button;
    button.moves.push_back(move);
    button.FrameStep();
    EXPECT_NEAR(p->t, 0.501f, 1e-6f);
    button.on = 0;
    button.FrameStep();
    EXPECT_NEAR(p->t, 0.501f, 1e-6f);
    button.on = 1;
    button.FrameStep();
    EXPECT_NEAR(p->t, 0.502f, 1e-6f);
}

}  // namespace
