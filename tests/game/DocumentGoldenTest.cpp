// The document layout pinned by a file written once and kept: every other
// document test compares the writer with its own reader, so two members
// swapped in both would pass them all while every older file read wrongly.
// The values below are read off the file's own text.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "GameFixture.h"
#include "scene/ButtonLayout.h"
#include "scene/SceneLinks.h"
#include "view/CoordinateRegistry.h"

namespace {

using DocumentGoldenTest = GameFixture;

TEST_F(DocumentGoldenTest, EveryKindReadsAsWritten) {
    const std::string path = std::string(QUORIX_TEST_DATA) + "/fuzz/corpus/every-kind.qrx";
    State state{};
    ASSERT_EQ(GetGame().LoadFile(path.c_str(), state), 1);

    // The view and the button column.
    EXPECT_EQ(state.azimuth, 195);
    EXPECT_EQ(state.elevation, 183);
    EXPECT_EQ(state.originX, 300);
    EXPECT_EQ(state.unitX, 100);
    EXPECT_EQ(std::make_tuple(buttonHeight, buttonWidth, buttonLeft, nextButtonTop),
              std::make_tuple(20, 40, 5, 53));

    // The registry: record 1 is the end of the first axis, in view coordinates.
    const std::list<CoordinateRecord>& registry = CoordinateRegistry();
    ASSERT_EQ(registry.size(), 31u);
    const Point3D& axisEnd = **std::next(registry.begin());
    EXPECT_EQ(std::make_tuple(axisEnd.x, axisEnd.y, axisEnd.z, axisEnd.w),
              std::make_tuple(8.0547104f, -3.004262f, -2.663841f, 1.0f));

    std::set<std::tuple<int, int, int, int>> rectangles;  // bottom, left, right, top
    std::set<std::tuple<float, float, float>> starts;     // of motions of free points
    std::set<std::string> labels;
    int pointsOnSegments = 0;
    for (const ShapePtr& shape : ReachableShapes(Scene())) {
        if (auto* button = dynamic_cast<Button*>(shape.get())) {
            rectangles.insert({button->bottom, button->left, button->right, button->top});
            for (const MovePtr& move : button->moves) {
                EXPECT_EQ(move->speed, 0.004f);
                EXPECT_EQ(move->offset, 0.0f);
                if (move->freePoint) starts.insert({move->origin.x, move->origin.y, move->origin.z});
            }
        } else if (auto* label = dynamic_cast<Label*>(shape.get())) {
            labels.insert(label->text);
        } else if (auto* onSegment = dynamic_cast<PointOL*>(shape.get())) {
            ++pointsOnSegments;
            EXPECT_EQ(onSegment->t, 0.5f);
            EXPECT_EQ(onSegment->step, 0.001f);
        }
    }
    // A button made by code 1 is never placed.
    EXPECT_EQ(rectangles, (std::set<std::tuple<int, int, int, int>>{
                              {0, 0, 0, 0}, {25, 5, 45, 5}, {49, 5, 45, 29}}));
    EXPECT_EQ(starts, (std::set<std::tuple<float, float, float>>{
                          {-2.1097927f, -1.2176692f, 1.7510158f},
                          {-0.84209371f, 2.5528967f, 1.3317645f}}));
    EXPECT_EQ(labels, (std::set<std::string>{"顶点甲", "B"}));
    EXPECT_GE(pointsOnSegments, 1);
    GetGame().NewScene();
}

}  // namespace
