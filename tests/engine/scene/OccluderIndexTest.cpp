// The segment pass of hidden-line removal meets only occluders whose boxes can
// overlap the segment's, on several threads; its result must be exactly that
// of asking every occluder about every segment on one thread.
#include <random>

#include "SceneTestSupport.h"
#include "scene/WorkerThreads.h"

namespace {

// Segments and small solids and triangles scattered through a cube of side 4,
// close enough together that many segments are partly hidden.
class OccluderIndexTest : public SceneTest {
protected:
    void BuildRandomScene(int segments) {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> place(0.0f, 4.0f), offset(-0.7f, 0.7f);
        const auto point = [&] { return Point3D(place(random), place(random), place(random)); };
        const auto near = [&](Point3D p) {
            return Point3D(p.x + offset(random), p.y + offset(random), p.z + offset(random));
        };
        for (int i = 0; i < segments; ++i) {
            const Point3D a = point();
            scene.lines.push_back(Segment(a, near(a)));
        }
        for (int i = 0; i < 12; ++i) {
            const Point3D c = point();
            PolyhedronPtr solid(new Polyhedron);
            for (int k = 0; k < 6; ++k) {
                const Point3D v = near(c);
                solid->AddVertex(Free(v.x, v.y, v.z));
            }
            solid->Build();
            scene.polyhedra.push_back(solid);
            FacePtr face(new Face);
            for (int k = 0; k < 3; ++k) {
                const Point3D v = near(point());
                face->AddVertex(Free(v.x, v.y, v.z));
            }
            face->Build();
            scene.faces.push_back(face);
        }
    }
};

using Ranges = std::vector<std::vector<HiddenInterval>>;

Ranges HiddenOf(const std::list<CLinePtr>& lines) {
    Ranges all;
    for (const CLinePtr& line : lines) all.emplace_back(line->hidden.begin(), line->hidden.end());
    return all;
}

void ExpectSameRanges(const Ranges& expected, const Ranges& actual) {
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(expected[i].size(), actual[i].size()) << "segment " << i;
        for (std::size_t k = 0; k < expected[i].size(); ++k) {
            EXPECT_EQ(expected[i][k].lo, actual[i][k].lo) << "segment " << i;
            EXPECT_EQ(expected[i][k].hi, actual[i][k].hi) << "segment " << i;
        }
    }
}

TEST_F(OccluderIndexTest, SegmentsAreHiddenExactlyAsByEveryOccluder) {
    BuildRandomScene(300);
    scene.ComputePlanes();
    scene.ResetHiddenParts();
    scene.RemoveHiddenLines();
    const auto indexed = HiddenOf(scene.lines);

    std::size_t hiddenSegments = 0;
    for (const CLinePtr& line : scene.lines) {
        line->ResetHidden();
        for (const FacePtr& face : scene.faces) line->OccludeBy(*face);
        for (const PolyhedronPtr& solid : scene.polyhedra) line->OccludeBy(*solid);
        hiddenSegments += !line->hidden.empty();
    }
    ASSERT_GT(hiddenSegments, 20u);  // the scene really hides things
    ExpectSameRanges(indexed, HiddenOf(scene.lines));
}

// Shared among threads, the segments are reset and hidden exactly as on one
// thread, a segment listed twice included.
TEST_F(OccluderIndexTest, ThreadsHideExactlyAsOneThread) {
    BuildRandomScene(3000);
    scene.lines.push_back(scene.lines.front());
    const auto hideWith = [&](int threads) {
        SetWorkerThreads(threads);
        scene.ComputePlanes();
        scene.ResetHiddenParts();
        scene.RemoveHiddenLines();
        return HiddenOf(scene.lines);
    };
    const auto oneThread = hideWith(1);
    // What the last frame left must go: a segment the reset missed would stay hidden.
    for (const CLinePtr& line : scene.lines) line->HideInterval(0.0f, 1.0f);
    const auto fourThreads = hideWith(4);
    SetWorkerThreads(0);
    std::size_t hiddenSegments = 0;
    for (const auto& ranges : oneThread) hiddenSegments += !ranges.empty();
    ASSERT_GT(hiddenSegments, 200u);
    ExpectSameRanges(oneThread, fourThreads);
}

}  // namespace
