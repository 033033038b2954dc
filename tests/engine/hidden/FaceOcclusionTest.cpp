// A face as an occluder: the outline order, the basic cases of hiding, the
// boundary cases where segments end on the face, and random segments against
// the sampled truth.
#include <random>

#include "HiddenLineSupport.h"

namespace hidden {
namespace {

using FaceOcclusionTest = ViewTest;

struct Case {
    const char* name;
    World a, b;
    Intervals expected;
};

void ExpectIntervals(const Intervals& actual, const Intervals& expected, const char* name,
                     float eps = 0.002f) {
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, eps) << name;
        EXPECT_NEAR(actual[i].second, expected[i].second, eps) << name;
    }
}

TEST_F(FaceOcclusionTest, BuildOrdersASquareGivenCrosswiseAroundItsCentre) {
    const std::vector<PointPtr> corners = AtAll({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const FacePtr face = FaceOf({corners[0], corners[2], corners[1], corners[3]});
    ASSERT_EQ(face->edges.size(), 4u);
    for (const CLinePtr& e : face->edges) {
        int i = 0, j = 0;
        while (corners[i] != e->a) ++i;
        while (corners[j] != e->b) ++j;
        EXPECT_TRUE((i + 1) % 4 == j || (j + 1) % 4 == i) << "side " << i << "-" << j;
    }
    // The closing side ends where the first side starts.
    EXPECT_EQ(face->edges.back()->b, face->edges.front()->a);
}

// In the identity view depth is world x: a unit square in the plane x = 0, seen from +x.
TEST_F(FaceOcclusionTest, HidesWhatLiesBehindItsOutline) {
    const FacePtr face = FaceOf(AtAll({{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}));
    const Case cases[] = {
        {"in front", {1, 0.2, 0.2}, {1, 0.8, 0.8}, {}},
        {"on the plane", {0, 0.2, 0.2}, {0, 0.8, 0.8}, {}},
        {"behind and inside", {-1, 0.2, 0.2}, {-1, 0.8, 0.8}, {{0, 1}}},
        {"behind and leaving", {-1, 0.5, 0.5}, {-1, 1.5, 0.5}, {{0, 0.5}}},
        {"piercing, far end inside", {1, 0.5, 0.5}, {-1, 0.5, 0.5}, {{0.5, 1}}},
        {"piercing, far end outside", {1, 0.4, 0.5}, {-1, 1.4, 0.5}, {{0.5, 0.6}}},
        {"passing behind across two edges", {-1, -0.5, 0.5}, {-1, 1.5, 0.5}, {{0.25, 0.75}}},
        {"behind but beside", {-1, 1.5, 0.2}, {-1, 1.5, 0.8}, {}},
    };
    for (const Case& c : cases) {
        const CLinePtr line = SegmentOf(At(c.a), At(c.b));
        ExpectIntervals(HiddenBy(*face, *line), c.expected, c.name);
    }
}

// Segments that end on the face's plane or outline, in the default view.
TEST_F(FaceOcclusionTest, SegmentsEndingOnTheFaceAreJudgedAsExactArithmeticWould) {
    UseDefaultView();
    const FacePtr face = FaceOf(AtAll({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
    const Case cases[] = {
        {"ending at a vertex", {0, 0, -0.5}, {0, 1, 0}, {{0.299f, 1}}},
        {"starting on an edge", {0.5, 1, 0}, {0, 0, -0.5}, {{0, 0.540f}}},
        {"lying in the face", {0.2, 0.2, 0}, {1, 1, 0}, {}},
        {"along an edge", {0, 0, 0}, {1, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        const CLinePtr line = SegmentOf(At(c.a), At(c.b));
        ExpectIntervals(HiddenBy(*face, *line), c.expected, c.name);
    }
}

TEST_F(FaceOcclusionTest, DegenerateFacesHideNothing) {
    const CLinePtr line = SegmentOf(At({-1, 0.2, 0.2}), At({-1, 0.8, 0.8}));
    // Collinear first vertices give no plane.
    const FacePtr collinear = FaceOf(AtAll({{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {0, 0, 1}}));
    EXPECT_TRUE(HiddenBy(*collinear, *line).empty());
    // All vertices at one place: an outline of zero-length sides, and no NaN on the way.
    const FacePtr point = FaceOf(AtAll({{0, 0.5, 0.5}, {0, 0.5, 0.5}, {0, 0.5, 0.5}}));
    EXPECT_TRUE(HiddenBy(*point, *line).empty());
    ASSERT_EQ(point->edgePlanes.size(), point->edges.size());
    for (const Point3D& plane : point->edgePlanes)
        EXPECT_TRUE(std::isfinite(plane.x) && std::isfinite(plane.w));
}

TEST_F(FaceOcclusionTest, RandomSegmentsMatchTheSampledTruth) {
    UseDefaultView();
    // A convex quadrilateral in the plane z = 0.3 x + 0.2 y.
    const std::vector<World> outline = {{0, 0, 0}, {1, 0, 0.3}, {1.2, 1, 0.56}, {0.1, 0.9, 0.21}};
    const FacePtr face = FaceOf(AtAll(outline));
    std::mt19937 random(20240603);
    std::uniform_real_distribution<double> coordinate(-1.0, 2.0);
    const auto truth = [&](const World& p) { return BehindPolygon(outline, p); };
    int hiddenSome = 0;
    for (int i = 0; i < 400; ++i) {
        const World a = {coordinate(random), coordinate(random), coordinate(random)};
        const World b = {coordinate(random), coordinate(random), coordinate(random)};
        const CLinePtr line = SegmentOf(At(a), At(b));
        const Intervals computed = HiddenBy(*face, *line);
        hiddenSome += !computed.empty();
        EXPECT_LE(WorstMiss(computed, a, b, truth), 0.0022) << "segment " << i;
    }
    EXPECT_GT(hiddenSome, 40);
}

}  // namespace
}  // namespace hidden
