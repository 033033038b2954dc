// Nothing the program saves fails to read back: scenes that commands build are
// saved, read again and saved to the same bytes; what a read would refuse
// never gets written; and a read leaves the engine whole (help lines, tree
// list, view).
#include <gtest/gtest.h>

#include <boost/pointer_cast.hpp>
#include <boost/weak_ptr.hpp>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "DocumentTestSupport.h"
#include "GameFixture.h"
#include "document/SceneSerialization.h"
#include "net/SolidNet.h"
#include "scene/DependencyDepth.h"
#include "scene/TreeList.h"
#include "section/CutPiece.h"
#include "view/CoordinateRegistry.h"

namespace {

namespace fs = std::filesystem;

class DocumentReadBackTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        char pattern[] = "/tmp/quorix-readback-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        path = (folder / "scene.qrx").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string ReadFile(const std::string& file) { return ReadFileBytes(file); }

    void ExpectReadsBack() { ::ExpectReadsBack(path); }

    // `count` points, each on the segment joining the two before it, as the
    // menus build them: select two points, "线段", "线段上的点".
    static void BuildMidpointChain(int count) {
        GameApi& g = GetGame();
        g.CreatePN(0, 0, 0, "");
        g.CreatePN(2, 1, 1, "");
        Container& s = Scene();
        for (int i = 0; i < count; ++i) {
            const PointPtr older = *std::prev(s.points.end(), 2);
            const PointPtr newer = s.points.back();
            g.ClearSelected();
            s.selectedPoints = {older, newer};
            g.ConstructLine();
            g.ConstructPoint(2);
        }
        g.ClearSelected();
    }

    // The tetrahedron A(0,0,0) B(4,0,0) C(0,4,0) D(0,0,4) cut at height 1 by
    // the plane through P(9,0,1) Q(0,9,1) R(-9,-9,1), and the net of its piece
    // with four faces, the one around D, at 0.7. Returns R.
    static PointPtr NetOfCutPiece() {
        GameApi& g = GetGame();
        Container& s = Scene();
        g.CreatePN(0, 0, 0, "A");
        g.CreatePN(4, 0, 0, "B");
        g.CreatePN(0, 4, 0, "C");
        g.CreatePN(0, 0, 4, "D");
        g.CreatePolyhedron();
        const PolyhedronPtr tetrahedron = s.polyhedra.back();
        g.ClearSelected();
        s.selectedPolyhedra = {tetrahedron};
        g.CreatePN(9, 0, 1, "P");
        g.CreatePN(0, 9, 1, "Q");
        g.CreatePN(-9, -9, 1, "R");
        const PointPtr r = s.points.back();
        EXPECT_EQ(g.CutSolid(), 1);
        g.ClearSelected();
        for (const PolyhedronPtr& piece : s.polyhedra)
            if (boost::dynamic_pointer_cast<CutPiece>(piece) && piece->faces.size() == 4)
                s.selectedPolyhedra = {piece};
        EXPECT_EQ(g.ConstructNet(), 1);
        EXPECT_EQ(g.SetNetOpening(0.7f), 1);
        g.Go();
        return r;
    }

    // The faces of the piece the net of NetOfCutPiece unfolds.
    static std::size_t NetPieceFaces() {
        for (const ShapePtr& other : Scene().others)
            if (auto net = boost::dynamic_pointer_cast<SolidNet>(other)) return net->solid->faces.size();
        return 0;
    }

    // The one net of the scene fits its solid.
    static bool NetFits() {
        for (const ShapePtr& other : Scene().others)
            if (auto net = boost::dynamic_pointer_cast<SolidNet>(other)) return net->Fits();
        return false;
    }

    fs::path folder;
    std::string path;
};

TEST_F(DocumentReadBackTest, ScenesThatCommandsBuildReadBack) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        std::function<void()> build;
    } cases[] = {
        {"coordinates that are not finite make no point",
         [&] {
             GetGame().CreatePN(1, 1, 1, "P");
             GetGame().CreatePN(nan, 0, 0, "");
             GetGame().CreatePN(0, inf, 0, "");
             GetGame().CreatePN(0, 0, -inf, "");
             EXPECT_EQ(Scene().points.size(), 1u);
         }},
        {"coordinates beyond the view's range make no point",
         [&] {
             GetGame().CreatePN(1, 1, 1, "P");
             GetGame().CreatePN(3e38f, 3e38f, 0, "");
             GetGame().CreatePN(0, 0, MaximumCoordinate * 1.01f, "");
             EXPECT_EQ(Scene().points.size(), 1u);
             GetGame().CreatePN(MaximumCoordinate, -MaximumCoordinate, 0, "");
             EXPECT_EQ(Scene().points.size(), 2u);
         }},
        {"moving a point to such coordinates changes nothing",
         [&] {
             GetGame().CreatePN(1, 2, 3, "P");
             GetGame().ReSetP(nan, 0, 0, "Q");
             GetGame().ReSetP(3e38f, 3e38f, 0, "Q");
             float x = 0, y = 0, z = 0;
             std::string name;
             GetGame().GetCurrentPoint(x, y, z, name);
             EXPECT_NEAR(x, 1.0f, 1e-5f);
             EXPECT_EQ(name, "P");
         }},
        // Each point's position works out the one before along two paths.
        {"28 points, each on the segment joining the two before", [&] { BuildMidpointChain(28); }},
        {"600 points on segments, deleted while a motion moves the last",
         [&] {
             BuildSegmentChain(600);
             GameApi& g = GetGame();
             Container& s = Scene();
             s.selectedPoints = {s.points.back()};
             g.Move(1);
             const PointPtr first = s.points.front(), fixed = *std::next(s.points.begin());
             g.SelectAll();
             RemoveAll(s.selectedPoints, first);
             RemoveAll(s.selectedPoints, fixed);
             g.Delete(0);
             EXPECT_EQ(s.points, (std::list<PointPtr>{first, fixed}));
         }},
        {"a net of a cut piece that is made anew with a fifth face",
         [&] {
             Scene().currentPoint = NetOfCutPiece();
             GetGame().ReSetP(-9, -9, -3.5f, "R");
             GetGame().Go();
             EXPECT_EQ(NetPieceFaces(), 5u);
             EXPECT_FALSE(NetFits());
         }},
        {"a net of a cut piece made anew and then made back",
         [&] {
             const PointPtr r = NetOfCutPiece();
             Scene().currentPoint = r;
             GetGame().ReSetP(-9, -9, -3.5f, "R");
             GetGame().Go();
             Scene().currentPoint = r;
             GetGame().ReSetP(-9, -9, 1, "R");
             GetGame().Go();
             EXPECT_EQ(NetPieceFaces(), 4u);
             EXPECT_TRUE(NetFits());
         }},
        {"a net of a cut piece whose solid turns",
         [&] {
             NetOfCutPiece();
             Container& s = Scene();
             const PolyhedronPtr tetrahedron = s.polyhedra.front();
             // The axis from B to A turns C up through the plane.
             s.selectedPoints = {*std::next(tetrahedron->vertices.begin()), tetrahedron->vertices.front()};
             GetGame().ConstructLine();
             GetGame().ClearSelected();
             s.selectedLines = {s.lines.back()};
             s.selectedPolyhedra = {tetrahedron};
             GetGame().Rotator(1);
             for (int frame = 0; frame < 300 && NetPieceFaces() == 4; ++frame) GetGame().Go();
             EXPECT_EQ(NetPieceFaces(), 5u);
         }},
        {"a unit of 0 with help lines on, then a new scene",
         [&] {
             GameApi& g = GetGame();
             g.HelpLine(1);
             g.SetUnit(0, 100);
             ClickPixel(Width / 2 + 7, Height / 2 + 5);
             std::string snapshot;
             EXPECT_EQ(g.SaveSnapshot(snapshot), 1);
             g.NewScene();
             ClickPixel(Width / 2 + 7, Height / 2 + 5);
             g.HelpLine(0);
         }},
        {"a turning motion whose objects were deleted",
         [&] {
             GameApi& g = GetGame();
             g.CreatePN(0, 0, 0, "A");
             g.CreatePN(1, 0, 0, "B");
             g.CreatePN(0, 1, 0, "C");
             g.ConstructLine();
             g.Rotator(1);
             g.Delete(0);
             EXPECT_EQ(Scene().rotationButtons.size(), 1u);
         }},
        {"a motion and buttons whose objects were deleted",
         [&] {
             GameApi& g = GetGame();
             BuildMovingPointWithButtons();
             g.SelectAll();
             g.Delete(1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GetGame().NewScene();
        c.build();
        ExpectReadsBack();
        // The scene read works on: frames, and it saves again.
        GetGame().Go();
        EXPECT_EQ(GetGame().SaveFile(path.c_str(), 0), 1);
    }
}

// The deepest scene allowed is saved and read back;
// the construction that would go deeper makes nothing.
TEST_F(DocumentReadBackTest, ConstructionsStopAtTheDeepestScene) {
    BuildDeepestScene();
    EXPECT_EQ(DependencyDepth(*Scene().points.front()), 2 * ((MaximumDepth - 1) / 2) + 1);
    ExpectReadsBack();

    GameApi& g = GetGame();
    Container& s = Scene();
    const std::size_t points = s.points.size();
    const std::size_t lines = s.lines.size();
    g.ClearSelected();
    s.selectedPoints = {s.points.front(), *std::next(s.points.begin())};
    g.ConstructLine();  // one level more: still allowed
    ASSERT_EQ(s.lines.size(), lines + 1);
    EXPECT_EQ(g.GetLastMessageKey(), "");
    g.ConstructPoint(2);  // two levels more: refused, and it says why
    EXPECT_EQ(s.points.size(), points);
    EXPECT_EQ(g.GetLastMessageKey(), "construction.too.deep");
    EXPECT_NE(g.GetLastMessage().find("5000"), std::string::npos);
    EXPECT_EQ(GetGame().SaveFile(path.c_str(), 0), 1);
}

TEST_F(DocumentReadBackTest, WhatAReadWouldRefuseIsNeverWritten) {
    BuildCornerTetrahedron("A");
    ASSERT_EQ(GetGame().SaveFile(path.c_str(), 0), 1);
    const std::string earlier = ReadFile(path);
    std::string snapshot;
    ASSERT_EQ(GetGame().SaveSnapshot(snapshot), 1);

    // A record that is not finite: no command makes one any more.
    const auto free = boost::dynamic_pointer_cast<PointNormal>(Scene().points.front());
    ASSERT_TRUE(free);
    const Point3D kept = *free->coordinates;
    free->coordinates->y = std::numeric_limits<float>::infinity();
    EXPECT_EQ(GetGame().SaveFile(path.c_str(), 0), 0);
    std::string refused = "unchanged";
    EXPECT_EQ(GetGame().SaveSnapshot(refused), 0);
    EXPECT_EQ(refused, "unchanged");
    EXPECT_EQ(ReadFile(path), earlier);
    *free->coordinates = kept;
    EXPECT_EQ(GetGame().SaveFile(path.c_str(), 0), 1);
}

// A read refuses places and views that no command makes: turning the view
// would take such a place past the largest float (a unit of 0 takes the 3-D
// cursor there), and the scene read could no longer be saved. A place beyond
// the range of typed points, as older documents may hold, still reads and
// turns.
TEST_F(DocumentReadBackTest, ReadsRefusePlacesAndViewsNoCommandMakes) {
    GameApi& g = GetGame();
    g.CreatePN(0, 0, 0, "");
    g.CreatePN(0, 0, 2, "");
    g.CreatePN(1, 0, 0, "");
    ASSERT_EQ(g.ConstructRound(1), 1);
    const auto radius = boost::dynamic_pointer_cast<PointNormal>(Scene().points.back());
    const std::string sound = SavedScene();
    // The document the scene saves with `change` made, which is then undone.
    const auto savedWith = [&](const std::function<void()>& change) {
        const Point3D record = *radius->coordinates;
        const ViewState view = View();
        change();
        const std::string text = SavedScene();
        *radius->coordinates = record;
        View() = view;
        return text;
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } refused[] = {
        {"a radius point at 3e38", [&] { radius->coordinates->y = 3e38f; }},
        {"a point beyond a hundred times the typed range",
         [&] {
             const float far = 150 * MaximumCoordinate;
             *radius->coordinates = Point3D(far, far, far, 1);
         }},
        {"a unit of 0", [] { View().unitX = 0; }},
        {"a view that stretches", [] { View().inverseMatrix.m[1][1] = 1e20f; }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(LoadSceneText(savedWith(c.change)));
        EXPECT_EQ(SavedScene(), sound);
    }

    ASSERT_TRUE(LoadSceneText(savedWith([&] { radius->coordinates->y = 5 * MaximumCoordinate; })));
    g.SetView(1234, 567, 0);
    ExpectReadsBack();
}

// A document holds the registry's records that points hold, and no others:
// older builds wrote every record the registry ever had, and such a document
// still reads (the records nobody holds are left out when it is saved again).
TEST_F(DocumentReadBackTest, RecordsOfDeletedPointsAreNotWrittenButStillRead) {
    GameApi& g = GetGame();
    BuildCornerTetrahedron("A");
    g.ClearSelected();
    g.CreatePN(3, 3, 3, "");
    g.Delete(0);
    const std::string held = SavedScene();
    // What older builds wrote: the whole registry.
    std::ostringstream older;
    {
        SceneOArchive archive(older);
        archive << Scene() << TheGame().axes;
    }
    EXPECT_NE(older.str(), held);
    ASSERT_TRUE(LoadSceneText(older.str()));
    EXPECT_EQ(SavedScene(), held);
    ExpectReadsBack();
}

// The engine's axes pointer is written after the scene; a document in which
// it names other axes than the scene's reads no more.
TEST_F(DocumentReadBackTest, AxesThatAreNotTheScenesAreRefused) {
    BuildCornerTetrahedron("A");
    const std::string before = SavedScene();
    CCoordinatePtr own = TheGame().axes;
    TheGame().axes.reset(new CCoordinate);  // its axes are all missing
    const std::string otherAxes = SavedScene();
    TheGame().axes = own;
    EXPECT_FALSE(LoadSceneText(otherAxes));
    EXPECT_EQ(SavedScene(), before);
    GetGame().Go();
}

// The help lines are no part of a document but follow the view through the
// registry; a read or an undo keeps them there.
TEST_F(DocumentReadBackTest, HelpLinesStayRegisteredAcrossReads) {
    const auto registered = [] {
        std::set<const Point3D*> records;
        for (const CoordinateRecord& record : CoordinateRegistry()) records.insert(record.get());
        for (CLine& line : TheGame().helpLines)
            for (const PointPtr& end : {line.a, line.b}) {
                const auto free = boost::dynamic_pointer_cast<PointNormal>(end);
                if (!free || !records.count(free->coordinates.get())) return false;
            }
        return true;
    };
    BuildCornerTetrahedron("A");
    ASSERT_TRUE(registered());
    ASSERT_TRUE(LoadSceneText(SavedScene()));
    EXPECT_TRUE(registered());
    std::string snapshot;
    ASSERT_EQ(GetGame().SaveSnapshot(snapshot), 1);
    State state{};
    ASSERT_EQ(GetGame().LoadSnapshot(snapshot, state), 1);
    EXPECT_TRUE(registered());

    // So they turn with the view: cursor at world (1, 2, 0), then a new view.
    GetGame().HelpLine(1);
    TheGame().cursorX = 1;
    TheGame().cursorY = 2;
    TheGame().UpdateHelpLines();
    GetGame().SetView(900, 300, 0);
    Point3D foot = TheGame().helpLines[0].b->GetPosition();
    ToWorld(foot);
    EXPECT_NEAR(foot.x, 1.0f, 1e-4f);
    EXPECT_NEAR(foot.y, 2.0f, 1e-4f);
    GetGame().HelpLine(0);
}

TEST_F(DocumentReadBackTest, ANewSceneHasTheFirstScale) {
    GetGame().SetUnit(400, 250);
    EXPECT_EQ(GetGame().NewScene(), 1);
    State state{};
    GetGame().GetView(state);
    EXPECT_EQ(state.unitX, 100);
    EXPECT_EQ(state.unitY, 100);
}

// Positions of the tree list name objects of the scene the list was built
// from: a replaced scene empties it, so no later SetSelect reaches an object
// that was let go of.
TEST_F(DocumentReadBackTest, ReplacingTheSceneEmptiesTheTreeList) {
    const std::function<void()> replacements[] = {
        [] { GetGame().NewScene(); },
        [] { ASSERT_TRUE(LoadSceneText(SavedScene())); },
        [] {
            std::string snapshot;
            State state{};
            ASSERT_EQ(GetGame().SaveSnapshot(snapshot), 1);
            ASSERT_EQ(GetGame().LoadSnapshot(snapshot, state), 1);
        },
    };
    for (const auto& replace : replacements) {
        BuildCornerTetrahedron("A");
        int level = 0, selected = 0;
        std::string tag, name;
        ASSERT_EQ(GetGame().GetNextNode(level, tag, name, selected, 0, 1), 1);
        const std::size_t listed = TreeList().size();
        replace();
        EXPECT_EQ(GetGame().GetNextNode(level, tag, name, selected, 1, 0), 0);
        EXPECT_EQ(GetGame().GetNextNode(level, tag, name, selected, 0, 0), 0);
        // The last position of the old list, the old axes' record.
        GetGame().ClearSelected();
        GetGame().SetSelect("Other", "A", 1, static_cast<int>(listed) - 1);
        EXPECT_TRUE(Scene().selectedOthers.empty());
        GetGame().Go();
        EXPECT_EQ(GetGame().SaveFile(path.c_str(), 0), 1);
        GetGame().NewScene();
    }
}

// A deleted object stays listed until the next rebuild, but selecting its
// record changes only its flag: selected, it would join the next construction.
TEST_F(DocumentReadBackTest, ADeletedObjectsRecordDoesNotSelectIt) {
    GameApi& g = GetGame();
    g.CreatePN(0, 0, 0, "");
    g.CreatePN(1, 0, 0, "");
    g.ConstructLine();
    g.ConstructPoint(2);
    g.ClearSelected();
    int level = 0, selected = 0;
    std::string tag, name;
    ASSERT_EQ(g.GetNextNode(level, tag, name, selected, 0, 1), 1);  // {Line}, {Point} x 3, {Other}
    const PointPtr onLine = Scene().points.back();
    Scene().selectedPoints = {onLine};
    Scene().selectedLines = {Scene().lines.front()};
    g.Delete(0);
    g.SetSelect("Point", "A", 1, 3);
    g.SetSelect("Line", "A", 1, 0);
    EXPECT_TRUE(onLine->selected);
    EXPECT_TRUE(Scene().selectedPoints.empty());
    EXPECT_TRUE(Scene().selectedLines.empty());
    // A point still in the scene is selected as before.
    g.SetSelect("Point", "A", 1, 1);
    EXPECT_EQ(Scene().selectedPoints.size(), 1u);
    g.CreatePN(2, 2, 2, "");
    g.ConstructLine();
    EXPECT_EQ(g.SaveFile(path.c_str(), 0), 1);
    ExpectReadsBack();
}

}  // namespace
