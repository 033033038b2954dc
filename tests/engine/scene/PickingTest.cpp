// Picking by click: deselect first, then points, segments, faces, solids and
// the others; clearing and selecting everything.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"

namespace {

using PickingTest = SceneTest;

// The default view has 100 pixels to a unit, so the click at 0.02 falls 2 pixels from the first
// point and 3 from the second, within reach of both. The second click at the same place must end
// in the deselect pass: if the scan went on to the point pass, it would return 1 as well but leave
// the other point selected. The current point outlives its deselection.
TEST_F(PickingTest, ClickOnSelectedObjectOnlyDeselectsIt) {
    auto selected = AddFree(0, 0);
    auto other = AddFree(0.05f, 0);  // also under the cursor, not selected
    EXPECT_EQ(Click(0.02f, 0), 1);   // picks the earlier point
    EXPECT_EQ(Raw(scene.selectedPoints), (std::vector<Shape*>{selected.get()}));
    EXPECT_EQ(scene.currentPoint, selected);
    EXPECT_EQ(Click(0.02f, 0), 1);  // the deselect pass wins over the other point
    EXPECT_TRUE(scene.selectedPoints.empty());
    EXPECT_FALSE(selected->selected);
    EXPECT_FALSE(other->selected);
    EXPECT_EQ(scene.currentPoint, selected);
}

// The middle point lies on the segment, so the first click is under both and shows the order of
// the passes. The click at 0.3 is 20 pixels from that point but 1 pixel from the segment, which is
// then picked with result 2.
TEST_F(PickingTest, PointsComeBeforeSegmentsAndEmptySpacePicksNothing) {
    auto a = AddFree(0, 0);
    auto b = AddFree(1, 0);
    auto mid = AddFree(0.5f, 0);
    CLinePtr line = AddSegment(a, b);
    EXPECT_EQ(Click(0.5f, 0), 1);
    EXPECT_EQ(Raw(scene.selectedPoints), (std::vector<Shape*>{mid.get()}));
    EXPECT_TRUE(scene.selectedLines.empty());

    EXPECT_EQ(Click(0.3f, 0.01f), 2);
    EXPECT_EQ(Raw(scene.selectedLines), (std::vector<Shape*>{line.get()}));

    // A click that hits nothing returns 0 and keeps the earlier selection, here one point and one
    // segment.
    EXPECT_EQ(Click(3, 3), 0);
    EXPECT_EQ(scene.selectedPoints.size() + scene.selectedLines.size(), 2u);
}

// With selection type 1 a click on a segment yields its nearby end rather than the segment. The
// end goes into selectedPoints and becomes the current point although scene.points does not hold
// it, so code that reads the selection cannot assume membership.
TEST_F(PickingTest, PointSelectionTypePicksSegmentEndWithoutMembershipTest) {
    auto a = Free(0, 0, 0);  // an end that is not itself a scene point
    auto b = Free(0, 1, 0);
    scene.AddLine(Segment(a, b));
    // Adding a shape can leave it selected, and a selected segment would be caught by the deselect
    // pass before the type is looked at.
    scene.ClearSelected();
    scene.SetSelType(1);
    EXPECT_EQ(Click(1.02f, 0), 1);
    EXPECT_EQ(Raw(scene.selectedPoints), (std::vector<Shape*>{b.get()}));
    EXPECT_EQ(scene.currentPoint, b);
    EXPECT_TRUE(b->selected);
    EXPECT_TRUE(scene.selectedLines.empty());
}

TEST_F(PickingTest, ButtonClickTogglesInsteadOfSelecting) {
    ButtonPtr button(new Button);
    button->Place(100, 100, 40, 20);
    scene.AddOther(button);
    // Pixel (120, 110) is the middle of the 40 by 20 button placed at (100, 100). AtPixel turns it
    // into view y = -1.795 and z = 1.895.
    const Point3D inside = AtPixel(120, 110);
    // A toggled button still gives 0, the same result as a click on empty space, so the result
    // alone does not tell whether a button reacted.
    EXPECT_EQ(Click(inside.y, inside.z), 0);
    EXPECT_EQ(button->on, 0);
    EXPECT_FALSE(scene.AnySelected());
    EXPECT_FALSE(button->selected);

    // A point under the cursor is picked first and the button stays as it is.
    auto p = AddFree(inside.y, inside.z);
    // Had this click reached the button too, its state would have changed from 0 again.
    EXPECT_EQ(Click(inside.y, inside.z), 1);
    EXPECT_EQ(button->on, 0);
    EXPECT_EQ(Raw(scene.selectedPoints), (std::vector<Shape*>{p.get()}));
}

// The result and the selection are checked apart because they can differ: for type 2 the edge is
// selected, yet OnClick returns 0 as the scan runs on to its end. The click at (0.5, 0.005) is
// half a pixel from the edge along z = 0 and inside the triangle, so the same place can mean edge
// or face.
TEST_F(PickingTest, FacePartsFollowTheSelectionType) {
    struct Case {
        int type;
        float y, z;
        int result;
        std::size_t points, lines, faces;
    } cases[] = {
        {1, 0.02f, 0.0f, 1, 1, 0, 0},   // the vertex under the cursor
        {2, 0.5f, 0.005f, 0, 0, 1, 0},  // the edge joins the selection, the scan goes on
        {3, 0.5f, 0.005f, 3, 0, 0, 1},  // the face itself
        {4, 0.5f, 0.005f, 0, 0, 0, 0},  // no rule for a whole face
    };
    for (const Case& c : cases) {
        // A new container for each case hides the fixture's scene and keeps one case's selection
        // from triggering the deselect pass in the next.
        Container scene;
        FacePtr face(new Face);
        for (auto v : {Free(0, 0, 0), Free(0, 1, 0), Free(0, 0, 1)}) face->AddVertex(v);
        face->Build();
        // Put straight into the list, the face skips the adding commands and starts unselected.
        scene.faces.push_back(face);
        scene.SetSelType(c.type);
        Point3D p(0, c.y, c.z);
        EXPECT_EQ(scene.OnClick(p), c.result) << "type " << c.type;
        EXPECT_EQ(scene.selectedPoints.size(), c.points) << "type " << c.type;
        EXPECT_EQ(scene.selectedLines.size(), c.lines) << "type " << c.type;
        EXPECT_EQ(scene.selectedFaces.size(), c.faces) << "type " << c.type;
        if (c.type == 2) {
            // The edge is now selected, so the next click deselects it.
            EXPECT_EQ(scene.OnClick(p), 1);
            EXPECT_TRUE(scene.selectedLines.empty());
        }
    }
}

// On screen the click lies inside both the face in the plane x = 0 and the slanted one, yet type 3
// must select a single face. As with an edge of a face, selecting a part returns 0, while the
// whole solid returns its type, 4.
TEST_F(PickingTest, WholeSolidInSolidTypeItsFaceInFaceType) {
    for (int type : {3, 4}) {
        Container scene;
        PolyhedronPtr solid(new Polyhedron);
        for (auto v : {Free(0, 0, 0), Free(0, 1, 0), Free(0, 0, 1), Free(1, 0, 0)})
            solid->AddVertex(v);
        solid->Build();
        scene.polyhedra.push_back(solid);
        scene.SetSelType(type);
        Point3D p(0, 0.5f, 0.005f);
        const int result = scene.OnClick(p);
        if (type == 4) {
            EXPECT_EQ(result, 4);
            EXPECT_EQ(Raw(scene.selectedPolyhedra), (std::vector<Shape*>{solid.get()}));
        } else {
            EXPECT_EQ(result, 0);
            ASSERT_EQ(scene.selectedFaces.size(), 1u);
            EXPECT_TRUE(scene.selectedFaces.front()->selected);
            EXPECT_TRUE(scene.selectedPolyhedra.empty());
        }
    }
}

TEST_F(PickingTest, HiddenPointCannotBePicked) {
    auto p = AddFree(0, 0);
    p->SetVisible(0);
    EXPECT_EQ(Click(0, 0), 0);
    EXPECT_FALSE(scene.AnySelected());
}

TEST_F(PickingTest, SelectAllThenClearKeepsCurrentPoint) {
    scene.SelectAll();  // empty scene: nothing, no current point
    EXPECT_FALSE(scene.AnySelected());
    EXPECT_FALSE(scene.currentPoint);

    auto a = AddFree(0, 0);
    auto b = AddFree(1, 0);
    // SelectAll takes hidden points too, unlike a click, and as the last point in the list this
    // one also becomes the current point.
    b->SetVisible(0);
    CLinePtr line = AddSegment(a, b);
    ButtonPtr button(new Button);
    scene.AddOther(button);
    // Unselect does not touch the current point, so it is emptied here to prove that SelectAll
    // sets it.
    scene.currentPoint.reset();
    scene.SelectAll();
    EXPECT_EQ(Raw(scene.selectedPoints), (std::vector<Shape*>{a.get(), b.get()}));
    EXPECT_EQ(Raw(scene.selectedLines), (std::vector<Shape*>{line.get()}));
    EXPECT_EQ(Raw(scene.selectedOthers), (std::vector<Shape*>{button.get()}));
    EXPECT_TRUE(a->selected && b->selected && line->selected && button->selected);
    EXPECT_EQ(scene.currentPoint, b);

    scene.ClearSelected();
    EXPECT_FALSE(scene.AnySelected());
    EXPECT_FALSE(a->selected || b->selected || line->selected || button->selected);
    EXPECT_EQ(scene.currentPoint, b);
}

}  // namespace
