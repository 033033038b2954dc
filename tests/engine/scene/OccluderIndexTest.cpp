// The segment pass of hidden-line removal meets only occluders whose boxes can
// overlap the segment's; its result must be exactly that of asking every
// occluder about every segment.
#include <random>

#include "SceneTestSupport.h"

namespace {

class OccluderIndexTest : public SceneTest {};

std::vector<std::vector<HiddenInterval>> HiddenOf(const std::list<CLinePtr>& lines) {
    std::vector<std::vector<HiddenInterval>> all;
    for (const CLinePtr& line : lines) all.emplace_back(line->hidden.begin(), line->hidden.end());
    return all;
}

TEST_F(OccluderIndexTest, SegmentsAreHiddenExactlyAsByEveryOccluder) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(0.0f, 4.0f), offset(-0.7f, 0.7f);
    const auto point = [&] { return Point3D(place(random), place(random), place(random)); };
    const auto near = [&](Point3D p) {
        return Point3D(p.x + offset(random), p.y + offset(random), p.z + offset(random));
    };
    for (int i = 0; i < 300; ++i) {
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
    const auto everyPair = HiddenOf(scene.lines);
    ASSERT_GT(hiddenSegments, 20u);  // the scene really hides things
    ASSERT_EQ(indexed.size(), everyPair.size());
    for (std::size_t i = 0; i < indexed.size(); ++i) {
        ASSERT_EQ(indexed[i].size(), everyPair[i].size()) << "segment " << i;
        for (std::size_t k = 0; k < indexed[i].size(); ++k) {
            EXPECT_EQ(indexed[i][k].lo, everyPair[i][k].lo);
            EXPECT_EQ(indexed[i][k].hi, everyPair[i][k].hi);
        }
    }
}

}  // namespace
