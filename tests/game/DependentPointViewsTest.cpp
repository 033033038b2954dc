// Every kind of dependent point is one world point whatever the view: made in
// any of the menu's views and looked at in every other, it stays at the
// hand-worked world position. The oblique view shears, so a kind worked out
// with a metric of view coordinates (a cross product, a length) would move.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <list>
#include <vector>

#include "GameFixture.h"

namespace {

struct WorldPoint {
    float x, y, z;
};

struct ViewPreset {
    const char* name;
    std::function<void()> set;
};

// Each view is followed by a frame, as in the window: a frame works out the
// face planes that a point on a face reads.
const std::vector<ViewPreset> presets = {
    {"first", [] { GetGame().SetView(195, 183, 0); GetGame().Go(); }},
    {"front", [] { GetGame().SetView(0, 0, 0); GetGame().Go(); }},
    {"side", [] { GetGame().SetView(2700, 0, 0); GetGame().Go(); }},
    {"top", [] { GetGame().SetView(0, 900, 0); GetGame().Go(); }},
    {"oblique", [] { GetGame().SetObliqueView(); GetGame().Go(); }},
};

template <typename T>
ShapePtr Nth(const std::list<T>& list, int index) {
    return *std::next(list.begin(), index);
}

void Points(const std::vector<WorldPoint>& at) {
    for (const WorldPoint& p : at) GetGame().CreatePN(p.x, p.y, p.z, "");
}

// Free points 0 and 1 of the scene joined into a segment, then 2 and 3, ...
void Segments(const std::vector<WorldPoint>& ends) {
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
        GetGame().ClearSelected();
        Points({ends[i], ends[i + 1]});
        GetGame().ConstructLine();
    }
    GetGame().ClearSelected();
}

struct DependentCase {
    const char* name;
    // Builds the parents and selects what the construction takes.
    std::function<void(Container&)> build;
    int kind;  // GameApi::ConstructPoint
    WorldPoint expected;
};

const std::vector<DependentCase> cases = {
    {"OnSegment",
     [](Container& s) {
         Segments({{1, 2, 0}, {3, -1, 2}});
         SelectInTree(Nth(s.lines, 0));
     },
     2,
     {2, 0.5f, 1}},
    {"PointPlusVectors",
     [](Container& s) {
         Segments({{1, 2, 0}, {3, -1, 2}});
         Points({{0, 0, 1}});
         GetGame().ClearSelected();
         SelectInTree(s.points.back());
         SelectInTree(Nth(s.lines, 0));
     },
     3,
     {2, -3, 3}},
    // ab × bc = (0, 2, 0) × (-3, 0, 0) = (0, 0, 6), from P(0, 0, 1).
    {"PointPlusCrossProduct",
     [](Container& s) {
         Points({{2, -1, 0}, {2, 1, 0}, {-1, 1, 0}});
         GetGame().ConstructLine();
         GetGame().ClearSelected();
         Points({{0, 0, 1}});
         GetGame().ClearSelected();
         SelectInTree(s.points.back());
         SelectInTree(Nth(s.lines, 0));
         SelectInTree(Nth(s.lines, 1));
     },
     4,
     {0, 0, 7}},
    {"Centroid",
     [](Container&) { Points({{0, 0, 0}, {3, 0, 0}, {0, 3, 3}}); },
     5,
     {1, 1, 1}},
    {"SegmentMeetsFace",
     [](Container& s) {
         Points({{0, 0, 1}, {2, 0, 1}, {0, 2, 1}});
         GetGame().ConstructFace();
         Segments({{0.5f, 0.5f, 0}, {0.5f, 0.5f, 3}});
         SelectInTree(Nth(s.lines, 0));
         SelectInTree(s.faces.back());
     },
     6,
     {0.5f, 0.5f, 1}},
    {"SegmentMeetsSegment",
     [](Container& s) {
         Segments({{0, 0, 0}, {2, 2, 2}, {2, 0, 0}, {0, 2, 2}});
         SelectInTree(Nth(s.lines, 0));
         SelectInTree(Nth(s.lines, 1));
     },
     7,
     {1, 1, 1}},
    // A cylinder about the z axis; the point starts at the radius point.
    {"OnCircle",
     [](Container& s) {
         Points({{0, 0, 0}, {0, 0, 3}, {1, 0, 0}});
         ASSERT_EQ(GetGame().ConstructRound(1), 1);
         GetGame().ClearSelected();
         SelectInTree(s.rounds.back());
     },
     8,
     {1, 0, 0}},
};

class DependentPointViewsTest : public GameFixture {
protected:
    void TearDown() override {
        ResetScene();
        GetGame().SetView(195, 183, 0);
    }

    static WorldPoint CurrentPoint() {
        WorldPoint p{};
        std::string label;
        EXPECT_EQ(GetGame().GetCurrentPoint(p.x, p.y, p.z, label), 1);
        return p;
    }
};

TEST_F(DependentPointViewsTest, EveryKindIsTheSameWorldPointInEveryView) {
    for (const DependentCase& c : cases)
        for (const ViewPreset& madeIn : presets) {
            ResetScene();
            madeIn.set();
            GetGame().ClearSelected();
            c.build(Scene());
            GetGame().ConstructPoint(c.kind);
            for (const ViewPreset& seenIn : presets) {
                seenIn.set();
                const WorldPoint p = CurrentPoint();
                const double error = std::hypot(p.x - c.expected.x, p.y - c.expected.y,
                                                p.z - c.expected.z);
                EXPECT_LT(error, 1e-5) << c.name << " made in the " << madeIn.name
                                       << " view, seen in the " << seenIn.name << " view: ("
                                       << p.x << ", " << p.y << ", " << p.z << ")";
            }
        }
}

}  // namespace
