// Memory that a replaced scene held goes with it: undo and redo, reads, and
// dropped motions and buttons leave the number of live blocks where it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../fuzz/DocumentExercise.h"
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

    // Runs `step` 3 times to let every table reach its size, then counts how
    // many of 10 more steps leave a different number of live blocks than the
    // step before them. A step that replaces the scene as a whole by the same
    // one must leave nothing behind, not even for a while: state that grows
    // from step to step and is trimmed now and then is what makes a fuzzer
    // give up looking for leaks.
    static int StepsThatChangeMemory(const std::function<void()>& step) {
        for (int i = 0; i < 3; ++i) step();
        int changed = 0;
        for (int i = 0; i < 10; ++i) {
            const long before = LiveAllocations();
            step();
            changed += LiveAllocations() != before;
        }
        return changed;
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

TEST_F(SceneMemoryTest, ReplacingTheSceneByTheSameLeavesExactlyWhatWasThere) {
    BuildFigure();
    const std::string document = SavedScene();
    std::string snapshot;
    ASSERT_EQ(GetGame().SaveSnapshot(snapshot), 1);
    // Refused only at its end, after every object in it was made.
    const std::string refused = document.substr(0, document.size() - 4) + "x 9\n";
    State state{};
    struct Row {
        std::string name;
        std::function<void()> step;
    };
    std::vector<Row> rows = {
        {"read", [&] { ASSERT_TRUE(LoadSceneText(document)); }},
        {"refused read", [&] { ASSERT_FALSE(LoadSceneText(refused)); }},
        {"undo", [&] { ASSERT_EQ(GetGame().LoadSnapshot(snapshot, state), 1); }},
        {"new scene after a read",
         [&] {
             ASSERT_TRUE(LoadSceneText(document));
             ASSERT_EQ(GetGame().NewScene(), 1);
         }},
    };
    // The fuzzer's seeds, read and used as the fuzzer does.
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(fs::path(QUORIX_TEST_DATA) / "fuzz" / "corpus")) {
        std::ifstream in(entry.path(), std::ios::binary);
        auto bytes = std::make_shared<std::string>(std::istreambuf_iterator<char>(in),
                                                   std::istreambuf_iterator<char>());
        rows.push_back({entry.path().filename().string(), [bytes] {
                            ExerciseDocument(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                             bytes->size());
                        }});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(LoadSceneText(document));
        EXPECT_EQ(StepsThatChangeMemory(row.step), 0);
    }
    GetGame().NewScene();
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
