// The 3-D cursor and the view: the mouse handlers' mappings and reports, the
// right-button height drag, the help lines, and a change of view that keeps
// every free point in its world place.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

class GameCursorTest : public GameFixture {
protected:
    static Point3D WorldOf(const PointPtr& p) {
        Point3D q = p->GetPosition();
        ToWorld(q);
        return q;
    }

    static void ExpectWorld(const PointPtr& p, float x, float y, float z) {
        const Point3D q = WorldOf(p);
        EXPECT_NEAR(q.x, x, 1e-4);
        EXPECT_NEAR(q.y, y, 1e-4);
        EXPECT_NEAR(q.z, z, 1e-4);
    }
};

TEST_F(GameCursorTest, HelpLinesTieTheCursorToTheAxes) {
    Game& engine = TheGame();
    GetGame().HelpLine(1);
    engine.cursorX = 2;
    engine.cursorY = 3;
    engine.cursorHeight = 1;
    engine.UpdateHelpLines();

    const float expected[4][6] = {
        {2, 0, 0, 2, 3, 0},  // from the x axis to the foot
        {0, 3, 0, 2, 3, 0},  // from the y axis to the foot
        {0, 0, 1, 2, 3, 1},  // from the z axis, level with the cursor
        {2, 3, 0, 2, 3, 1},  // up from the foot
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const float* e = expected[i];
        ExpectWorld(engine.helpLines[i].a, e[0], e[1], e[2]);
        ExpectWorld(engine.helpLines[i].b, e[3], e[4], e[5]);
    }

    // Switched off they stay where they are, even when the cursor moves; switched
    // on again they wait for the next mouse event.
    float a = 0, b = 0, c = 0;
    std::string name;
    GetGame().HelpLine(0);
    GetGame().OnLButtonDown(600, 20, a, b, c, name);
    GetGame().OnLButtonUp(600, 20, a, b, c);
    ExpectWorld(engine.helpLines[3].b, 2, 3, 1);
    GetGame().HelpLine(1);
    ExpectWorld(engine.helpLines[3].b, 2, 3, 1);
    GetGame().OnMouseMove(610, 30, a, b, c);  // no button held: nothing moves
    ExpectWorld(engine.helpLines[3].b, 2, 3, 1);
    GetGame().OnLButtonUp(610, 30, a, b, c);
    ExpectWorld(engine.helpLines[3].b, engine.cursorX, engine.cursorY, engine.cursorHeight);
}

TEST_F(GameCursorTest, ALeftPressPutsTheCursorUnderTheMouseAtItsHeight) {
    Game& engine = TheGame();
    engine.cursorHeight = 1.5f;
    const WindowPoint w = PixelOf(Point3D(2, -1, 1.5f));
    float a = 0, b = 0, c = 0;
    std::string name = "kept";
    GetGame().OnLButtonDown(w.x, w.y, a, b, c, name);
    EXPECT_EQ(name, "kept");
    // The pixel grid puts the cursor within a hundredth of a unit on screen.
    EXPECT_NEAR(a, 2, 0.05);
    EXPECT_NEAR(b, -1, 0.05);
    EXPECT_EQ(c, 1.5f);
    EXPECT_EQ(engine.cursorX, a);
    EXPECT_EQ(engine.cursorY, b);

    // Dragging follows the mouse; the release maps the mouse but keeps the cursor.
    const WindowPoint v = PixelOf(Point3D(0, 1, 1.5f));
    GetGame().OnMouseMove(v.x, v.y, a, b, c);
    EXPECT_NEAR(engine.cursorX, 0, 0.05);
    EXPECT_NEAR(engine.cursorY, 1, 0.05);
    const float x = engine.cursorX, y = engine.cursorY;
    GetGame().OnLButtonUp(w.x, w.y, a, b, c);
    EXPECT_NEAR(a, 2, 0.05);
    EXPECT_EQ(engine.cursorX, x);
    EXPECT_EQ(engine.cursorY, y);

    // With no button held a move reports nothing.
    a = 7, b = 8, c = 9;
    GetGame().OnMouseMove(v.x, v.y, a, b, c);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 8);
    EXPECT_EQ(c, 9);
}

TEST_F(GameCursorTest, ARightDragRaisesTheCursorStraightUp) {
    Game& engine = TheGame();
    float a = 0, b = 0, c = 0;
    EXPECT_EQ(GetGame().OnRButtonDown(100, 200, a, b, c), 0);
    const float x = engine.cursorX, y = engine.cursorY;
    EXPECT_EQ(x, a);
    EXPECT_EQ(y, b);
    EXPECT_EQ(c, 0.0f);

    GetGame().OnMouseMove(100, 150, a, b, c);
    float y0 = 0, z0 = 0, y1 = 0, z1 = 0;
    ScreenToSidePlane(100, 200, y0, z0);
    ScreenToSidePlane(100, 150, y1, z1);
    EXPECT_GT(z1 - z0, 0.0f);  // up the screen is up in the world
    EXPECT_FLOAT_EQ(engine.cursorHeight, z1 - z0);
    EXPECT_EQ(c, engine.cursorHeight);
    EXPECT_EQ(engine.cursorX, x);
    EXPECT_EQ(engine.cursorY, y);
    float ea = 0, eb = 0;
    ScreenToWorldAtHeight(100, 150, engine.cursorHeight, ea, eb);
    EXPECT_EQ(a, ea);
    EXPECT_EQ(b, eb);

    EXPECT_EQ(GetGame().OnRButtonUp(100, 150, a, b, c), 0);
    EXPECT_EQ(a, x);
    EXPECT_EQ(b, y);
    EXPECT_EQ(c, engine.cursorHeight);
    EXPECT_EQ(engine.dragging, 0);
    EXPECT_FALSE(engine.heightDrag);
}

TEST_F(GameCursorTest, SetViewKeepsFreePointsInTheirWorldPlaceAndWrapsAngles) {
    GetGame().CreatePN(1, 2, 3, "");
    const PointPtr point = Scene().points.front();
    const int views[][2] = {{900, 300}, {3600 + 195, 183}, {-10, -20}};
    const int stored[][2] = {{900, 300}, {195, 183}, {3590, 3580}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        GetGame().SetView(views[i][0], views[i][1], 0);
        EXPECT_EQ(Scene().azimuth, stored[i][0]);
        EXPECT_EQ(Scene().elevation, stored[i][1]);
        ExpectWorld(point, 1, 2, 3);
    }
    GetGame().SetView(195, 183, 0);
    // The world z axis stands upright on the screen.
    Point3D up(0, 0, 1);
    ToView(up);
    EXPECT_NEAR(up.y, 0.0f, 1e-6);
}

}  // namespace
