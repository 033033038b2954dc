// Deleting an object takes everything built on it, however many steps away,
// in one step of the undo history: for each kind of object a deletion can
// start from, what was built on it goes, what it was built on stays, one undo
// brings back the same picture, and both scenes save and read back.
#include <gtest/gtest.h>

#include <boost/pointer_cast.hpp>
#include <functional>
#include <set>
#include <vector>

#include "DocumentTestSupport.h"
#include "GameFixture.h"
#include "net/SolidNet.h"
#include "section/CutPiece.h"

namespace {

// Fixture for tests that build shapes through the facade, delete one and compare the scene's lists
// before and after. Members() supplies the list contents as bare addresses, and `path` is the file
// the save and read-back checks use.
class DeleteCascadeTest : public GameFixture {
protected:
    // Runs after a failed test too, so shapes built here do not stay in the scene.
    void TearDown() override { GetGame().NewScene(); }

    // Every member of the scene's lists, list by list in list order.
    static std::vector<Shape*> Members() {
        const Container& s = Scene();
        std::vector<Shape*> members;
        const auto add = [&](const auto& list) {
            for (const auto& shape : list) members.push_back(shape.get());
        };
        add(s.points);
        add(s.lines);
        add(s.faces);
        add(s.polyhedra);
        add(s.rounds);
        add(s.others);
        // A shape may stand both in the list of its kind and in allShapes, so the result can hold
        // one address twice. Callers that count objects put it through a set first; callers that
        // compare keep the duplicates and the order.
        add(s.allShapes);
        return members;
    }

    // Must stay declared above `path`: members are initialised in declaration order, and `path` is
    // made from this folder.
    TemporaryFolder folder;
    const std::string path = folder.File("scene.qrx");
};

Container& Scene() { return TheGame().scene; }

// Relies on the new point going to the end of scene.points, as the other helpers here rely on for
// their own lists.
PointPtr Free(float x, float y, float z) {
    GetGame().CreatePN(x, y, z, "");
    return Scene().points.back();
}

// Only `shapes` selected, each in the list of its kind.
void Select(const std::vector<ShapePtr>& shapes) {
    GetGame().ClearSelected();
    Container& s = Scene();
    for (const ShapePtr& shape : shapes) {
        // The flag on the shape and its entry in a selection list are set together; a command may
        // read either.
        shape->SetSelected(true);
        if (auto p = boost::dynamic_pointer_cast<Point>(shape)) s.selectedPoints.push_back(p);
        else if (auto l = boost::dynamic_pointer_cast<CLine>(shape)) s.selectedLines.push_back(l);
        else if (auto f = boost::dynamic_pointer_cast<Face>(shape)) s.selectedFaces.push_back(f);
        else if (auto h = boost::dynamic_pointer_cast<Polyhedron>(shape)) s.selectedPolyhedra.push_back(h);
        else if (auto r = boost::dynamic_pointer_cast<RoundSolid>(shape)) s.selectedRounds.push_back(r);
        else s.selectedOthers.push_back(shape);
    }
}

// Replaces the current selection with the two ends, so a caller must select again before its next
// command. The result is simply the last line in the scene, which is the new one only if the
// command made one.
CLinePtr SegmentOf(const PointPtr& a, const PointPtr& b) {
    Select({a, b});
    GetGame().ConstructLine();
    return Scene().lines.back();
}

PointPtr PointOn(const CLinePtr& line) {
    Select({line});
    GetGame().ConstructPoint(2);
    return Scene().points.back();
}

// A cube of edge 2 with a corner at the origin.
PolyhedronPtr Cube(const std::vector<PointPtr>& corners) {
    // The braces pick the vector's range constructor, since an iterator does not convert to
    // ShapePtr; each PointPtr is converted while copying.
    Select({corners.begin(), corners.end()});
    GetGame().CreatePolyhedron();
    return Scene().polyhedra.back();
}

// x varies fastest, then y, then z: index 0 is (0, 0, 0), index 1 is (2, 0, 0), index 5 is (2, 0,
// 2). The meeting-point step depends on index 0 being a corner of the cube.
std::vector<PointPtr> CubeCorners() {
    std::vector<PointPtr> corners;
    for (float z : {0.0f, 2.0f})
        for (float y : {0.0f, 2.0f})
            for (float x : {0.0f, 2.0f}) corners.push_back(Free(x, y, z));
    return corners;
}

SolidNetPtr NetOf(const PolyhedronPtr& solid) {
    Select({solid});
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
    // return one.
    EXPECT_EQ(GetGame().ConstructNet(), 1);
    GetGame().SetNetOpening(0.7f);
    return boost::dynamic_pointer_cast<SolidNet>(Scene().others.back());
}

// Each case builds what the deleted object is built on, then the object
// itself, returning it with whatever its command made that is computed from
// it, then what is built on it.
struct Case {
    const char* parent;
    std::function<void()> base;
    std::function<std::vector<ShapePtr>()> parentAndItsOwn;
    std::function<void()> builtOn;
};

// Each case runs base, parentAndItsOwn and builtOn in that order, noting the members between the
// steps. That gives the list that must be left after the deletion and the number of objects that
// must go, without writing either out by hand.
TEST_F(DeleteCascadeTest, EverythingBuiltOnTheDeletedObjectGoesAndOneUndoBringsItBack) {
    // Captured by reference and shared by all cases. NewScene does not reset them, so each case
    // has to fill the ones it uses before reading them.
    std::vector<PointPtr> corners, plane;
    PointPtr p, q;
    PolyhedronPtr cube;
    CLinePtr line;
    const auto cubeWithPlanePoints = [&] {
        corners = CubeCorners();
        // These three points lie on the plane x + y + z = 3, which passes through the cube's
        // centre (1, 1, 1). The segment from p to q runs through that centre too, and crosses the
        // cube's bottom and top at z = 0 and z = 2.
        plane = {Free(2, 1, 0), Free(0, 2, 1), Free(1, 0, 2)};
        p = Free(1, 1, -1);
        q = Free(1, 1, 3);
        line = SegmentOf(p, q);
    };
    // A failed ASSERT in a lambda leaves only that lambda; the calling step carries on.
    const auto sectionOfCube = [&] {
        Select({cube, plane[0], plane[1], plane[2]});
        ASSERT_EQ(GetGame().ConstructSection(), 1);
    };
    // A point where the segment meets `face`, and a segment on from it.
    const auto meetingPoint = [&](const FacePtr& face) {
        Select({line, face});
        GetGame().ConstructPoint(6);
        SegmentOf(Scene().points.back(), corners[0]);
    };
    const Case cases[] = {
        {"free point",
         [&] { corners = {Free(1, 0, 0), Free(0, 1, 0), Free(0, 0, 1)}; },
         [&] {
             GetGame().CreatePN(0, 0, 0, "A");
             return std::vector<ShapePtr>{Scene().points.back()};
         },
         [&] {
             // Taken first, because PointOn below adds a point and changes what back() gives.
             const PointPtr a = Scene().points.back();
             const CLinePtr ab = SegmentOf(a, corners[0]);
             SegmentOf(PointOn(ab), corners[1]);
             Select({a, corners[0], corners[1]});
             GetGame().ConstructFace();
             Select({a, corners[0], corners[1], corners[2]});
             GetGame().CreatePolyhedron();
             Select({a, corners[2]});
             GetGame().ConstructPoint(5);
         }},
        {"segment",
         [&] {
             // The two segments are the diagonals of a square and cross at (1, 1, 0).
             corners = {Free(0, 0, 0), Free(2, 2, 0), Free(0, 2, 0), Free(2, 0, 0)};
             line = SegmentOf(corners[2], corners[3]);
         },
         [&] { return std::vector<ShapePtr>{SegmentOf(corners[0], corners[1])}; },
         [&] {
             const CLinePtr ab = Scene().lines.back();
             SegmentOf(PointOn(ab), corners[2]);
             Select({ab, line});
             GetGame().ConstructPoint(7);
             Select({corners[2], ab});
             GetGame().ConstructPoint(3);
         }},
        {"face",
         [&] {
             corners = {Free(0, 0, 0), Free(2, 0, 0), Free(0, 2, 0)};
             // Meets the plane of the triangle at (0.5, 0.5, 0), inside it because 0.5 + 0.5 is
             // less than 2.
             line = SegmentOf(Free(0.5f, 0.5f, -1), Free(0.5f, 0.5f, 1));
         },
         [&] {
             Select({corners[0], corners[1], corners[2]});
             GetGame().ConstructFace();
             return std::vector<ShapePtr>{Scene().faces.back()};
         },
         [&] { meetingPoint(Scene().faces.back()); }},
        {"polyhedron", cubeWithPlanePoints,
         [&] {
             cube = Cube(corners);
             return std::vector<ShapePtr>{cube};
         },
         [&] {
             NetOf(cube);
             // Takes the face from the cube itself: the net has just been made, and its flaps are
             // in the scene's list of faces.
             meetingPoint(cube->faces.front());
             sectionOfCube();
             Select({cube});
             ASSERT_EQ(GetGame().ConstructRound(5), 1);
             Select({Scene().rounds.back()});
             GetGame().ConstructPoint(8);
             Select({cube, plane[0], plane[1], plane[2]});
             ASSERT_EQ(GetGame().CutSolid(), 1);
         }},
        {"round solid",
         [&] {
             corners = {Free(0, 0, 0), Free(0, 0, 2), Free(1, 0, 0)};
             // A tilted plane: at x = y = 0 its height is 1.125, between the first two corners at
             // z = 0 and z = 2.
             plane = {Free(-2, -2, 1), Free(2, -2, 1.5f), Free(0, 2, 1)};
         },
         [&] {
             Select({corners[0], corners[1], corners[2]});
             EXPECT_EQ(GetGame().ConstructRound(1), 1);
             return std::vector<ShapePtr>{Scene().rounds.back()};
         },
         [&] {
             const RoundSolidPtr cylinder = Scene().rounds.back();
             Select({cylinder});
             GetGame().ConstructPoint(8);
             Select({cylinder, plane[0], plane[1], plane[2]});
             ASSERT_EQ(GetGame().ConstructSection(), 1);
             Select({cylinder});
             ASSERT_EQ(GetGame().ConstructNet(), 1);
         }},
        {"section",
         [&] {
             cubeWithPlanePoints();
             cube = Cube(corners);
         },
         [&] {
             sectionOfCube();
             return std::vector<ShapePtr>{Scene().faces.back()};
         },
         [&] { meetingPoint(Scene().faces.back()); }},
        {"net",
         [&] {
             corners = CubeCorners();
             cube = Cube(corners);
         },
         [&] {
             // Faces past this count were added by the net command. They are returned with the net
             // so that they are not taken for objects that stay; the net comes first because the
             // test deletes the front one.
             const std::size_t faces = Scene().faces.size();
             std::vector<ShapePtr> made{NetOf(cube)};
             made.insert(made.end(), std::next(Scene().faces.begin(), faces), Scene().faces.end());
             return made;
         },
         [&] {
             // A segment across a flap, between two of its corners.
             const FacePtr flap = Scene().faces.back();
             SegmentOf(flap->vertices.front(), *std::next(flap->vertices.begin(), 2));
             PointOn(Scene().lines.back());
         }},
        {"cut piece",
         [&] {
             cubeWithPlanePoints();
             cube = Cube(corners);
             Select({cube, plane[0], plane[1], plane[2]});
             ASSERT_EQ(GetGame().CutSolid(), 1);
             // The plane z = 0.5 crosses the cube on both sides of the cut x + y + z = 3: (0, 0,
             // 0.5) sums to 0.5 and (2, 2, 0.5) to 4.5. So it meets the piece whichever side that
             // is.
             plane = {Free(-1, -1, 0.5f), Free(3, -1, 0.5f), Free(1, 3, 0.5f)};
         },
         [&] { return std::vector<ShapePtr>{Scene().polyhedra.back()}; },
         [&] {
             const PolyhedronPtr piece = Scene().polyhedra.back();
             NetOf(piece);
             Select({piece, plane[0], plane[1], plane[2]});
             ASSERT_EQ(GetGame().ConstructSection(), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent);
        GetGame().NewScene();
        c.base();
        const std::vector<ShapePtr> going = c.parentAndItsOwn();
        std::vector<Shape*> staying;
        for (Shape* member : Members())
            if (std::none_of(going.begin(), going.end(),
                             [&](const ShapePtr& g) { return g.get() == member; }))
                staying.push_back(member);
        const std::size_t before = std::set<Shape*>(staying.begin(), staying.end()).size();
        c.builtOn();
        const std::vector<Shape*> all = Members();
        // Distinct objects that are not staying, the parent included: with 5 staying and 10 in
        // all, Delete must return 5.
        const std::size_t built = std::set<Shape*>(all.begin(), all.end()).size() - before;
        // Picture and snapshot are both taken with nothing selected, so selection cannot make the
        // later pictures differ.
        GetGame().ClearSelected();
        GetGame().Go();
        const std::vector<int> picture = SampledFrame();
        std::string undo;
        ASSERT_EQ(GetGame().SaveSnapshot(undo), 1);

        // Only the parent is selected; whatever else goes must be found by the deletion itself.
        Select({going.front()});
        EXPECT_EQ(GetGame().Delete(0), static_cast<int>(built));
        // Compares addresses in list order, so the survivors must be the same objects in the same
        // places, not merely as many.
        EXPECT_EQ(Members(), staying);
        ASSERT_NO_FATAL_FAILURE(ExpectReadsBack(path));

        State state{};
        ASSERT_EQ(GetGame().LoadSnapshot(undo, state), 1);
        // Only the number is compared: the addresses in `all` may belong to shapes the deletion
        // has already freed.
        EXPECT_EQ(Members().size(), all.size());
        EXPECT_EQ(SampledFrame(), picture);
        ASSERT_NO_FATAL_FAILURE(ExpectReadsBack(path));
    }
}

// A motion keeps the point it moves when the segment under the point is
// deleted; the scene saves and reads back with the motion.
TEST_F(DeleteCascadeTest, AMotionKeepsWhatItMoves) {
    const CLinePtr line = SegmentOf(Free(0, 0, 0), Free(1, 0, 0));
    const PointPtr moving = PointOn(line);
    // No Select comes between, so this works on the selection PointOn leaves; the pointOnLine
    // check below confirms which point was taken.
    GetGame().Move(4);
    Select({line});
    // The segment and the point on it; the two free ends stay.
    EXPECT_EQ(GetGame().Delete(0), 2);
    ASSERT_EQ(Scene().motionButtons.size(), 1u);
    EXPECT_EQ(Scene().motionButtons.back()->moves.front()->pointOnLine, moving);
    // The point has left the scene's lists but still holds its segment, so the motion can go on
    // placing it in the frame drawn next.
    EXPECT_EQ(boost::dynamic_pointer_cast<PointOL>(moving)->line, line);
    GetGame().Go();
    ASSERT_NO_FATAL_FAILURE(ExpectReadsBack(path));
}

// A part picked on a solid is no member of the scene: deleting it leaves the
// solid and what is built on that part, as it leaves the part itself.
TEST_F(DeleteCascadeTest, APartPickedOnASolidTakesNothing) {
    const PolyhedronPtr cube = Cube(CubeCorners());
    const CLinePtr edge = cube->edges.front();
    // Built before the members are noted, so the comparison below also proves that this point
    // survives.
    PointOn(edge);
    const std::vector<Shape*> members = Members();
    Select({edge});
    EXPECT_EQ(GetGame().Delete(0), 0);
    EXPECT_EQ(Members(), members);
}

}  // namespace
