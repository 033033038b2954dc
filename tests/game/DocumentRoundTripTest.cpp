// Scene documents written and read back through the facade and the stream
// functions: the whole scene returns with its sharing, selection, buttons,
// labels and view, and draws the same picture.
#include <gtest/gtest.h>

#include <boost/pointer_cast.hpp>
#include "DocumentTestSupport.h"
#include "GameFixture.h"
#include "scene/ButtonLayout.h"
#include "view/CoordinateRegistry.h"

namespace {

class DocumentRoundTripTest : public GameFixture {
protected:
    // Every point kind, segments, a face, a solid, a labelled point with
    // Chinese text, a running motion with its button, a hidden object and a
    // selection.
    static void BuildRichScene() {
        GameApi& g = GetGame();
        BuildCornerTetrahedron("甲", "B");
        g.ClearSelected();
        g.CreatePN(3, 3, 0, "");
        g.CreatePN(5, 3, 0, "");
        g.CreatePN(3, 5, 0, "");
        g.ConstructFace();
        g.ClearSelected();
        g.CreatePN(-2, -2, 1, "");
        g.CreatePN(-2, 2, 1, "");
        g.ConstructLine();
        g.ConstructPoint(2);  // on the segment
        g.Move(4);            // its motion, with a button
        g.ClearSelected();
        g.CreatePN(-3, 0, 0, "");
        g.CreatePN(-3, 1, 1, "");
        g.ConstructLine();
        g.ClearSelected();
        Container& s = Scene();
        // Dependent points of every other kind, built on the scene's objects.
        s.selectedLines = {s.lines.front(), s.lines.back()};
        g.ConstructPoint(7);  // segment meets segment
        g.ClearSelected();
        s.selectedPoints = {s.points.front()};
        s.selectedLines = {s.lines.front(), s.lines.back()};
        g.ConstructPoint(3);  // point plus vectors
        g.ConstructPoint(4);  // point plus a cross product
        g.ClearSelected();
        s.selectedPoints = {s.points.front(), *std::next(s.points.begin())};
        g.ConstructPoint(5);  // centroid
        g.ClearSelected();
        s.selectedLines = {s.lines.back()};
        s.selectedFaces = {s.faces.front()};
        g.ConstructPoint(6);  // segment meets face
        g.ClearSelected();
        s.selectedLines = {s.lines.back()};
        g.Hide(1);
        s.selectedPoints = {s.points.front()};
        s.selectedPoints.front()->SetSelected(true);
        g.SetColor(0x0000ff);
        s.selectedFaces = {s.faces.front()};
        s.faces.front()->SetSelected(true);
    }
};

TEST_F(DocumentRoundTripTest, ARichSceneReadsBackAsItWasWritten) {
    BuildRichScene();
    // The frame advances the running motion, so the picture to compare is
    // the one of the scene as written.
    const std::string first = SavedScene();
    GetGame().Go();
    std::vector<int> pixelsBefore;
    for (int y = 0; y < Height; y += 3)
        for (int x = 0; x < Width; x += 3) pixelsBefore.push_back(FramePixel(x, y));

    State state{};
    ASSERT_TRUE(LoadSceneText(first, state));
    // Writing again gives the same bytes: every member came back.
    EXPECT_EQ(SavedScene(), first);
    EXPECT_EQ(first.rfind("22 serialization::archive 3 ", 0), 0u);

    Container& s = Scene();
    EXPECT_EQ(TheGame().axes, s.coordinateFrame);
    // A point that ends two segments or belongs to a solid is one object.
    const auto solid = s.polyhedra.front();
    const PointPtr corner = solid->vertices.front();
    EXPECT_EQ(corner, s.points.front());
    int edgesAtCorner = 0;
    for (const CLinePtr& edge : solid->edges)
        edgesAtCorner += (edge->a == corner) + (edge->b == corner);
    EXPECT_EQ(edgesAtCorner, 3);
    // Each free point's record is its registry entry.
    const auto free = boost::dynamic_pointer_cast<PointNormal>(corner);
    ASSERT_TRUE(free);
    bool registered = false;
    for (const CoordinateRecord& record : CoordinateRegistry())
        registered = registered || record == free->coordinates;
    EXPECT_TRUE(registered);
    // Labels in Chinese come back as UTF-8.
    ASSERT_TRUE(corner->label);
    EXPECT_EQ(corner->label->text, "甲");
    EXPECT_EQ(corner->label->anchor, corner);

    GetGame().Go();
    std::vector<int> pixelsAfter;
    for (int y = 0; y < Height; y += 3)
        for (int x = 0; x < Width; x += 3) pixelsAfter.push_back(FramePixel(x, y));
    EXPECT_EQ(pixelsAfter, pixelsBefore);
}

}  // namespace
