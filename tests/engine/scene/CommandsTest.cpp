// Motion, rotation, hiding, deleting, recolouring and the axes toggle.
#include <gtest/gtest.h>

#include <cmath>

#include "SceneTestSupport.h"

namespace {

using CommandsTest = SceneTest;

// The point is only built here, not added to the scene. Tests that need it drawn or deleted with
// the scene must add it themselves.
boost::shared_ptr<PointOL> OnLine(CLinePtr line, float t) {
    boost::shared_ptr<PointOL> p(new PointOL);
    p->line = line;
    p->t = t;
    return p;
}

// Codes 1 and 4 both create a motion button, but a free point needs a selected segment to give its
// direction. With no point able to move, neither code may leave an empty button behind.
TEST_F(CommandsTest, MotionNeedsAPointThatCanMove) {
    auto free = AddFree(0, 0);
    scene.selectedPoints = {free};
    scene.Move(1);  // a free point without a guide segment
    scene.Move(4);
    EXPECT_TRUE(scene.motionButtons.empty());
    EXPECT_EQ(scene.others.size(), 0u);
}

// Code 1 makes a hidden button, 4 a shown one, 2 drops the newest and 3 drops them all. A point on
// a segment moves along its own line, while a free point takes the selected segment as its guide
// and its present position as its origin.
TEST_F(CommandsTest, MotionButtonsHoldOneAnimatorPerMovablePoint) {
    CLinePtr guide = Segment(Point3D(0, 0, 0), Point3D(0, 0, 1));
    auto onLine = OnLine(guide, 0.5f);
    auto free = Free(0, 1, 0);
    scene.selectedPoints = {onLine, free};
    scene.selectedLines = {guide};
    scene.Move(1);
    ASSERT_EQ(scene.motionButtons.size(), 1u);
    ButtonPtr hidden = scene.motionButtons.back();
    EXPECT_EQ(hidden->visible, 0);
    ASSERT_EQ(hidden->moves.size(), 2u);
    EXPECT_EQ(hidden->moves.front()->pointOnLine, onLine);
    EXPECT_EQ(hidden->moves.back()->freePoint, free);
    EXPECT_EQ(hidden->moves.back()->guide, guide);
    ExpectNear(hidden->moves.back()->origin, Point3D(0, 1, 0));

    SceneDC dc;
    // A button runs from the moment it is made, without a click. One pass takes t from 0.5 to
    // 0.501 and moves the free point 0.004 along z.
    scene.StepAnimations(dc, 0);
    EXPECT_NEAR(onLine->t, 0.501f, 1e-6f);
    EXPECT_NEAR(free->GetPosition().z, 0.004f, 1e-6f);

    // This counter is shared by all automatically placed buttons, so it is set to a known value
    // before the button's top is checked.
    nextButtonTop = 5;
    scene.Move(4);
    ASSERT_EQ(scene.motionButtons.size(), 2u);
    ButtonPtr shown = scene.motionButtons.back();
    EXPECT_EQ(shown->visible, 1);
    EXPECT_EQ(shown->top, 5);
    // Only the shown button joins the scene's other shapes; the hidden one is held by the motion
    // list alone.
    EXPECT_EQ(Raw(scene.others), (std::vector<Shape*>{shown.get()}));
    EXPECT_EQ(scene.selectedPoints.size(), 2u);  // the selection is not changed

    // Stopping drops the newest button; the shown one stays drawn and
    // clickable but drives nothing any more.
    scene.Move(2);
    EXPECT_EQ(Raw(scene.motionButtons), (std::vector<Shape*>{hidden.get()}));
    EXPECT_EQ(scene.others.size(), 1u);
    scene.Move(3);
    EXPECT_TRUE(scene.motionButtons.empty());
    // Exact equality is right here: with no button left nothing may write t, so not even a
    // rounding difference is allowed.
    const float t = onLine->t;
    scene.StepAnimations(dc, 0);
    EXPECT_EQ(onLine->t, t);
}

// The order of selection matters: the first segment becomes the axis, and the remaining segments,
// then the points, become targets. Other selected shapes, such as the button here, are left out.
TEST_F(CommandsTest, RotationTurnsLaterSegmentsAndPointsAboutTheFirst) {
    scene.Rotator(1);  // no segment selected
    EXPECT_TRUE(scene.rotationButtons.empty());

    CLinePtr axis = Segment(Point3D(0, 0, 0), Point3D(0, 0, 1));
    auto tip = Free(0, 1, 0);
    CLinePtr turned = Segment(Free(0, 0, 0), tip);
    auto point = Free(0, 2, 0);
    ButtonPtr other(new Button);
    scene.selectedLines = {axis, turned};
    scene.selectedPoints = {point};
    scene.selectedOthers = {other};
    scene.Rotator(1);
    ASSERT_EQ(scene.rotationButtons.size(), 1u);
    ASSERT_EQ(scene.rotationButtons.back()->rotaters.size(), 1u);
    RotaterPtr r = scene.rotationButtons.back()->rotaters.front();
    EXPECT_EQ(r->axis, axis);
    EXPECT_EQ(r->targets, (std::list<ShapePtr>{turned, point}));
    EXPECT_EQ(scene.rotationButtons.back()->visible, 0);

    SceneDC dc;
    scene.StepAnimations(dc, 0);
    EXPECT_NEAR(std::hypot(tip->GetPosition().x, tip->GetPosition().y), 1.0f, 1e-5f);
    // One step of 0.3 degrees at radius 1 shifts the tip sideways by sin(0.3 degrees), about
    // 0.0052, just over this bound.
    EXPECT_GT(std::fabs(tip->GetPosition().x), 0.005f);

    scene.selectedLines = {axis};
    scene.selectedPoints.clear();
    scene.selectedOthers.clear();
    // An axis alone is enough: the button is still made, with an animator that has no targets.
    scene.Rotator(4);
    ASSERT_EQ(scene.rotationButtons.size(), 2u);
    EXPECT_TRUE(scene.rotationButtons.back()->rotaters.front()->targets.empty());
    EXPECT_EQ(scene.rotationButtons.back()->visible, 1);
    EXPECT_EQ(Raw(scene.others), (std::vector<Shape*>{scene.rotationButtons.back().get()}));
    scene.Rotator(2);
    EXPECT_EQ(scene.rotationButtons.size(), 1u);
    scene.Rotator(3);
    EXPECT_TRUE(scene.rotationButtons.empty());
}

// Code 1 hides the selection and remembers it, 2 brings back the newest group and 3 every group.
// Code 4 hides nothing at once but adds a button to the scene that switches its shapes when
// clicked.
TEST_F(CommandsTest, HideCodesRoundTrip) {
    auto a = AddFree(0, 0), b = AddFree(1, 0), c = AddFree(2, 0);
    CLinePtr ab = AddSegment(a, b);
    auto visibility = [&] {
        return std::vector<int>{a->visible, b->visible, c->visible, ab->visible};
    };

    scene.Hide(1);  // nothing selected: nothing happens
    EXPECT_TRUE(scene.hideButtons.empty());

    scene.selectedPoints = {a};
    scene.selectedLines = {ab};
    scene.Hide(1);
    EXPECT_EQ(visibility(), (std::vector<int>{0, 1, 1, 0}));
    // The segment precedes the point because the lines are gathered before the points, whatever
    // order they were selected in.
    EXPECT_EQ(scene.hideButtons.back()->shapes, (std::list<ShapePtr>{ab, a}));
    EXPECT_FALSE(scene.AnySelected());
    EXPECT_TRUE(scene.others.empty());  // a hide button is never drawn

    scene.selectedPoints = {b};
    scene.Hide(1);
    EXPECT_EQ(visibility(), (std::vector<int>{0, 0, 1, 0}));
    scene.Hide(2);  // the newest only
    EXPECT_EQ(visibility(), (std::vector<int>{0, 1, 1, 0}));
    scene.selectedPoints = {c};
    scene.Hide(1);
    // Two groups are outstanding here, the first with a and ab and the latest with c, so this call
    // must undo both.
    scene.Hide(3);
    EXPECT_EQ(visibility(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(scene.hideButtons.empty());

    scene.selectedPoints = {a, c};
    scene.Hide(4);
    EXPECT_EQ(visibility(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_FALSE(scene.AnySelected());
    EXPECT_TRUE(scene.hideButtons.empty());
    ASSERT_EQ(scene.others.size(), 1u);
    const ButtonPtr button = boost::dynamic_pointer_cast<Button>(scene.others.front());
    ASSERT_TRUE(button);
    // One pixel in from the corner, since a click on the button's edge does not count as a hit.
    const Point3D inside = AtPixel(button->left + 1, button->top + 1);
    Click(inside.y, inside.z);
    // Visibility is kept for each shape on its own: ab stays visible although its end a is hidden,
    // because only a and c were handed to the button.
    EXPECT_EQ(visibility(), (std::vector<int>{0, 1, 0, 1}));
    Click(inside.y, inside.z);
    EXPECT_EQ(visibility(), (std::vector<int>{1, 1, 1, 1}));
}

// What is computed from a deleted object goes with it: the segment on a
// deleted end, and the point on that segment.
TEST_F(CommandsTest, DeleteTakesTheSegmentUsingItsEnd) {
    auto a = AddFree(0, 0), b = AddFree(1, 0);
    CLinePtr ab = AddSegment(a, b);
    auto onAb = OnLine(ab, 0.5f);
    scene.AddPoint(onAb);
    scene.ClearSelected();
    scene.selectedPoints = {a};
    // Filling the selection list does not set the shape's own flag, so both are set by hand to
    // match a real selection.
    a->SetSelected(true);
    // The count covers dependents as well: a, the segment ab and the point on ab make 3. The end b
    // survives, since the segment depends on it and not the other way round.
    EXPECT_EQ(scene.Delete(0), 3);
    EXPECT_EQ(Raw(scene.points), (std::vector<Shape*>{b.get()}));
    EXPECT_EQ(Raw(scene.lines), (std::vector<Shape*>{}));
    EXPECT_EQ(Raw(scene.allShapes), (std::vector<Shape*>{b.get()}));
    EXPECT_FALSE(scene.AnySelected());
    EXPECT_FALSE(a->selected);

    SceneDC dc;
    scene.DrawScene(dc, 0);
    EXPECT_EQ(dc.calls, (std::vector<std::string>{"circle 0 1 0 #0"}));  // only b is drawn
}

TEST_F(CommandsTest, SetColorColoursTheSelectionAndClearsIt) {
    auto a = AddFree(0, 0), b = AddFree(1, 0);
    CLinePtr ab = AddSegment(a, b);
    scene.selectedPoints = {a};
    scene.selectedLines = {ab};
    scene.SetColor(0x123456);
    EXPECT_EQ(a->colour, 0x123456);
    EXPECT_EQ(ab->colour, 0x123456);
    EXPECT_EQ(b->colour, 0);
    EXPECT_FALSE(scene.AnySelected());
}

// The argument does not choose the state: true hides visible axes, and false then shows them. The
// result is the new visibility, or 0 when there are no axes.
TEST_F(CommandsTest, AxesToggleFlipsAndBringsDeletedAxesBack) {
    EXPECT_EQ(scene.SetCorDTShow(true), 0);  // no axes yet: nothing to do
    EXPECT_TRUE(scene.others.empty());

    CCoordinatePtr axes(new CCoordinate);
    scene.SetAxes(axes);
    EXPECT_EQ(scene.SetCorDTShow(true), 0);
    EXPECT_EQ(axes->visible, 0);
    EXPECT_EQ(scene.SetCorDTShow(false), 1);
    EXPECT_EQ(axes->visible, 1);

    scene.selectedOthers = {axes};
    scene.Delete(0);
    EXPECT_TRUE(scene.others.empty() && scene.allShapes.empty());
    // The axes are hidden while out of the scene. The next toggle must put them back in both lists
    // and show them, which works only because the scene still holds them after the delete.
    axes->SetVisible(0);
    EXPECT_EQ(scene.SetCorDTShow(true), 1);
    EXPECT_EQ(axes->visible, 1);
    EXPECT_EQ(Raw(scene.others), (std::vector<Shape*>{axes.get()}));
    EXPECT_EQ(Raw(scene.allShapes), (std::vector<Shape*>{axes.get()}));
}

}  // namespace
