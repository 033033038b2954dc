// The object tree: records built from the scene, the walk protocol and
// selection by position.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"

namespace {

using TreeEnumerationTest = SceneTest;

// One expected or actual line of the tree. The shape is compared by address, so two points with
// equal coordinates still count as different records.
struct Record {
    int level;
    std::string tag;
    Shape* shape;
    bool operator==(const Record& o) const {
        return level == o.level && tag == o.tag && shape == o.shape;
    }
};

// Lets a failed comparison print the records in readable form instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Record& r) {
    return out << "{" << r.level << " " << r.tag << " " << r.shape << "}";
}

// Runs the protocol as a caller does: 0 starts the walk, 1 asks for the following record, and a
// zero return ends it. The final argument 1 has the list rebuilt from the scene at the start.
// GetNextNode does not hand out the shape, so it is read from the list at the number of records
// collected so far, which is the position just visited.
std::vector<Record> Walk(Container& scene) {
    std::vector<Record> out;
    int level = -1, selected = -1;
    std::string tag, name;
    for (int next = 0; scene.GetNextNode(level, tag, name, selected, next, 1); next = 1) {
        EXPECT_EQ(name, "A");
        out.push_back({level, tag, TreeList()[out.size()].shape.get()});
    }
    return out;
}

TEST_F(TreeEnumerationTest, EmptyListEndsAtOnceAndLeavesOutputs) {
    TreeList().clear();
    TreeCursor() = 0;
    int level = 7, selected = 7;
    std::string tag = "t", name = "n";
    // Neither continuing on an empty list nor restarting with a rebuild from an empty scene yields
    // a record, and level, tag and name keep what the caller put there.
    EXPECT_EQ(scene.GetNextNode(level, tag, name, selected, 1, 0), 0);
    EXPECT_EQ(scene.GetNextNode(level, tag, name, selected, 0, 1), 0);
    EXPECT_EQ(level, 7);
    EXPECT_EQ(tag, "t");
    EXPECT_EQ(name, "n");
}

// The records are grouped by kind, not by order of adding: the segment comes first although its
// points were added before it, and the axes come last.
TEST_F(TreeEnumerationTest, TwoPointsTheirSegmentAndTheAxes) {
    CCoordinatePtr axes(new CCoordinate);
    scene.SetAxes(axes);
    auto a = AddFree(0, 0), b = AddFree(1, 0);
    CLinePtr ab = AddSegment(a, b);
    EXPECT_EQ(Walk(scene), (std::vector<Record>{{1, "Line", ab.get()},
                                                {1, "Point", a.get()},
                                                {1, "Point", b.get()},
                                                {1, "Other", axes.get()}}));

    // Refreshing by position: k = 0 restarts without rebuilding.
    b->SetSelected(true);
    int level, selected;
    std::string tag, name;
    // The steps 0, 1 and 2 reach the segment, point a and point b. Point b was selected after the
    // list was built, so the 1 reported for it shows that the flag is current even without a
    // rebuild.
    for (int k = 0; k < 3; ++k) scene.GetNextNode(level, tag, name, selected, k, 0);
    EXPECT_EQ(tag, "Point");
    EXPECT_EQ(selected, 1);

    // A deleted object stays listed until the next rebuild.
    scene.selectedLines = {ab};
    // Delete goes by the selection lists: point b has its flag set but is in none of them, so it
    // survives. The rebuilt tree then holds a, b and the axes.
    scene.Delete(0);
    EXPECT_EQ(scene.GetNextNode(level, tag, name, selected, 0, 0), 1);
    EXPECT_EQ(tag, "Line");
    EXPECT_EQ(Walk(scene).size(), 3u);
}

TEST_F(TreeEnumerationTest, TetrahedronListsItsPartsBelowIt) {
    std::vector<PointPtr> corners = {Free(0, 0, 0), Free(0, 1, 0), Free(0, 0, 1), Free(1, 0, 0)};
    // AddPoint leaves the corners selected, which CreatePolyhedron needs because it builds from
    // the selection. AddFree would unselect them.
    for (const PointPtr& p : corners) scene.AddPoint(p);
    scene.CreatePolyhedron();
    ASSERT_EQ(scene.polyhedra.size(), 1u);
    const Polyhedron& solid = *scene.polyhedra.front();
    // The solid's record comes first, then its faces, edges and vertices one level down in the
    // order of its own lists. The corners follow at level 1 because they are scene points in their
    // own right.
    std::vector<Record> expected = {{1, "PHD", scene.polyhedra.front().get()}};
    for (const auto& f : solid.faces) expected.push_back({2, "Plant", f.get()});
    for (const auto& e : solid.edges) expected.push_back({2, "Line", e.get()});
    for (const auto& v : solid.vertices) expected.push_back({2, "Point", v.get()});
    for (const auto& p : corners) expected.push_back({1, "Point", p.get()});
    EXPECT_EQ(solid.faces.size(), 4u);
    EXPECT_EQ(solid.edges.size(), 6u);
    EXPECT_EQ(Walk(scene), expected);
}

// Position 1 is point a. Selecting it twice gives two entries in selectedPoints, and one
// deselection must remove both, or the list would disagree with the cleared flag. The current
// point stays out of it, unlike with a click.
TEST_F(TreeEnumerationTest, SelectByPositionAppendsWithoutTestAndRemovesEveryEntry) {
    auto a = AddFree(0, 0);
    AddSegment(a, AddFree(1, 0));
    const PointPtr current = scene.currentPoint;
    scene.BuildTreeList();  // {Line}, {Point a}, {Point b}
    EXPECT_EQ(scene.SetSelect("Point", "A", 1, 1), 0);
    scene.SetSelect("Point", "A", 1, 1);
    EXPECT_EQ(Raw(scene.selectedPoints), (std::vector<Shape*>{a.get(), a.get()}));
    EXPECT_TRUE(a->selected);
    scene.SetSelect("Point", "A", 0, 1);
    EXPECT_TRUE(scene.selectedPoints.empty());
    EXPECT_FALSE(a->selected);
    EXPECT_EQ(scene.currentPoint, current);
}

TEST_F(TreeEnumerationTest, WrongTagOrPositionChangesOnlyWhatItCan) {
    auto a = AddFree(0, 0);
    CLinePtr line = AddSegment(a, AddFree(1, 0));
    scene.BuildTreeList();
    // "PHD" for a segment's record: the flag changes, no list does.
    scene.SetSelect("PHD", "A", 1, 0);
    EXPECT_TRUE(line->selected);
    EXPECT_FALSE(scene.AnySelected());
    scene.SetSelect("Other", "A", 1, 0);  // "Other" takes any object
    EXPECT_EQ(Raw(scene.selectedOthers), (std::vector<Shape*>{line.get()}));
    // Outside the list: nothing changes.
    EXPECT_EQ(scene.SetSelect("Line", "A", 1, 3), 0);
    EXPECT_EQ(scene.SetSelect("Line", "A", 1, -1), 0);
    EXPECT_TRUE(scene.selectedLines.empty());
}

}  // namespace
