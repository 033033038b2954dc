// Round solids through the facade: the six constructions and every selection
// that does not fit, the point on a circle and its motion, the tree, the
// commands that act on the selection, measures, and documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "DocumentTestSupport.h"
#include "GameFixture.h"

namespace {

// Drives the game through its facade and checks the results both in the scene's own lists and in
// what the facade reports. Tests create free points, whose order in the selection decides their
// roles, call ConstructRound, and then read measurements, message keys or saved bytes. Game and
// scene are shared global state, so the table-driven tests reset the scene before each row.
// Selections are often replaced by hand between steps, because a construction leaves its own
// result selected and the next command or measurement acts on whatever is selected.
constexpr double pi = 3.14159265358979323846;

class RoundSolidTest : public GameFixture {
protected:
    // The bytes serve as a fingerprint: equal snapshots before and after a command show that it
    // changed nothing saved. The check is an EXPECT because a gtest ASSERT cannot be used in a
    // function that returns a value.
    static std::string Snapshot() {
        std::string bytes;
        EXPECT_EQ(GetGame().SaveSnapshot(bytes), 1);
        return bytes;
    }

    // Free points at the world positions, selected in this order.
    static void Points(std::initializer_list<std::array<float, 3>> at) {
        for (const auto& p : at) GetGame().CreatePN(p[0], p[1], p[2], "");
    }

    // A regular tetrahedron of edge 2 * sqrt(2), selected as a solid only.
    static void Tetrahedron() {
        // Alternate corners of a cube of side 2 about the origin: two of them differ by 2 in
        // exactly two coordinates, which gives the edge sqrt(4 + 4).
        Points({{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}});
        GetGame().CreatePolyhedron();
        // Only the point list is emptied. ClearSelected would drop the polyhedron too, and the
        // constructions that follow need it selected.
        Scene().selectedPoints.clear();
    }

    // Returns the first defined row of that quantity, so the caller must first narrow the
    // selection to the one solid it means. A missing row records a failure and yields 0 instead of
    // stopping the test.
    static double Measure(const char* quantity) {
        std::vector<Measurement> rows;
        GetGame().GetMeasurements(rows);
        for (const Measurement& m : rows)
            if (m.quantity == quantity && m.defined) return m.value;
        ADD_FAILURE() << "no " << quantity;
        return 0.0;
    }
};

TEST_F(RoundSolidTest, EachKindIsMadeFromItsSelection) {
    // Axis points come first, then radius points, whose distance from the axis is what counts: (1,
    // 0, 5) gives the cylinder radius 1 and volume pi * 1 * 2. The cone's slant is sqrt(9 + 16) =
    // 5. The frustum has radii 2 and 1 and height 3, so pi * 3 / 3 * (4 + 2 + 1) = 7 pi. The last
    // sphere is centred on (1, 1, 1).
    const struct {
        int kind;
        std::vector<std::array<float, 3>> points;
        const char* quantity;
        double value;
    } cases[] = {
        {RoundCylinder, {{0, 0, 0}, {0, 0, 2}, {1, 0, 5}}, "体积", 2 * pi},
        {RoundCone, {{0, 0, 0}, {0, 0, 4}, {3, 0, 0}}, "母线长", 5.0},
        {RoundFrustum, {{0, 0, 0}, {0, 0, 3}, {2, 0, 0}, {0, 1, 3}}, "体积", 7 * pi},
        {RoundSphere, {{1, 1, 1}, {1, 1, 3}}, "表面积", 16 * pi},
        {RoundCircumsphere, {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}}, "半径", std::sqrt(3.0)},
    };
    for (const auto& c : cases) {
        ResetScene();
        for (const auto& p : c.points) GetGame().CreatePN(p[0], p[1], p[2], "");
        ASSERT_EQ(GetGame().ConstructRound(c.kind), 1) << c.kind;
        ASSERT_EQ(Scene().rounds.size(), 1u);
        EXPECT_EQ(Scene().selectedRounds.size(), 1u) << "the new solid is selected";
        // Selecting the solid alone keeps other selected shapes from adding rows that Measure
        // might return first.
        Scene().ClearSelected();
        Scene().selectedRounds = Scene().rounds;
        // The tolerance is relative, so large and small expected values are held to the same
        // precision.
        EXPECT_NEAR(Measure(c.quantity), c.value, 1e-5 * c.value) << c.kind;
        EXPECT_EQ(GetGame().GetLastMessage(), "");
    }
}

TEST_F(RoundSolidTest, SpheresOfAPolyhedronHaveTheTextbookRadii) {
    const double a = 2.0 * std::sqrt(2.0);
    Tetrahedron();
    ASSERT_EQ(GetGame().ConstructRound(RoundCircumsphere), 1);
    // The first construction leaves the new sphere selected, so the polyhedron has to be selected
    // again before the insphere can be made.
    Scene().ClearSelected();
    Scene().selectedPolyhedra = Scene().polyhedra;
    ASSERT_EQ(GetGame().ConstructRound(RoundInsphere), 1);
    Scene().ClearSelected();
    // New solids go to the end of the list, so front is the circumsphere and back the insphere.
    // With a = 2 * sqrt(2) their radii come to sqrt(3) and 1 / sqrt(3), a ratio of 3 to 1.
    Scene().selectedRounds = {Scene().rounds.front()};
    EXPECT_NEAR(Measure("半径"), a * std::sqrt(6.0) / 4.0, 1e-6);
    Scene().selectedRounds = {Scene().rounds.back()};
    EXPECT_NEAR(Measure("半径"), a * std::sqrt(6.0) / 12.0, 1e-6);
}

TEST_F(RoundSolidTest, SelectionsThatDoNotFitChangeNothingAndSayWhy) {
    // A wrong number or type of shapes reports a selection key, while a fitting selection with
    // impossible geometry reports the zero or coplanar key. Three points on a line, for instance,
    // are enough for a cone, but the third is at distance 0 from the axis and gives
    // round.radius.zero.
    const struct {
        const char* what;
        int kind;
        std::vector<std::array<float, 3>> points;
        bool polyhedron;
        const char* key;
    } cases[] = {
        {"cylinder of two points", RoundCylinder, {{0, 0, 0}, {0, 0, 2}}, false,
         "round.cylinder.selection"},
        {"cylinder of four points", RoundCylinder, {{0, 0, 0}, {0, 0, 2}, {1, 0, 0}, {2, 0, 0}},
         false, "round.cylinder.selection"},
        {"cylinder, centres together", RoundCylinder, {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, false,
         "round.axis.zero"},
        {"cylinder, radius point on the axis", RoundCylinder, {{0, 0, 0}, {0, 0, 2}, {0, 0, 5}},
         false, "round.radius.zero"},
        {"cone, apex on the centre", RoundCone, {{1, 1, 1}, {1, 1, 1}, {2, 1, 1}}, false,
         "round.axis.zero"},
        {"cone of three points on a line", RoundCone, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, false,
         "round.radius.zero"},
        {"frustum of three points", RoundFrustum, {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, false,
         "round.frustum.selection"},
        {"frustum, top radius zero", RoundFrustum, {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}},
         false, "round.radius.zero"},
        {"sphere of one point", RoundSphere, {{0, 0, 0}}, false, "round.sphere.selection"},
        {"sphere through its centre", RoundSphere, {{1, 2, 0}, {1, 2, 0}}, false,
         "round.radius.zero"},
        {"circumsphere of coplanar points", RoundCircumsphere,
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, false, "round.points.coplanar"},
        {"circumsphere of three points", RoundCircumsphere, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
         false, "round.circumsphere.selection"},
        {"circumsphere of a solid and a point", RoundCircumsphere, {{5, 5, 5}}, true,
         "round.circumsphere.selection"},
        {"insphere of points", RoundInsphere, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         false, "round.insphere.selection"},
        {"cylinder of a solid", RoundCylinder, {}, true, "round.cylinder.selection"},
        {"no such kind", 7, {{0, 0, 0}, {1, 0, 0}}, false, "round.kind"},
        {"kind 0", 0, {{0, 0, 0}, {1, 0, 0}}, false, "round.kind"},
    };
    for (const auto& c : cases) {
        ResetScene();
        // The solid must come before the loose points: Tetrahedron builds from the selected points
        // and then empties that list, so points made earlier would be lost from the selection.
        if (c.polyhedron) Tetrahedron();
        for (const auto& p : c.points) GetGame().CreatePN(p[0], p[1], p[2], "");
        // Taken after the input shapes are made, so the comparison covers the refused construction
        // alone.
        const std::string before = Snapshot();
        EXPECT_EQ(GetGame().ConstructRound(c.kind), 0) << c.what;
        EXPECT_EQ(Snapshot(), before) << c.what;
        EXPECT_EQ(GetGame().GetLastMessageKey(), c.key) << c.what;
        EXPECT_FALSE(GetGame().GetLastMessage().empty()) << c.what;
    }
}

TEST_F(RoundSolidTest, PolyhedraWithoutTheSphereAreRefused) {
    // A pyramid over a right trapezoid: its base has no circle through all
    // four corners, and no sphere touches all five faces.
    Points({{0, 0, 0}, {4, 0, 0}, {3, 2, 0}, {0, 2, 0}, {1, 1, 3}});
    // The circle through (0, 0), (4, 0) and (0, 2) has centre (2, 1) and squared radius 5, but (3,
    // 2) lies at squared distance 2 from that centre.
    GetGame().CreatePolyhedron();
    Scene().selectedPoints.clear();
    const std::string before = Snapshot();
    EXPECT_EQ(GetGame().ConstructRound(RoundInsphere), 0);
    EXPECT_EQ(GetGame().GetLastMessageKey(), "round.no.insphere");
    EXPECT_EQ(GetGame().ConstructRound(RoundCircumsphere), 0);
    EXPECT_EQ(GetGame().GetLastMessageKey(), "round.no.circumsphere");
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(RoundSolidTest, TheSolidFollowsItsPointsAndVanishesWhileDegenerate) {
    Points({{0, 0, 0}, {0, 0, 2}, {1, 0, 0}});
    ASSERT_EQ(GetGame().ConstructRound(RoundCylinder), 1);
    // Keeping the pointer lets the test follow one and the same object through the degenerate
    // state and back.
    const RoundSolidPtr cylinder = Scene().rounds.front();
    GetGame().Go();
    EXPECT_TRUE(cylinder->exists);
    // The radius point moves onto the axis: no solid, nothing drawn or hidden.
    Scene().currentPoint = *std::next(Scene().points.begin(), 2);
    GetGame().ReSetP(0, 0, 1, "");
    GetGame().Go();
    EXPECT_FALSE(cylinder->exists);
    EXPECT_TRUE(cylinder->curves.empty());
    // The height 1 does not matter: the distance from the axis is 2, and that becomes the radius.
    GetGame().ReSetP(2, 0, 1, "");
    GetGame().Go();
    ASSERT_TRUE(cylinder->exists);
    EXPECT_NEAR(cylinder->body.baseRadius, 2.0, 1e-6);
}

TEST_F(RoundSolidTest, TreeListsRoundSolidsAfterPolyhedraAndSelectsThem) {
    Tetrahedron();
    GetGame().ConstructRound(RoundInsphere);
    GetGame().ClearSelected();
    std::vector<std::string> tags;
    int level = 0, selected = 0;
    std::string tag, name;
    // Passing 0 for next starts the walk and 1 continues it, until GetNextNode returns 0.
    for (int next = 0; GetGame().GetNextNode(level, tag, name, selected, next, 1); next = 1)
        if (level == 1) tags.push_back(tag);
    // An absent tag gets the position tags.size(), so a missing PHD or Round fails the comparisons
    // below.
    const auto at = [&](const char* t) { return std::find(tags.begin(), tags.end(), t) - tags.begin(); };
    EXPECT_LT(at("PHD"), at("Round"));
    EXPECT_LT(at("Round"), at("Point"));
    // SetSelect addresses a node by its place in the walk, so this counts nodes from 0 up to the
    // first one tagged Round. The result is -1 when there is none, which the assertion below
    // catches before the index is used.
    const int index = [&] {
        int i = 0;
        for (int next = 0; GetGame().GetNextNode(level, tag, name, selected, next, 0); next = 1, ++i)
            if (tag == "Round") return i;
        return -1;
    }();
    ASSERT_GE(index, 0);
    GetGame().SetSelect("Round", "", 1, index);
    EXPECT_EQ(Scene().selectedRounds.size(), 1u);
    // The selection is held twice, in the scene's list and as a flag on the solid, and both must
    // agree.
    EXPECT_TRUE(Scene().rounds.front()->selected);
    GetGame().SetSelect("Round", "", 0, index);
    EXPECT_TRUE(Scene().selectedRounds.empty());
}

TEST_F(RoundSolidTest, CommandsOnTheSelectionApplyToRoundSolids) {
    Points({{0, 0, 0}, {1, 0, 0}});
    GetGame().ConstructRound(RoundSphere);
    const RoundSolidPtr sphere = Scene().rounds.front();
    GetGame().ClearSelected();
    GetGame().SelectAll();
    EXPECT_EQ(Scene().selectedRounds.size(), 1u);
    GetGame().SetColor(0x00ff00);
    EXPECT_EQ(sphere->colour, 0x00ff00);
    EXPECT_TRUE(Scene().selectedRounds.empty()) << "colouring clears the selection";
    // Selected again by hand because colouring has just emptied the selection.
    Scene().selectedRounds = {sphere};
    GetGame().Hide(1);
    EXPECT_EQ(sphere->visible, 0);
    GetGame().Hide(2);
    EXPECT_EQ(sphere->visible, 1);
    Scene().selectedRounds = {sphere};
    GetGame().Delete(0);
    EXPECT_TRUE(Scene().rounds.empty());
    // The solid must leave the general shape list as well as rounds. The local pointer keeps the
    // object alive, so the search compares against a valid address.
    EXPECT_TRUE(std::find(Scene().allShapes.begin(), Scene().allShapes.end(), sphere) ==
                Scene().allShapes.end());
}

TEST_F(RoundSolidTest, AClickOnACurvePicksTheSolid) {
    Points({{0, 0, 0}, {0, 0, 2}, {1, 0, 0}});
    GetGame().ConstructRound(RoundCylinder);
    GetGame().ClearSelected();
    // A step is run before clicking. The spot clicked lies on the top circle but on none of the
    // three free points, so a hit can only come from the solid.
    GetGame().Go();
    // The top circle's point toward the viewer's right.
    ClickAt(Point3D(0.0f, 1.0f, 2.0f));
    EXPECT_EQ(Scene().selectedRounds.size(), 1u);
    ClickAt(Point3D(0.0f, 1.0f, 2.0f));
    EXPECT_TRUE(Scene().selectedRounds.empty()) << "a second click deselects it";
}

TEST_F(RoundSolidTest, APointOnTheCircleStartsAtTheRadiusPointAndRunsRound) {
    // The radius point is 3 from the axis but at height 1, while the circle lies in the base plane
    // z = 0. The new point must therefore start at (0, 3, 0), straight below it.
    Points({{0, 0, 0}, {0, 0, 2}, {0, 3, 1}});
    GetGame().ConstructRound(RoundCylinder);
    GetGame().ClearSelected();
    const std::string before = Snapshot();
    GetGame().ConstructPoint(8);
    EXPECT_EQ(Snapshot(), before) << "nothing selected, nothing made";
    EXPECT_EQ(GetGame().GetLastMessageKey(), "circlepoint.selection");
    Scene().selectedRounds = Scene().rounds;
    GetGame().ConstructPoint(8);
    float x = 0, y = 0, z = 0;
    std::string name;
    ASSERT_EQ(GetGame().GetCurrentPoint(x, y, z, name), 1);
    EXPECT_NEAR(x, 0.0f, 1e-5f);
    EXPECT_NEAR(y, 3.0f, 1e-5f);
    EXPECT_NEAR(z, 0.0f, 1e-5f);
    GetGame().Move(1);
    ASSERT_EQ(Scene().motionButtons.size(), 1u);
    for (int i = 0; i < 50; ++i) GetGame().Go();
    GetGame().GetCurrentPoint(x, y, z, name);
    EXPECT_NEAR(std::hypot(x, y), 3.0, 1e-5) << "it stays on the circle";
    EXPECT_NEAR(z, 0.0f, 1e-5f);
    // The point starts at x = 0 on a circle of radius 3, so |x| passes 0.1 after a turn of about
    // 0.033 radians, far above rounding error.
    EXPECT_GT(std::fabs(x), 0.1f) << "it has moved";
}

TEST_F(RoundSolidTest, DocumentsCarryRoundSolidsAndStayAsTheyWereWithout) {
    // Without round solids the scene's layout is the one of old builds.
    BuildCornerTetrahedron("A");
    const std::string plain = SavedScene();
    // The prefix is 32 characters long. Its last number is the one that differs, 1 here and 2 once
    // round solids are saved, and the closing space keeps 1 from matching 10 or more.
    EXPECT_EQ(plain.compare(0, 32, "22 serialization::archive 3 0 1 "), 0);
    ASSERT_TRUE(LoadSceneText(plain));
    EXPECT_EQ(SavedScene(), plain);

    Scene().ClearSelected();
    Scene().selectedPolyhedra = Scene().polyhedra;
    ASSERT_EQ(GetGame().ConstructRound(RoundInsphere), 1);
    // Without this the insphere would still be selected along with the cone's three points.
    GetGame().ClearSelected();
    Points({{4, 0, 0}, {4, 0, 2}, {5, 0, 0}});
    ASSERT_EQ(GetGame().ConstructRound(RoundCone), 1);
    // Relies on ConstructRound leaving the cone selected, since this construction needs a round
    // solid in the selection.
    GetGame().ConstructPoint(8);
    GetGame().Move(4);
    const std::string withRounds = SavedScene();
    EXPECT_EQ(withRounds.compare(0, 32, "22 serialization::archive 3 0 2 "), 0);
    ASSERT_TRUE(LoadSceneText(withRounds));
    EXPECT_EQ(SavedScene(), withRounds);
    ASSERT_EQ(Scene().rounds.size(), 2u);
    // Compares pointers: after loading, the insphere must refer to the very polyhedron in the
    // scene, not to a second copy of it.
    EXPECT_EQ(Scene().rounds.front()->solid, Scene().polyhedra.front());

    // Snapshots and undo carry them too.
    const std::string snapshot = Snapshot();
    // Emptying the scene first makes sure that the solids found after loading come from the
    // snapshot.
    GetGame().SelectAll();
    GetGame().Delete(0);
    State state{};
    ASSERT_EQ(GetGame().LoadSnapshot(snapshot, state), 1);
    EXPECT_EQ(Scene().rounds.size(), 2u);
    EXPECT_EQ(Snapshot(), snapshot);

    // Deleting the solids while a point on one still holds it keeps the
    // newer layout: the point needs it.
    Scene().ClearSelected();
    Scene().selectedRounds = Scene().rounds;
    GetGame().Delete(0);
    EXPECT_EQ(SavedScene().compare(0, 32, "22 serialization::archive 3 0 2 "), 0);
    // The saved text must also read back while the point refers to a solid that is no longer in
    // the scene's list.
    ASSERT_TRUE(LoadSceneText(SavedScene()));
}

TEST_F(RoundSolidTest, ReaderRefusesRoundSolidsThatAreNotSound) {
    // Each spoil edits the live scene after a sound load, so the bad state is written out as it is
    // and the refusal has to come from the reader.
    const struct {
        const char* what;
        std::function<void(RoundSolid&)> spoil;
    } cases[] = {
        {"unknown kind", [](RoundSolid& r) { r.kind = 9; }},
        {"too few points", [](RoundSolid& r) { r.points.pop_back(); }},
        {"a missing point", [](RoundSolid& r) { r.points.back().reset(); }},
        {"a cylinder with a polyhedron", [](RoundSolid& r) { r.solid.reset(new Polyhedron); }},
        {"an insphere without its polyhedron",
         [](RoundSolid& r) {
             r.kind = RoundInsphere;
             // The points are removed as well, so that the absent polyhedron is the only thing
             // wrong with this insphere.
             r.points.clear();
         }},
        {"made from a point on itself",
         [](RoundSolid& r) {
             boost::shared_ptr<PointOnCircle> p(new PointOnCircle);
             // This closes a circle: the cylinder takes its radius from a point whose own place
             // depends on the cylinder, so neither could be worked out first.
             p->solid = Scene().rounds.front();
             r.points.back() = p;
         }},
        {"a point on it at no angle",
         [](RoundSolid&) {
             boost::shared_ptr<PointOnCircle> p(new PointOnCircle);
             p->solid = Scene().rounds.front();
             // Comparisons such as less than or greater than are false for NaN, so a plain
             // out-of-range test would not catch it. The solid itself stays sound in this row.
             p->angle = std::nanf("");
             Scene().AddPoint(p);
         }},
    };
    for (const auto& c : cases) {
        ResetScene();
        Points({{0, 0, 0}, {0, 0, 2}, {1, 0, 0}});
        ASSERT_EQ(GetGame().ConstructRound(RoundCylinder), 1);
        // Loading the unspoilt scene first proves that a later refusal is due to the spoiling
        // alone.
        ASSERT_TRUE(LoadSceneText(SavedScene())) << "the sound scene reads";
        c.spoil(*Scene().rounds.front());
        const std::string spoilt = SavedScene();
        // The spoilt text is read into a freshly reset scene, which must come out unchanged: a
        // refused load may not leave half-read shapes behind.
        ResetScene();
        const std::string before = SavedScene();
        EXPECT_FALSE(LoadSceneText(spoilt)) << c.what;
        EXPECT_EQ(SavedScene(), before) << c.what;
    }
}

}  // namespace
