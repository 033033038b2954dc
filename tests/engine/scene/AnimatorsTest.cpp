// Motion and rotation animators: the step rules and their turning points.
#include <gtest/gtest.h>

#include <cmath>

#include "SceneTestSupport.h"
#include "animation/Move.h"
#include "animation/Rotater.h"

namespace {

using AnimatorsTest = SceneTest;

// A step may carry t past the end of the segment: t is not clamped, and the direction reverses
// instead. From 0.9995 the first step of 0.001 gives 1.0005, and the second, now with step -0.001,
// returns to 0.9995.
TEST_F(AnimatorsTest, PointOnSegmentTurnsBackAfterLeavingTheSegment) {
    boost::shared_ptr<PointOL> p(new PointOL);
    p->line = Segment(Point3D(0, 0, 0), Point3D(0, 1, 0));
    p->t = 0.9995f;
    Move move;
    move.pointOnLine = p;
    move.Step();
    EXPECT_NEAR(p->t, 1.0005f, 1e-6f);
    move.Step();
    EXPECT_NEAR(p->t, 0.9995f, 1e-6f);
    EXPECT_FLOAT_EQ(p->step, -0.001f);
}

TEST_F(AnimatorsTest, FreePointOscillatesAlongTheGuide) {
    auto p = Free(0, 0, 0);
    Move move;
    move.freePoint = p;
    move.guide = Segment(Point3D(0, 0, 0), Point3D(0, 0, 1));  // length 1 along z
    move.origin = p->GetPosition();
    move.Step();
    EXPECT_NEAR(p->GetPosition().z, 0.004f, 1e-6f);
    EXPECT_NEAR(move.offset, 0.004f, 1e-6f);

    // One step moves 0.004 along a guide of length 1, so the end is reached after about 1 / 0.004
    // = 250 steps. Rounding in the summed offset decides whether the turn comes a step sooner or
    // later, hence the window of 250 to 252 below.
    float highest = 0.0f;
    int firstFall = 0;
    for (int i = 2; i <= 600; ++i) {
        const float before = p->GetPosition().z;
        move.Step();
        const float z = p->GetPosition().z;
        highest = std::max(highest, z);
        // Zero means no fall seen yet, so only the first turn is recorded. If the point never
        // turned, the zero would fail the lower bound.
        if (!firstFall && z < before) firstFall = i;
        EXPECT_GE(z, -0.004f - 1e-4f);
        EXPECT_LE(z, 1.004f + 1e-4f);
        EXPECT_NEAR(p->GetPosition().y, 0.0f, 1e-6f);
    }
    EXPECT_GE(firstFall, 250);
    EXPECT_LE(firstFall, 252);
    EXPECT_GT(highest, 1.0f);
}

TEST_F(AnimatorsTest, ZeroLengthGuideLeavesTheFreePointAlone) {
    auto p = Free(0, 1, 2);
    auto end = Free(0, 3, 3);
    Move move;
    move.freePoint = p;
    // Both ends are the same point, so the guide has no direction to move along; the offset must
    // stay at 0 too.
    move.guide = Segment(end, end);
    move.origin = p->GetPosition();
    for (int i = 0; i < 3; ++i) move.Step();
    ExpectNear(p->GetPosition(), Point3D(0, 1, 2));
    EXPECT_FLOAT_EQ(move.offset, 0.0f);
}

TEST_F(AnimatorsTest, RotaterTurnsSegmentAboutAxisAndCompletesAFullTurn) {
    CLinePtr axis = Segment(Point3D(0, 0, 0), Point3D(0, 0, 1));  // the screen's z axis
    auto pivot = Free(0, 0, 0);
    auto tip = Free(0, 1, 0);
    Rotater rotater;
    rotater.axis = axis;
    rotater.targets.push_back(Segment(pivot, tip));
    rotater.Step();
    const float a = 0.3f * static_cast<float>(M_PI) / 180.0f;
    ExpectNear(pivot->GetPosition(), Point3D(0, 0, 0));
    EXPECT_NEAR(std::hypot(tip->GetPosition().x, tip->GetPosition().y), 1.0f, 1e-5f);
    // The absolute value leaves the sense of the turn open; only its size, sin(0.3 degrees) or
    // about 0.00524, is tested.
    EXPECT_NEAR(std::fabs(tip->GetPosition().x), std::sin(a), 1e-5f);
    // One step is already done, so the loop starts at 1: 1200 steps of 0.3 degrees make 360. The
    // tolerance is wider here because rounding builds up over the turn.
    for (int i = 1; i < 1200; ++i) rotater.Step();
    ExpectNear(tip->GetPosition(), Point3D(0, 1, 0), 1e-3f);
}

TEST_F(AnimatorsTest, RotaterLeavesAFaceAloneAndIgnoresADegenerateAxis) {
    // The vertex lies off the axis, so it would visibly move if the face were turned.
    auto vertex = Free(0, 1, 0);
    FacePtr face(new Face);
    face->AddVertex(vertex);
    Rotater rotater;
    rotater.axis = Segment(Point3D(0, 0, 0), Point3D(0, 0, 1));
    rotater.targets.push_back(face);
    rotater.Step();
    ExpectNear(vertex->GetPosition(), Point3D(0, 1, 0));

    auto point = Free(0, 1, 0);
    auto same = Free(0, 2, 2);
    rotater.axis = Segment(same, same);
    rotater.targets = {point};
    rotater.Step();
    ExpectNear(point->GetPosition(), Point3D(0, 1, 0));
}

}  // namespace
