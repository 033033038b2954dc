// Memory that a replaced scene held goes with it: undo and redo, reads, and
// dropped motions and buttons leave the number of live blocks where it was.
#include <gtest/gtest.h>

#include <string>

#include "DocumentTestSupport.h"
#include "GameFixture.h"
#include "LiveAllocations.h"

namespace {

class SceneMemoryTest : public GameFixture {
protected:
    // About a thousand objects: labelled points, segments between them,
    // points on those segments and a solid.
    static void BuildFigure() {
        GameApi& g = GetGame();
        Container& s = Scene();
        for (int i = 0; i < 250; ++i) {
            g.ClearSelected();
            g.CreatePN(0.01f * i, 1.0f, 0.5f, "P");
            g.CreatePN(1.0f, 0.01f * i, -0.5f, "");
            s.selectedPoints = {*std::prev(s.points.end(), 2), s.points.back()};
            g.ConstructLine();
            g.ConstructPoint(2);
        }
        g.ClearSelected();
        BuildCornerTetrahedron("T");
        g.ClearSelected();
    }

    // Runs `step` 5 times to let every table reach its size, then 20 times
    // more: the live blocks may not grow with the number of steps.
    template <class Step>
    static long GrowthOver(Step step) {
        for (int i = 0; i < 5; ++i) step();
        const long settled = LiveAllocations();
        for (int i = 0; i < 20; ++i) step();
        return LiveAllocations() - settled;
    }
};

TEST_F(SceneMemoryTest, UndoAndRedoKeepMemoryFlat) {
    BuildFigure();
    std::string before, after;
    ASSERT_EQ(GetGame().SaveSnapshot(before), 1);
    GetGame().CreatePN(2, 2, 2, "Q");
    ASSERT_EQ(GetGame().SaveSnapshot(after), 1);
    State state{};
    const long growth = GrowthOver([&] {
        ASSERT_EQ(GetGame().LoadSnapshot(before, state), 1);
        ASSERT_EQ(GetGame().LoadSnapshot(after, state), 1);
    });
    EXPECT_LE(growth, 0);
}

TEST_F(SceneMemoryTest, ReadsKeepMemoryFlat) {
    BuildFigure();
    const std::string document = SavedScene();
    EXPECT_LE(GrowthOver([&] { ASSERT_TRUE(LoadSceneText(document)); }), 0);
}

// A deleted labelled point held only by a motion or a button, and its label,
// hold each other: dropping the motion or button frees both.
TEST_F(SceneMemoryTest, DroppedMotionsAndButtonsFreeWhatOnlyTheyHeld) {
    GameApi& g = GetGame();
    const long growth = GrowthOver([&] {
        g.CreatePN(0, 0, 0, "A");
        g.CreatePN(1, 0, 0, "B");
        g.ConstructLine();
        g.Rotator(1);
        g.Move(1);
        g.Hide(4);
        g.SelectAll();
        g.Delete(0);
        g.Rotator(3);
        g.Move(3);
        g.Hide(3);
        g.CreatePN(0, 0, 1, "");
        g.SelectAll();
        g.Delete(0);
    });
    EXPECT_LE(growth, 0);
}

}  // namespace
