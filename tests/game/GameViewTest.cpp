// Turning the view through the facade: the oblique view of school textbooks,
// thousands of view changes and hours of turning that must leave the figure
// where it was, and clicks in views that see the ground plane edge-on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "GameFixture.h"
#include "ReferenceImage.h"
#include "shapes/PointNormal.h"
#include "view/WorldPositions.h"

namespace {

class GameViewTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Axes as Init placed them, whichever views earlier tests turned through.
        Game& engine = TheGame();
        engine.axes->SetFromCoordinates(engine.axisEnds, 6);
    }
    void TearDown() override {
        GetGame().SetUnit(100, 100);
        GetGame().SetView(195, 183, 0);
    }

    // The unit cube [0, 1]^3 as a solid, nothing selected afterwards.
    static void BuildUnitCube() {
        GameApi& game = GetGame();
        for (int i = 0; i < 8; ++i) game.CreatePN(i & 1, (i >> 1) & 1, (i >> 2) & 1, "");
        game.CreatePolyhedron();
        game.ClearSelected();
    }

    // The view positions of every free point of the scene, in list order.
    static std::vector<Point3D> FreePointPositions() {
        std::vector<Point3D> positions;
        for (const PointPtr& p : Scene().points)
            if (boost::dynamic_pointer_cast<PointNormal>(p)) positions.push_back(p->GetPosition());
        return positions;
    }

    static float LargestMove(const std::vector<Point3D>& from, const std::vector<Point3D>& to) {
        EXPECT_EQ(from.size(), to.size());
        float largest = 0.0f;
        for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i)
            largest = std::max({largest, std::fabs(from[i].x - to[i].x),
                                std::fabs(from[i].y - to[i].y), std::fabs(from[i].z - to[i].z)});
        return largest;
    }
};

TEST_F(GameViewTest, ObliqueViewDrawsTheUnitCubeAsTextbooksDo) {
    BuildUnitCube();
    GetGame().SetObliqueView();
    GetGame().Go();

    // The front face (x = 1) is a true square, upright.
    const WindowPoint a = PixelOf(Point3D(1, 0, 0)), b = PixelOf(Point3D(1, 1, 0));
    const WindowPoint c = PixelOf(Point3D(1, 1, 1)), d = PixelOf(Point3D(1, 0, 1));
    EXPECT_EQ(b.x - a.x, 100);
    EXPECT_EQ(b.y, a.y);
    EXPECT_EQ(a.y - d.y, 100);
    EXPECT_EQ(d.x, a.x);
    EXPECT_EQ(c.x, b.x);
    EXPECT_EQ(c.y, d.y);
    // Receding edges go up to the right at 45 degrees, at half length.
    for (const Point3D& front : {Point3D(1, 0, 0), Point3D(1, 1, 0), Point3D(1, 1, 1)}) {
        const WindowPoint near = PixelOf(front);
        const WindowPoint far = PixelOf(Point3D(0, front.y, front.z));
        const int right = far.x - near.x, up = near.y - far.y;
        EXPECT_NEAR(right, up, 1);
        EXPECT_NEAR(std::hypot(right, up), 50.0, 1.0);
    }

    // Exactly the three edges at the far lower left corner are hidden, whole.
    int hiddenEdges = 0;
    for (const CLinePtr& edge : Scene().polyhedra.front()->edges) {
        const Point3D ends[] = {edge->GetA()->GetPosition(), edge->GetB()->GetPosition()};
        const bool atHiddenCorner = std::any_of(std::begin(ends), std::end(ends), [](Point3D p) {
            return std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z) < 1e-5f;
        });
        // Drawn dashed over its whole length (between two back faces, or covered).
        const bool hidden = !edge->CanBeHidden();
        EXPECT_EQ(hidden, atHiddenCorner);
        hiddenEdges += hidden;
    }
    EXPECT_EQ(hiddenEdges, 3);
    EXPECT_TRUE(MatchesReference(*surface, "oblique_cube"));
}

TEST_F(GameViewTest, TenThousandViewChangesAndBackLeaveEveryFreePointInPlace) {
    // A figure far from the origin, so that every coordinate has digits to lose.
    GameApi& game = GetGame();
    for (int i = 0; i < 8; ++i)
        game.CreatePN(7 + 3 * (i & 1), -5 + 3 * ((i >> 1) & 1), 4 + 3 * ((i >> 2) & 1), "");
    game.CreatePN(8.3f, -3.1f, 5.9f, "");
    const std::vector<Point3D> before = FreePointPositions();
    const float figureSize = 3 * std::sqrt(3.0f);

    // A few minutes of dragging, through the textbook view now and then.
    for (int i = 1; i <= 10000; ++i) {
        if (i % 97 == 0)
            game.SetObliqueView();
        else
            game.SetView(195 + (i * 7) % 600 - 300, 183 + (i * 11) % 400 - 200, 0);
    }
    game.SetView(195, 183, 0);
    EXPECT_LE(LargestMove(before, FreePointPositions()), 1e-5f * figureSize);
}

TEST_F(GameViewTest, AMotionTurnsBackWhereItDidAfterTheViewTurned) {
    GameApi& game = GetGame();
    game.CreatePN(1, 1, 1, "");  // the moving point
    game.CreatePN(0, 0, 0, "");
    game.CreatePN(0, 2, 0, "");
    game.ConstructLine();  // the guide, two units along world y
    game.Move(1);
    const Point3D start = Scene().motionButtons.front()->moves.front()->origin;
    game.SetView(900, 600, 0);
    game.SetObliqueView();
    game.SetView(195, 183, 0);
    const Point3D back = Scene().motionButtons.front()->moves.front()->origin;
    EXPECT_LE(LargestMove({start}, {back}), 1e-5f);
}

// The cube turning about an axis segment, as "转动" sets it going, stepped
// directly: 1200 steps make one turn.
class GameRotationTest : public GameViewTest {
protected:
    void SetUp() override {
        GameViewTest::SetUp();
        BuildUnitCube();
        GameApi& game = GetGame();
        game.CreatePN(-0.5f, 0.2f, -1, "");
        game.CreatePN(1.5f, 0.9f, 2.5f, "");
        game.ConstructLine();
        game.ClearSelected();
        // The axis is the first selected segment, the solid the one target.
        Scene().selectedLines.push_back(Scene().lines.back());
        Scene().selectedPolyhedra.push_back(Scene().polyhedra.back());
        game.Rotator(1);
        ASSERT_EQ(Scene().rotationButtons.size(), 1u);
        start = FreePointPositions();
    }

    static void Steps(int count) {
        const ButtonPtr& button = Scene().rotationButtons.front();
        for (int i = 0; i < count; ++i) button->FrameStep();
    }

    std::vector<Point3D> start;
};

TEST_F(GameRotationTest, FiveHundredWholeTurnsLeaveTheFigureInPlace) {
    Steps(500 * 1200);
    // Within a pixel at 200 pixels per unit; in fact far closer.
    EXPECT_LE(LargestMove(start, FreePointPositions()), 1e-5f);
}

TEST_F(GameRotationTest, TurnsStayTrueWhileTheViewChanges) {
    const PointPtr corner = *std::next(Scene().points.begin(), 7);  // the cube's (1, 1, 1)
    Steps(1200 * 3 + 300);
    GetGame().SetObliqueView();
    Steps(300);
    GetGame().SetView(900, 450, 0);
    Steps(600);  // a whole number of turns in all
    GetGame().SetView(195, 183, 0);
    EXPECT_LE(LargestMove(start, FreePointPositions()), 1e-5f);

    // A quarter turn about world z in the oblique view is a true quarter turn.
    GetGame().SetObliqueView();
    const auto p = boost::dynamic_pointer_cast<PointNormal>(corner);
    ASSERT_TRUE(p);
    CLine axis;
    axis.SetFromCoordinates(std::vector<Point3D>{Point3D(0, 0, 0), Point3D(0, 0, 2)}.data(), 2);
    p->RotateAbout(axis, 900);
    const Vector3d turned = WorldOf(p->coordinates);
    EXPECT_NEAR(turned.x, 1, 1e-6);
    EXPECT_NEAR(turned.y, -1, 1e-6);
    EXPECT_NEAR(turned.z, 1, 1e-6);
}

TEST_F(GameViewTest, AClickInAViewThatSeesTheGroundEdgeOnPicksWhatIsDrawnThere) {
    GameApi& game = GetGame();
    for (const int view : {0, 900}) {  // the front and side views
        SCOPED_TRACE(view);
        game.CreatePN(1, 2, 3, "");
        game.ClearSelected();
        game.SetView(view, 0, 0);
        Game& engine = TheGame();
        engine.cursorX = 0.5f;
        engine.cursorY = 0.25f;
        float a = 0, b = 0, c = 0;
        std::string name;
        const WindowPoint w = PixelOf(Point3D(1, 2, 3));
        game.OnLButtonDown(w.x, w.y, a, b, c, name);
        game.OnLButtonUp(w.x, w.y, a, b, c);
        EXPECT_EQ(Scene().selectedPoints.size(), 1u);
        // The cursor stays where it was, and so does what the shell is told.
        EXPECT_EQ(engine.cursorX, 0.5f);
        EXPECT_EQ(engine.cursorY, 0.25f);
        EXPECT_EQ(a, 0.5f);
        EXPECT_EQ(b, 0.25f);
        ResetScene();
    }
}

TEST_F(GameViewTest, GetViewReportsTheViewInUse) {
    GameApi& game = GetGame();
    game.SetView(450, 3500, 0);
    game.SetUnit(250, 240);
    State state{};
    game.GetView(state);
    EXPECT_EQ(state.azimuth, 450);
    EXPECT_EQ(state.elevation, 3500);
    EXPECT_EQ(state.originX, Width / 2);
    EXPECT_EQ(state.originY, Height / 2);
    EXPECT_EQ(state.unitX, 250);
    EXPECT_EQ(state.unitY, 240);
    game.SetObliqueView();
    game.GetView(state);
    EXPECT_EQ(state.azimuth, 195);
    EXPECT_EQ(state.elevation, 183);
}

}  // namespace
