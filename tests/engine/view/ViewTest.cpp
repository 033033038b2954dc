// The projection, the view rotation, the registry rewrite and the reverse
// mappings from window points back to world coordinates.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <cmath>

#include "math/AngleTables.h"
#include "view/CoordinateRegistry.h"
#include "view/ViewState.h"

namespace {

// ViewState is process-wide: every test starts from and returns to the defaults.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The view is assigned after the tables are filled, so each test begins with default
        // angles, origin and scale, whatever an earlier test left in the shared state.
        FillAngleTables();
        View() = ViewState();
    }
    void TearDown() override { View() = ViewState(); }

    // Takes the point by value because ToView rewrites its argument in place; the caller's world
    // point stays as it was.
    static Point3D WorldToView(Point3D p) {
        ToView(p);
        return p;
    }
};

// View x is depth and is dropped. With the default origin 300, 300 and 100 pixels per unit, the
// window gets 300 + 100 * y and 300 - 100 * z, so {5, 1, 2} lands on 400, 100.
TEST_F(ViewTest, ProjectDropsDepthAndTruncatesTowardZero) {
    struct Case {
        Point3D view;
        int x, y;
    } cases[] = {
        {{5, 1, 2}, 400, 100},
        {{5, -1, -2}, 200, 500},
        {{0, 1.009f, 0}, 400, 300},    // 400.9 -> 400
        {{0, -3.005f, 0}, 0, 300},     // -0.5 -> 0, not -1
        {{-7, 0, 3.0049f}, 300, 0},    // -0.49 -> 0
    };
    for (const Case& c : cases) {
        const WindowPoint w = Project(c.view);
        EXPECT_EQ(w.x, c.x) << c.view.y;
        EXPECT_EQ(w.y, c.y) << c.view.z;
    }
}

// 1e30 units times 100 is far outside int, and converting such a float to int is undefined in C++,
// so the value has to be limited first. Window y grows downward, hence the opposite signs of z and
// far.y.
TEST_F(ViewTest, FarAwayPositionsSaturateInsteadOfOverflowing) {
    const WindowPoint far = Project(Point3D(0, 1e30f, -1e30f));
    EXPECT_GT(far.x, 100000000);
    EXPECT_GT(far.y, 100000000);
    const WindowPoint nearFar = Project(Point3D(0, -1e30f, 1e30f));
    EXPECT_LT(nearFar.x, -100000000);
    EXPECT_LT(nearFar.y, -100000000);
}

// Angles are in tenths of a degree: 183 is an elevation of 18.3 degrees, which takes world up to
// about (0.314, 0, 0.949), leaning along the depth axis but not sideways.
TEST_F(ViewTest, DefaultViewPutsWorldZStraightUp) {
    ASSERT_TRUE(SetViewAngles(195, 183));
    const Point3D up = WorldToView(Point3D(0, 0, 1));
    const double elevation = 18.3 * M_PI / 180.0;
    EXPECT_NEAR(up.x, std::sin(elevation), 1e-6);
    EXPECT_NEAR(up.y, 0.0, 1e-6);
    EXPECT_NEAR(up.z, std::cos(elevation), 1e-6);
}

TEST_F(ViewTest, AnglesWrapIntoOneTurnIncludingNegativeOnes) {
    SetViewAngles(195, 183);
    const Matrix3 reference = View().viewMatrix;
    // One turn is 3600 tenths, so these pairs are the reference angles moved by one or two whole
    // turns. The matrices are compared exactly, with no tolerance.
    for (auto angles : {std::pair<int, int>{3600 + 195, 183}, {195 - 3600, 183 - 7200}}) {
        SetViewAngles(angles.first, angles.second);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(View().viewMatrix.m[i][j], reference.m[i][j]);
    }
}

TEST_F(ViewTest, RegisteredRecordsKeepTheirWorldPositionAcrossViews) {
    SetViewAngles(195, 183);
    auto record = boost::make_shared<Point3D>(WorldToView(Point3D(1, 2, 3)));
    RegisterCoordinate(record);
    for (auto angles : {std::pair<int, int>{450, 300}, {3000, 3500}, {195, 183}, {10, 899}}) {
        // The view change is passed as a callback because a record holds view coordinates: its
        // world position depends on the old matrix before the call and on the new one after it.
        ReexpressRegistry([&] { SetViewAngles(angles.first, angles.second); });
        // Converted in a copy, so the registered record stays in view coordinates for the next
        // turn and rounding errors of all four turns add up.
        Point3D world = *record;
        ToWorld(world);
        EXPECT_NEAR(world.x, 1.0f, 1e-5f);
        EXPECT_NEAR(world.y, 2.0f, 1e-5f);
        EXPECT_NEAR(world.z, 3.0f, 1e-5f);
    }
}

TEST_F(ViewTest, RegistryReusesEntriesNobodyElseHolds) {
    auto kept = boost::make_shared<Point3D>(7, 7, 7);
    RegisterCoordinate(kept);
    RegisterCoordinate(boost::make_shared<Point3D>());  // its owner lets go at once
    // The registry is process-wide and this fixture does not empty it, so the test compares sizes
    // rather than expecting a fixed count.
    const std::size_t size = CoordinateRegistry().size();
    RegisterCoordinate(boost::make_shared<Point3D>(1, 2, 3));  // takes a free entry
    EXPECT_EQ(CoordinateRegistry().size(), size);
    int keptEntries = 0;
    for (const CoordinateRecord& entry : CoordinateRegistry()) keptEntries += entry == kept;
    EXPECT_EQ(keptEntries, 1);
}

TEST_F(ViewTest, ScreenToWorldAtHeightInvertsTheProjection) {
    SetViewAngles(195, 183);
    View().originX = 512;
    View().originY = 384;
    struct Case {
        float x, y, h;
    } cases[] = {{0, 0, 0}, {1, 2, 0}, {-3, 1.5f, 2}, {4, -4, -1}};
    for (const Case& c : cases) {
        const WindowPoint w = Project(WorldToView(Point3D(c.x, c.y, c.h)));
        float x = 0, y = 0;
        ScreenToWorldAtHeight(w.x, w.y, c.h, x, y);
        // One pixel is 0.01 view units; the ground plane is foreshortened by sin(18.3 deg).
        EXPECT_NEAR(x, c.x, 0.05f);
        // 0.01 / sin(18.3 deg) is about 0.032, so the tolerance covers the pixel fraction lost to
        // truncation in Project.
        EXPECT_NEAR(y, c.y, 0.05f);
    }
}

// At elevation 0 a pixel's line of sight runs parallel to the ground and meets it at no single
// point, so both coordinates get a fixed far value.
TEST_F(ViewTest, GroundPlaneSeenEdgeOnMapsFarAway) {
    SetViewAngles(195, 0);
    float x = 0, y = 0;
    ScreenToWorldAtHeight(310, 290, 0, x, y);
    EXPECT_EQ(x, 100000.0f);
    EXPECT_EQ(y, 100000.0f);
}

TEST_F(ViewTest, HeightDeltaFollowsTheMouseUpTheScreen) {
    SetViewAngles(195, 183);
    EXPECT_EQ(HeightDelta(100, 200, 100, 200), 0.0f);
    // 50 pixels up on the plane x = 0: half a unit on screen, which is the
    // world height times cos(elevation).
    EXPECT_NEAR(HeightDelta(100, 200, 100, 150), 0.5 / std::cos(18.3 * M_PI / 180.0), 1e-4);
}

// A zero vector has no direction to normalise. The call still returns 1, so the result does not
// tell whether the view changed; a NaN in either compared entry would fail the equality.
TEST_F(ViewTest, ZeroViewDirectionChangesNothing) {
    SetViewAngles(195, 183);
    const Matrix3 before = View().viewMatrix;
    EXPECT_EQ(SetViewDirection(0, 0, 0, 1), 1);
    EXPECT_EQ(View().viewMatrix.m[0][0], before.m[0][0]);
    EXPECT_EQ(View().viewMatrix.m[2][1], before.m[2][1]);
}

}  // namespace
