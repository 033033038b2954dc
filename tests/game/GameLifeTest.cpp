// The engine object's life through the facade: Init, attaching a surface,
// the frame's order of calls, the axes switch, and what an engine object does
// before Init.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "RecordingSurface.h"

namespace {

// These tests drive the one shared engine through GetGame() and check its state through TheGame()
// and Scene(). The fixture has already called Init, set the first view and attached its own
// surface before each body runs. Tests that need to see drawing calls swap in a RecordingSurface,
// then put the fixture's surface back. The last test builds its own Game instead, because the
// shared engine cannot return to its state before Init.
class GameLifeTest : public GameFixture {};

TEST(GameApiTest, GetGameIsOneObjectAndAssignmentReturnsTheTarget) {
    EXPECT_EQ(&GetGame(), &GetGame());
    GameApi other;
    EXPECT_EQ(&(other = GetGame()), &other);
}

TEST_F(GameLifeTest, InitMakesTheFirstViewAxesAndHelpLinesOnlyOnce) {
    Game& engine = TheGame();
    EXPECT_EQ(Scene().azimuth, 195);
    EXPECT_EQ(Scene().elevation, 183);
    const float ends[6][3] = {{9, 0, 0}, {0, 9, 0}, {0, 0, 9}, {-9, 0, 0}, {0, -9, 0}, {0, 0, -9}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(engine.axisEnds[i].x, ends[i][0]);
        EXPECT_EQ(engine.axisEnds[i].y, ends[i][1]);
        EXPECT_EQ(engine.axisEnds[i].z, ends[i][2]);
        // GetPosition gives view coordinates, so the end is turned back to world axes in place;
        // that round trip is why a tolerance replaces the exact comparison used for axisEnds.
        Point3D far = engine.axes->axis[i]->b->GetPosition();
        ToWorld(far);
        EXPECT_NEAR(far.x, ends[i][0], 1e-4);
        EXPECT_NEAR(far.y, ends[i][1], 1e-4);
        EXPECT_NEAR(far.z, ends[i][2], 1e-4);
    }
    for (const CLine& line : engine.helpLines) {
        ASSERT_TRUE(line.a && line.b);
        // Compares the pointers, not the positions, so two separate ends at the same place would
        // still pass.
        EXPECT_NE(line.a, line.b);
    }
    EXPECT_EQ(Scene().coordinateFrame, engine.axes);
    EXPECT_EQ(Scene().drawContext, engine.dc.get());

    const CCoordinatePtr axes = engine.axes;
    const DDC* dc = engine.dc.get();
    // The fixture has already run Init, so this repeat must report 1 and keep the same axes and
    // drawing context objects.
    EXPECT_EQ(GetGame().Init(), 1);
    EXPECT_EQ(engine.axes, axes);
    EXPECT_EQ(engine.dc.get(), dc);
}

TEST_F(GameLifeTest, SetRendoxReturnsTheSurfaceAttachedBefore) {
    RecordingSurface first, second;
    EXPECT_EQ(GetGame().SetRendox(&first), surface);
    EXPECT_EQ(GetGame().SetRendox(&second), &first);
    // Reattaching the fixture's surface also keeps the engine from holding a pointer to a local
    // that is about to go.
    EXPECT_EQ(GetGame().SetRendox(surface), &second);
}

TEST_F(GameLifeTest, FrameClearsWhiteDrawsBetweenBeginAndEndThenPresents) {
    RecordingSurface recording;
    GetGame().SetRendox(&recording);
    EXPECT_EQ(GetGame().Go(), 1);
    // Put back before the checks, since a failing ASSERT leaves the test at once.
    GetGame().SetRendox(surface);

    ASSERT_GE(recording.calls.size(), 4u);
    EXPECT_EQ(recording.calls[0], "Clear");
    EXPECT_EQ(recording.clearColour, static_cast<int>(0xFFFFFFFFu));
    EXPECT_EQ(recording.calls[1], "BeginFrame");
    EXPECT_EQ(recording.calls[recording.calls.size() - 2], "EndFrame");
    EXPECT_EQ(recording.calls.back(), "Present");
    // The axes are drawn by the engine and again as a scene shape: twice six segments.
    EXPECT_EQ(recording.lines.size(), 12u);
}

TEST_F(GameLifeTest, SetCDTShowHidesAndShowsTheAxesFromTheNextFrame) {
    // The +z half-axis is the vertical line above the view origin.
    const int x = Width / 2, y = Height / 2 - 100;
    GetGame().Go();
    EXPECT_EQ(FramePixel(x, y), 0x000000);
    EXPECT_EQ(GetGame().SetCDTShow(0), 0);
    // FramePixel reads the last presented frame, so the switch shows only after another Go.
    GetGame().Go();
    EXPECT_EQ(FramePixel(x, y), 0xFFFFFF);
    EXPECT_EQ(GetGame().SetCDTShow(1), 0);
    GetGame().Go();
    EXPECT_EQ(FramePixel(x, y), 0x000000);
}

TEST(GameBeforeInitTest, ViewAxesSurfaceAndFrameChangeNothing) {
    // An engine object on which Init never ran: no drawing context, no axes.
    Game fresh;
    // View() belongs to no single engine object, so the test compares with a snapshot, whatever
    // view earlier tests left.
    const ViewState before = View();
    fresh.SetView(900, 450, 0);
    fresh.Origin(7, 9);
    fresh.SetAxesVisible(0);
    EXPECT_EQ(fresh.scene.azimuth, 195);
    EXPECT_EQ(fresh.scene.elevation, 183);
    EXPECT_EQ(View().originX, before.originX);
    EXPECT_EQ(View().originY, before.originY);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(View().viewMatrix.m[r][c], before.viewMatrix.m[r][c]);
    EXPECT_EQ(fresh.scene.SetCorDTShow(true), 0);

    RecordingSurface recording;
    EXPECT_EQ(fresh.SetRendox(&recording), nullptr);
    // The surface is refused, not stored, so Frame still returns 1 but makes no call on it.
    EXPECT_EQ(fresh.surface, nullptr);
    EXPECT_EQ(fresh.Frame(), 1);
    EXPECT_TRUE(recording.calls.empty());
}

}  // namespace
