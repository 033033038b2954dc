// Whole frames compared with reference pictures: the scene right after start
// (the axes alone) and a small figure with a solid hiding what lies behind it.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "ReferenceImage.h"

namespace {

class GamePictureTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Every change of view takes the axes' end points to world coordinates
        // and back, a rounding away from where Init put them, so a pixel may
        // move. Giving the axes their ends afresh makes the picture the same
        // whichever tests ran before in this process.
        Game& engine = TheGame();
        engine.axes->SetFromCoordinates(engine.axisEnds, 6);
    }
};

TEST_F(GamePictureTest, TheSceneAfterStartShowsTheAxesOnly) {
    GetGame().Go();
    EXPECT_TRUE(MatchesReference(*surface, "default_scene"));
}

TEST_F(GamePictureTest, ATetrahedronHidesTheSegmentAndAxesBehindIt) {
    GameApi& game = GetGame();
    game.CreatePN(1, 1, 0, "");
    game.CreatePN(3, 1, 0, "");
    game.CreatePN(2, 3, 0, "");
    game.CreatePN(2, 1.7f, 2, "");
    game.CreatePolyhedron();
    game.ClearSelected();
    // A segment across the screen, well behind the solid as seen from the viewer.
    game.CreatePN(0.0f, -1.1f, -0.4f, "");
    game.CreatePN(-1.3f, 2.6f, -0.4f, "");
    game.ConstructLine();
    game.ClearSelected();
    game.Go();
    EXPECT_TRUE(MatchesReference(*surface, "tetrahedron"));
}

}  // namespace
