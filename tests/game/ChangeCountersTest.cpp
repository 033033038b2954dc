// The change counts the facade hands out, which commands move which count,
// and the work they save: kept positions and passes that are not run again.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "change/ChangeCounters.h"

namespace {

struct Moved {
    bool geometry, appearance, document;
};

Moved WhatMoves(const std::function<void()>& command) {
    unsigned long long g0, a0, d0, g1, a1, d1;
    GetGame().GetChangeCounts(g0, a0, d0);
    command();
    GetGame().GetChangeCounts(g1, a1, d1);
    return {g1 != g0, a1 != a0, d1 != d0};
}

class ChangeCountersTest : public GameFixture {
protected:
    // Free points A and B, then `length` points each halfway along the segment
    // joining the two before it: worked out afresh at every query, the last
    // one costs a number of evaluations that doubles with every link.
    static void BuildChain(int length) {
        GameApi& game = GetGame();
        game.CreatePN(0.0f, 0.0f, 0.0f, "");
        game.CreatePN(4.0f, 2.0f, 1.0f, "");
        Container& scene = Scene();
        std::vector<PointPtr> chain(scene.points.begin(), scene.points.end());
        for (int i = 0; i < length; ++i) {
            auto segment = boost::make_shared<CLine>();
            segment->SetEnds(chain[chain.size() - 2], chain.back());
            scene.AddLine(segment);
            auto point = boost::make_shared<PointOL>();
            point->line = segment;
            point->t = 0.5f;
            scene.AddPoint(point);
            chain.push_back(point);
        }
        CountChange(EveryChange);
    }

    static std::uint64_t EvaluationsOf(const std::function<void()>& work) {
        const std::uint64_t before = PositionEvaluations();
        work();
        return PositionEvaluations() - before;
    }
};

TEST_F(ChangeCountersTest, EachCommandMovesTheCountsOfWhatItChanges) {
    GameApi& game = GetGame();
    game.CreatePN(1.0f, 0.0f, 0.0f, "A");
    game.CreatePN(0.0f, 1.0f, 0.0f, "B");
    game.Go();
    float a = 0, b = 0, c = 0;
    struct Row {
        const char* command;
        std::function<void()> run;
        Moved expected;
    };
    const std::vector<Row> rows = {
        {"nothing", [] {}, {false, false, false}},
        {"a frame", [&] { game.Go(); }, {false, false, false}},
        {"a still picture", [&] { game.DrawInto(surface, 10, 10, 2); }, {false, false, false}},
        {"a mouse move, no button",
         [&] { game.OnMouseMove(5, 5, a, b, c); },
         {false, false, false}},
        {"saving a snapshot",
         [&] {
             std::string bytes;
             game.SaveSnapshot(bytes);
         },
         {false, false, false}},
        {"the view in use", [&] { game.SetView(195, 183, 0); }, {false, false, false}},
        {"select all", [&] { game.SelectAll(); }, {false, true, true}},
        {"a colour", [&] { game.SetColor(0x0000FF); }, {false, true, true}},
        {"clear the selection", [&] { game.ClearSelected(); }, {false, true, true}},
        {"the origin", [&] { game.Origin(100, 100); }, {false, true, true}},
        {"help lines", [&] { game.HelpLine(1); }, {false, true, false}},
        {"a turn of the view", [&] { game.SetView(300, 100, 0); }, {true, true, true}},
        {"a new point", [&] { game.CreatePN(0.0f, 0.0f, 1.0f, "C"); }, {true, true, true}},
        {"hiding the axes", [&] { game.SetCDTShow(0); }, {true, true, true}},
        {"a new scene", [&] { game.NewScene(); }, {true, true, true}},
    };
    for (const Row& row : rows) {
        const Moved moved = WhatMoves(row.run);
        EXPECT_EQ(moved.geometry, row.expected.geometry) << row.command;
        EXPECT_EQ(moved.appearance, row.expected.appearance) << row.command;
        EXPECT_EQ(moved.document, row.expected.document) << row.command;
    }
}

TEST_F(ChangeCountersTest, AnAnimationRunsUntilItIsStoppedAndEveryFrameMovesGeometry) {
    GameApi& game = GetGame();
    game.CreatePN(0.0f, 0.0f, 0.0f, "");
    game.CreatePN(3.0f, 0.0f, 0.0f, "");
    game.ConstructLine();
    EXPECT_EQ(game.AnimationRunning(), 0);
    game.ClearSelected();
    ClickAt(Point3D(1.5f, 0.0f, 0.0f));
    game.ConstructPoint(2);
    game.Move(1);
    EXPECT_EQ(game.AnimationRunning(), 1);
    const Moved frame = WhatMoves([&] { game.Go(); });
    EXPECT_TRUE(frame.geometry);
    EXPECT_TRUE(frame.document);
    game.Move(3);
    EXPECT_EQ(game.AnimationRunning(), 0);
}

TEST_F(ChangeCountersTest, AChainOfPointsOnSegmentsCostsLinearWorkPerFrame) {
    constexpr int Length = 40;
    BuildChain(Length);
    GameApi& game = GetGame();
    game.Go();
    // A turn of the view moves every point: each is worked out once per
    // change of geometry, a frame makes a few such changes.
    game.SetView(300, 120, 0);
    const std::uint64_t turning = EvaluationsOf([&] { game.Go(); });
    EXPECT_GE(turning, static_cast<std::uint64_t>(Length));
    EXPECT_LE(turning, static_cast<std::uint64_t>(4 * Length));
    // Nothing moved since: the frame works nothing out.
    game.Go();
    EXPECT_EQ(EvaluationsOf([&] { game.Go(); }), 0u);
}

TEST_F(ChangeCountersTest, WithoutKeptPositionsTheChainsWorkDoubles) {
    // The fault the kept positions mend, seen on a chain short enough to run
    // without them: every link doubles the work of a frame.
    BuildChain(16);
    GameApi& game = GetGame();
    SetCachesEnabled(false);
    const std::uint64_t fresh = EvaluationsOf([&] { game.Go(); });
    SetCachesEnabled(true);
    game.SetView(300, 120, 0);
    const std::uint64_t kept = EvaluationsOf([&] { game.Go(); });
    EXPECT_GT(fresh, 1000u * 16u);
    EXPECT_LE(kept, 4u * 16u);
}

TEST_F(ChangeCountersTest, AFrameAfterASelectionChangeRunsNoPassBeforeDrawing) {
    GameApi& game = GetGame();
    BuildChain(4);
    game.ConstructFace();
    game.Go();
    game.Go();
    const std::uint64_t prepared = TheGame().preparations;
    game.ClearSelected();
    game.SelectAll();
    game.SetColor(0x00FF00);
    game.Go();
    EXPECT_EQ(TheGame().preparations, prepared);
    game.SetView(100, 100, 0);
    game.Go();
    EXPECT_GT(TheGame().preparations, prepared);
}

// Round solids keep their curves' hidden parts like everything else, except
// across a change of units: those are sampled a few pixels apart.
TEST_F(ChangeCountersTest, RoundSolidsKeepTheirPassesUntilGeometryOrUnitsChange) {
    GameApi& game = GetGame();
    game.CreatePN(0, 0, 0, "");
    game.CreatePN(0, 0, 2, "");
    game.CreatePN(1, 0, 0, "");
    ASSERT_EQ(game.ConstructRound(1), 1);
    game.Go();
    game.Go();
    const std::uint64_t prepared = TheGame().preparations;
    game.ClearSelected();
    game.Go();
    EXPECT_EQ(TheGame().preparations, prepared);
    game.SetUnit(60, 60);
    game.Go();
    EXPECT_EQ(TheGame().preparations, prepared + 1);
    game.Go();
    EXPECT_EQ(TheGame().preparations, prepared + 1);
    game.SetUnit(100, 100);
}

}  // namespace
