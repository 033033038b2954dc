// Snapshots of the scene in memory, as undo keeps them: every number, the
// current point and the picture come back exactly, and bytes that are not a
// snapshot change nothing.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "DocumentTestSupport.h"
#include "GameFixture.h"

namespace {

class SnapshotTest : public GameFixture {
protected:
    static std::string Snapshot() {
        std::string bytes;
        EXPECT_EQ(GetGame().SaveSnapshot(bytes), 1);
        return bytes;
    }

    static std::vector<Point3D> Positions() {
        std::vector<Point3D> positions;
        for (const PointPtr& point : Scene().points) positions.push_back(point->GetPosition());
        return positions;
    }

    std::vector<int> Picture() const {
        std::vector<int> pixels;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) pixels.push_back(FramePixel(x, y));
        return pixels;
    }
};

void ExpectSamePositions(const std::vector<Point3D>& actual, const std::vector<Point3D>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].x, expected[i].x) << "point " << i;
        EXPECT_EQ(actual[i].y, expected[i].y) << "point " << i;
        EXPECT_EQ(actual[i].z, expected[i].z) << "point " << i;
    }
}

// A cube of edge 2 with a corner at the origin.
void BuildCube() {
    GameApi& g = GetGame();
    g.ClearSelected();
    for (float z : {0.0f, 2.0f})
        for (float y : {0.0f, 2.0f})
            for (float x : {0.0f, 2.0f}) g.CreatePN(x, y, z, "");
    g.CreatePolyhedron();
}

// Deleted points leave nothing behind in later snapshots: after "全选" and
// "删除" of 1,000 segments, a new cube's snapshot is a fresh cube's size.
TEST_F(SnapshotTest, ASnapshotHoldsNothingOfDeletedObjects) {
    GameApi& g = GetGame();
    g.NewScene();
    BuildCube();
    const std::size_t fresh = Snapshot().size();
    g.NewScene();
    for (int i = 0; i < 1000; ++i) {
        g.CreatePN(0.001f * i, 1, 2, "");
        g.CreatePN(1, 0.001f * i, -2, "");
        g.ConstructLine();
        g.ClearSelected();
    }
    g.SelectAll();
    EXPECT_EQ(g.Delete(0), 3001);  // the segments, their ends and the axes
    BuildCube();
    const std::size_t afterDeleting = Snapshot().size();
    EXPECT_LE(afterDeleting, fresh + fresh / 10) << "a fresh cube's snapshot: " << fresh;
}

// Random coordinates: written with the eight digits of documents, many of
// them would come back one unit in the last place away.
TEST_F(SnapshotTest, EveryPositionAndThePictureComeBackExactly) {
    GameApi& g = GetGame();
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f);
    for (int i = 0; i < 300; ++i) g.CreatePN(coordinate(random), coordinate(random), coordinate(random), "");
    g.CreatePolyhedron();
    g.ConstructPoint(5);
    g.SetView(1234, 567, 0);
    const std::string bytes = Snapshot();
    const std::vector<Point3D> before = Positions();
    g.Go();
    const std::vector<int> picture = Picture();

    g.NewScene();
    State state{};
    ASSERT_EQ(g.LoadSnapshot(bytes, state), 1);
    EXPECT_EQ(state.azimuth, 1234);
    EXPECT_EQ(state.elevation, 567);
    ExpectSamePositions(Positions(), before);
    EXPECT_EQ(Snapshot(), bytes);
    g.Go();
    EXPECT_EQ(Picture(), picture);
}

TEST_F(SnapshotTest, TheCurrentPointComesBackWithTheScene) {
    GameApi& g = GetGame();
    float x = 0, y = 0, z = 0;
    std::string name;
    State state{};

    // None at all.
    const std::string empty = Snapshot();
    ASSERT_EQ(g.LoadSnapshot(empty, state), 1);
    EXPECT_EQ(g.GetCurrentPoint(x, y, z, name), 0);

    g.CreatePN(1, 2, 3, "A");
    g.CreatePN(-1, 0, 2, "B");
    const std::string atB = Snapshot();
    g.CreatePN(4, 4, 4, "C");
    ASSERT_EQ(g.LoadSnapshot(atB, state), 1);
    ASSERT_EQ(g.GetCurrentPoint(x, y, z, name), 2);
    EXPECT_EQ(name, "B");
    EXPECT_NEAR(x, -1, 1e-5);
    EXPECT_NEAR(z, 2, 1e-5);
    // ReSetP reaches it.
    g.ReSetP(0, 0, 1, "D");
    EXPECT_EQ(Scene().points.back()->label->text, "D");

    // A deleted current point is no longer in the scene a snapshot holds.
    g.SelectAll();
    g.Delete(0);
    ASSERT_EQ(g.LoadSnapshot(Snapshot(), state), 1);
    EXPECT_EQ(g.GetCurrentPoint(x, y, z, name), 0);
}

TEST_F(SnapshotTest, BytesThatAreNoSnapshotChangeNothing) {
    GameApi& g = GetGame();
    BuildCornerTetrahedron("甲", "B");
    g.Move(4);
    const std::string good = Snapshot();
    const std::size_t separator = good.rfind('\n');
    ASSERT_NE(separator, std::string::npos);
    const std::string document = good.substr(0, separator);
    // A text longer than the whole input.
    std::string hugeText = good;
    hugeText.replace(good.find(" 1 B "), 5, " 999999999 B ");
    const std::string cases[] = {
        "",
        "\n0",
        "not a scene\n0",
        document,
        document + "\n",
        document + "\nx",
        document + "\n1x",
        document + "\n99999999999999999999999",
        good.substr(0, good.size() / 2) + "\n0",
        hugeText,
    };
    g.ClearSelected();
    const std::string before = Snapshot();
    for (const std::string& bytes : cases) {
        State state{7, 7, 7, 7, 7, 7};
        EXPECT_EQ(g.LoadSnapshot(bytes, state), 0) << bytes.size() << " bytes";
        EXPECT_EQ(state.azimuth, 7);
        EXPECT_EQ(state.unitY, 7);
        EXPECT_EQ(Snapshot(), before) << bytes.size() << " bytes";
    }
}

TEST_F(SnapshotTest, CurrentPointIsDescribedInWorldCoordinates) {
    GameApi& g = GetGame();
    g.NewScene();
    float x = 9, y = 9, z = 9;
    std::string name = "unchanged";
    EXPECT_EQ(g.GetCurrentPoint(x, y, z, name), 0);
    EXPECT_EQ(x, 9);
    EXPECT_EQ(name, "unchanged");

    g.CreatePN(1.5f, -2, 0.25f, "P");
    ASSERT_EQ(g.GetCurrentPoint(x, y, z, name), 2);
    EXPECT_NEAR(x, 1.5f, 1e-5);
    EXPECT_NEAR(y, -2, 1e-5);
    EXPECT_NEAR(z, 0.25f, 1e-5);
    EXPECT_EQ(name, "P");

    g.CreatePN(3.5f, 0, 0.25f, "");
    g.ConstructPoint(5);  // the centroid of both: a dependent point without a label
    ASSERT_EQ(g.GetCurrentPoint(x, y, z, name), 1);
    EXPECT_NEAR(x, 2.5f, 1e-5);
    EXPECT_EQ(name, "");
}

}  // namespace
