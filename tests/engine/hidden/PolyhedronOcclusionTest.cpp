// A convex solid as an occluder, in the default view: the boundary cases of a
// cube, every segment between the cube's lattice points, and random segments
// around a cube, a tetrahedron and a square pyramid against the sampled truth.
#include <random>

#include "HiddenLineSupport.h"

namespace hidden {
namespace {

// The base SetUp must run first: it saves the view that TearDown restores, and it resets the view,
// which would undo default angles set before it.
class PolyhedronOcclusionTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        UseDefaultView();
    }
};

// Both the builder's input and the corners of the cube that CubeTruth describes, so the two must
// change together.
const std::vector<World> cubeCorners = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                        {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

// Three corners fix each face's plane, and their winding is free because SolidFromFaces turns
// normals away from the inside point. For x = 0 the cross product gives (1, 0, 0) with c = 0; the
// centre scores 0.5 > 0, so the plane is flipped to -x <= 0.
Solid CubeTruth() {
    return SolidFromFaces({{{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
                           {{{1, 0, 0}, {1, 1, 0}, {1, 0, 1}}},
                           {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}},
                           {{{0, 1, 0}, {1, 1, 0}, {0, 1, 1}}},
                           {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
                           {{{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}}},
                          {0.5, 0.5, 0.5});
}

// The truth of a solid given by corners whose faces are all the triangles
// named by `triples` (indices into the corners).
Solid TruthOf(const std::vector<World>& corners, const std::vector<std::array<int, 3>>& triples) {
    // The mean of the corners lies strictly inside a convex solid that isn't flat, as
    // SolidFromFaces needs to orient the planes. For the square pyramid it is (0.5, 0.5, 0.2).
    World inside = {0, 0, 0};
    for (const World& c : corners)
        for (int k = 0; k < 3; ++k) inside[k] += c[k] / corners.size();
    std::vector<std::array<World, 3>> faces;
    for (const auto& t : triples) faces.push_back({corners[t[0]], corners[t[1]], corners[t[2]]});
    return SolidFromFaces(faces, inside);
}

TEST_F(PolyhedronOcclusionTest, SegmentsOnTheCubesSurfaceAreJudgedAsExactArithmeticWould) {
    const PolyhedronPtr cube = SolidOf(AtAll(cubeCorners));
    // A point on a front face has no solid between it and the viewer, so it stays visible, while
    // one on a back face looks through the inside and is hidden. The half-axis case runs from z =
    // 0 to 9 and leaves the cube at z = 1, hence t = 1/9.
    const struct {
        const char* name;
        World a, b;
        Intervals expected;
    } cases[] = {
        {"through the inside from a back edge", {0, 0, 0.5}, {1, 1, 1}, {{0, 1}}},
        {"from outside to the front corner", {-0.5, 0, 0}, {1, 1, 1}, {{0, 1}}},
        {"lying across the top face", {-1, 0.5, 1}, {2, 0.5, 1}, {}},
        {"along a silhouette edge", {0, 0, 1}, {0, 1, 1}, {}},
        {"the +z half-axis along a back edge", {0, 0, 0}, {0, 0, 9}, {{0, 1.0f / 9}}},
        {"in a back face", {0, 0.2, 0.2}, {0, 0.8, 0.6}, {{0, 1}}},
        {"in a front face", {1, 0.2, 0.2}, {1, 0.8, 0.6}, {}},
    };
    for (const auto& c : cases) {
        const CLinePtr line = SegmentOf(At(c.a), At(c.b));
        const Intervals hidden = HiddenBy(*cube, *line);
        // A wrong count must end the test here, since the loop indexes both lists together.
        ASSERT_EQ(hidden.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < hidden.size(); ++i) {
            EXPECT_NEAR(hidden[i].first, c.expected[i].first, 0.002) << c.name;
            EXPECT_NEAR(hidden[i].second, c.expected[i].second, 0.002) << c.name;
        }
    }
}

// Vertices, edge midpoints, face centres and the centre: 27 points, 351
// segments, every one on the surface or through the inside.
TEST_F(PolyhedronOcclusionTest, EverySegmentBetweenLatticePointsOfTheCube) {
    const PolyhedronPtr cube = SolidOf(AtAll(cubeCorners));
    const Solid truth = CubeTruth();
    std::vector<World> lattice;
    for (double x : {0.0, 0.5, 1.0})
        for (double y : {0.0, 0.5, 1.0})
            for (double z : {0.0, 0.5, 1.0}) lattice.push_back({x, y, z});
    int visible = 0, total = 0;
    // Starting j at i + 1 takes each pair once and leaves out zero-length segments.
    for (std::size_t i = 0; i < lattice.size(); ++i) {
        for (std::size_t j = i + 1; j < lattice.size(); ++j) {
            const CLinePtr line = SegmentOf(At(lattice[i]), At(lattice[j]));
            const Intervals hidden = HiddenBy(*cube, *line);
            visible += hidden.empty();
            ++total;
            // With 1000 samples a change of truth is placed midway between two samples, so it can
            // be off by 0.0005 in t; the limit allows for that. A segment judged wrongly along its
            // whole length scores 1 and fails.
            EXPECT_LE(WorstMiss(
                          hidden, lattice[i], lattice[j],
                          [&](const World& p) { return BehindSolid(truth, p); }, 1000),
                      0.0025)
                << "segment " << i << "-" << j;
        }
    }
    // 27 * 26 / 2 pairs. Likewise the 9 points of a face give 9 * 8 / 2 = 36 segments, so 108 - 9
    // = 99 should be visible.
    EXPECT_EQ(total, 351);
    // Segments within one of the three front faces (9 points each), less the
    // 3 segments along each of the 3 edges two front faces share.
    EXPECT_EQ(visible, 3 * 36 - 3 * 3);
}

TEST_F(PolyhedronOcclusionTest, RandomSegmentsMatchTheSampledTruth) {
    const std::vector<World> tetrahedron = {
        {0, 0, 0}, {1.2, 0.1, 0}, {0.3, 1, 0.1}, {0.4, 0.5, 1.1}};
    const std::vector<World> pyramid = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 1}};
    // The pyramid's square base needs just one triple, because its fourth corner lies in the same
    // plane; five triples therefore describe five faces.
    const struct {
        const char* name;
        std::vector<World> corners;
        Solid truth;
        std::size_t faces;
    } solids[] = {
        {"cube", cubeCorners, CubeTruth(), 6},
        {"tetrahedron", tetrahedron,
         TruthOf(tetrahedron, {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}}), 4},
        {"square pyramid", pyramid,
         TruthOf(pyramid, {{0, 1, 2}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}}), 5},
    };
    // One generator serves all the solids in turn, so adding a solid or changing the segment count
    // alters the segments that later solids get.
    std::mt19937 random(7041);
    std::uniform_real_distribution<double> coordinate(-1.0, 2.0);
    for (const auto& s : solids) {
        const PolyhedronPtr solid = SolidOf(AtAll(s.corners));
        // A solid built with the wrong faces would make every segment comparison below
        // meaningless.
        ASSERT_EQ(solid->faces.size(), s.faces) << s.name;
        int hiddenSome = 0;
        for (int i = 0; i < 300; ++i) {
            const World a = {coordinate(random), coordinate(random), coordinate(random)};
            const World b = {coordinate(random), coordinate(random), coordinate(random)};
            const CLinePtr line = SegmentOf(At(a), At(b));
            const Intervals hidden = HiddenBy(*solid, *line);
            hiddenSome += !hidden.empty();
            EXPECT_LE(
                WorstMiss(hidden, a, b, [&](const World& p) { return BehindSolid(s.truth, p); }),
                0.0022)
                << s.name << " segment " << i;
        }
        // Keeps the test from passing on segments that nearly all miss the solid, where agreement
        // would prove little.
        EXPECT_GT(hiddenSome, 30) << s.name;
    }
}

// Toward the viewer, y and z rise by about 0.35 per unit of x, so rays from the segment's ends
// enter the face x = 0 near (0, 0.85, 0.85) and (0, 0.95, 0.85). A visible cube would cover the
// whole segment, so the empty result comes from SetVisible(0).
TEST_F(PolyhedronOcclusionTest, AnInvisibleSolidHidesNothing) {
    const PolyhedronPtr cube = SolidOf(AtAll(cubeCorners));
    cube->SetVisible(0);
    const CLinePtr line = SegmentOf(At({-1, 0.5, 0.5}), At({-1, 0.6, 0.5}));
    EXPECT_TRUE(HiddenBy(*cube, *line).empty());
}

}  // namespace
}  // namespace hidden
