// How many pieces a round curve is drawn with: enough for its size on
// screen, and never more than a bounded number however large the image (a
// document's view can make a circle billions of pixels across).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shapes/RoundCurve.h"

namespace {

constexpr double fullTurn = 6.28318530717958647692;

TEST(RoundCurvePiecesTest, EnoughForTheImageAndBoundedForAnySize) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double semiMajor;
        int chords;
    } cases[] = {
        {0.0, 16},    // a speck: the quarter-turn step's 16 chords
        {100.0, 45},  // chords of sqrt(2 / 100) rad stray a quarter pixel
        {1e30, 1 << 16},
        {inf, 1 << 16},
        {nan, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.semiMajor);
        EXPECT_EQ(ChordPieces(c.semiMajor, fullTurn), c.chords);
        const int beziers = BezierPieces(c.semiMajor, fullTurn);
        EXPECT_GE(beziers, 1);
        EXPECT_LE(beziers, 1 << 16);
    }
    EXPECT_EQ(BezierPieces(1e300, fullTurn), 1 << 16);
}

}  // namespace
