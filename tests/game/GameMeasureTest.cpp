// Measures of the selection through the facade: a unit cube and a regular
// tetrahedron against their known values, degenerate selections, names and
// the cap on the list. The figures are built in a view that shears and
// stretches, so a measure taken in view instead of world coordinates fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "GameFixture.h"
#include "scene/TreeList.h"

namespace {

struct Corner {
    const char* label;
    float x, y, z;
};

// Away from the origin, so that positions measured from it would show.
const std::vector<Corner> cube = {{"A", 2, -1, 0.5f}, {"B", 3, -1, 0.5f}, {"C", 3, 0, 0.5f},
                                  {"D", 2, 0, 0.5f},  {"E", 2, -1, 1.5f}, {"F", 3, -1, 1.5f},
                                  {"G", 3, 0, 1.5f},  {"H", 2, 0, 1.5f}};
// Edge 2√2.
const std::vector<Corner> tetrahedron = {
    {"A", 1.5f, 1, 1}, {"B", 1.5f, -1, -1}, {"C", -0.5f, 1, -1}, {"D", -0.5f, -1, 1}};

// What the test selects: an object named by the labels of its points.
enum class Kind { Point, Edge, Face, Solid };
struct Pick {
    Kind kind;
    const char* labels;
};

struct MeasureCase {
    const char* name;
    const std::vector<Corner>* solid;
    std::vector<Pick> picks;
    const char* quantity;
    double expected;
};

const double root2 = std::sqrt(2.0), root3 = std::sqrt(3.0);

const MeasureCase knownMeasures[] = {
    {"CubeEdge", &cube, {{Kind::Edge, "AB"}}, "线段长度", 1.0},
    {"CubeFaceArea", &cube, {{Kind::Face, "ABCD"}}, "面积", 1.0},
    {"CubeSurface", &cube, {{Kind::Solid, ""}}, "表面积", 6.0},
    {"CubeVolume", &cube, {{Kind::Solid, ""}}, "体积", 1.0},
    {"CubeDiagonal", &cube, {{Kind::Point, "A"}, {Kind::Point, "G"}}, "两点距离", root3},
    {"CubeFaceAngle", &cube, {{Kind::Edge, "AB"}, {Kind::Edge, "AD"}}, "两线夹角", 90.0},
    {"CubeParallelEdges", &cube, {{Kind::Edge, "AB"}, {Kind::Edge, "HG"}}, "两线夹角", 0.0},
    {"CubeEdgeUpright", &cube, {{Kind::Edge, "AE"}, {Kind::Face, "ABCD"}}, "线面角", 90.0},
    {"CubeEdgeAlongFace", &cube, {{Kind::Edge, "EF"}, {Kind::Face, "ABCD"}}, "线面角", 0.0},
    {"CubeDihedral", &cube, {{Kind::Face, "ABCD"}, {Kind::Face, "ABFE"}}, "二面角", 90.0},
    {"CubeOppositeFaces", &cube, {{Kind::Face, "ABCD"}, {Kind::Face, "EFGH"}}, "两面夹角", 0.0},
    {"TetrahedronEdge", &tetrahedron, {{Kind::Edge, "AB"}}, "线段长度", 2 * root2},
    {"TetrahedronFaceArea", &tetrahedron, {{Kind::Face, "ABC"}}, "面积", 2 * root3},
    {"TetrahedronSurface", &tetrahedron, {{Kind::Solid, ""}}, "表面积", 8 * root3},
    {"TetrahedronVolume", &tetrahedron, {{Kind::Solid, ""}}, "体积", 8.0 / 3.0},
    {"TetrahedronFaceAngle",
     &tetrahedron,
     {{Kind::Edge, "AB"}, {Kind::Edge, "AC"}},
     "两线夹角",
     60.0},
    {"TetrahedronOppositeEdges",
     &tetrahedron,
     {{Kind::Edge, "AB"}, {Kind::Edge, "CD"}},
     "两线夹角",
     90.0},
    {"TetrahedronEdgeToFace",
     &tetrahedron,
     {{Kind::Edge, "AD"}, {Kind::Face, "ABC"}},
     "线面角",
     std::acos(1.0 / root3) * 180.0 / M_PI},
    // 70.53°, the textbook value: arccos(1/3).
    {"TetrahedronDihedral",
     &tetrahedron,
     {{Kind::Face, "ABC"}, {Kind::Face, "ABD"}},
     "二面角",
     std::acos(1.0 / 3.0) * 180.0 / M_PI},
};

class GameMeasureTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        savedView = View();
        // World to view with shear and unequal stretch: no rotation keeps
        // lengths, angles, areas and volumes the same under it.
        Matrix3 m;
        const float rows[3][3] = {{0.9f, 0.3f, 0.1f}, {-0.4f, 1.2f, 0.0f}, {0.2f, -0.15f, 0.7f}};
        std::copy(&rows[0][0], &rows[0][0] + 9, &m.m[0][0]);
        View().viewMatrix = m;
        ASSERT_TRUE(Invert3x3(m, View().inverseMatrix));
    }

    void TearDown() override {
        ResetScene();
        View() = savedView;
    }

    // Free points at the corners, labelled, and the solid they span; nothing stays selected.
    static void Build(const std::vector<Corner>& corners) {
        for (const Corner& c : corners) GetGame().CreatePN(c.x, c.y, c.z, c.label);
        GetGame().CreatePolyhedron();
        GetGame().ClearSelected();
        ASSERT_EQ(Scene().polyhedra.size(), 1u);
    }

    static std::string LabelOf(const PointPtr& point) {
        return point && point->label ? point->label->text : std::string();
    }

    static std::set<std::string> LabelSet(const std::string& labels) {
        std::set<std::string> set;
        for (char c : labels) set.insert(std::string(1, c));
        return set;
    }

    // The solid's part or the scene point whose points carry these labels.
    static ShapePtr Find(const Pick& pick) {
        const PolyhedronPtr& solid = Scene().polyhedra.front();
        const std::set<std::string> wanted = LabelSet(pick.labels);
        switch (pick.kind) {
            case Kind::Solid:
                return solid;
            case Kind::Point:
                for (const PointPtr& p : Scene().points)
                    if (LabelSet(LabelOf(p)) == wanted) return p;
                break;
            case Kind::Edge:
                for (const CLinePtr& e : solid->edges)
                    if (LabelSet(LabelOf(e->a) + LabelOf(e->b)) == wanted) return e;
                break;
            case Kind::Face:
                for (const FacePtr& f : solid->faces) {
                    std::string labels;
                    for (const PointPtr& v : f->vertices) labels += LabelOf(v);
                    if (LabelSet(labels) == wanted) return f;
                }
                break;
        }
        return ShapePtr();
    }


    static std::vector<Measurement> Measures() {
        std::vector<Measurement> measures;
        const int count = GetGame().GetMeasurements(measures);
        EXPECT_EQ(count, static_cast<int>(measures.size()));
        return measures;
    }

    static std::vector<Measurement> Rows(const std::vector<Measurement>& all,
                                         const std::string& quantity) {
        std::vector<Measurement> rows;
        std::copy_if(all.begin(), all.end(), std::back_inserter(rows),
                     [&](const Measurement& m) { return m.quantity == quantity; });
        return rows;
    }

    ViewState savedView;
};

TEST_F(GameMeasureTest, CubeAndTetrahedronGiveTheirKnownMeasures) {
    for (const MeasureCase& c : knownMeasures) {
        SCOPED_TRACE(c.name);
        Build(*c.solid);
        for (const Pick& pick : c.picks) {
            const ShapePtr shape = Find(pick);
            ASSERT_TRUE(shape) << pick.labels;
            SelectInTree(shape);
        }
        const std::vector<Measurement> rows = Rows(Measures(), c.quantity);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_TRUE(rows[0].defined);
        EXPECT_NEAR(rows[0].value, c.expected, 1e-4 * std::max(1.0, c.expected));
        const bool angle = std::string(c.quantity).find("角") != std::string::npos;
        EXPECT_EQ(rows[0].unit, angle ? "°" : "");
        ResetScene();
    }
}

// Faces of no solid: at a common edge, whether they share its points or
// only their places, the opening between them (an obtuse one stays obtuse);
// without one, the angle of their planes.
TEST_F(GameMeasureTest, LooseFacesGiveTheirOpeningAtACommonEdgeElseTheirPlanesAngle) {
    const auto face = [](std::vector<Corner> corners) {
        for (const Corner& c : corners) GetGame().CreatePN(c.x, c.y, c.z, c.label);
        GetGame().ConstructFace();
        GetGame().ClearSelected();
        return Scene().faces.back();
    };
    const FacePtr floor = face({{"A", 0, 0, 0}, {"B", 1, 0, 0}, {"C", 0, 1, 0}});
    // Its own points at A's and B's places.
    const FacePtr lid = face({{"A", 0, 0, 0}, {"B", 1, 0, 0}, {"D", 0, -1, 1}});
    const FacePtr slope = face({{"E", 5, 0, 5}, {"F", 6, 0, 6}, {"G", 5, 1, 5}});
    // Through A and B themselves.
    SelectInTree(Scene().points.front());
    SelectInTree(*std::next(Scene().points.begin()));
    GetGame().CreatePN(0, -1, -1, "H");
    GetGame().ConstructFace();
    GetGame().ClearSelected();
    const FacePtr under = Scene().faces.back();

    struct {
        FacePtr first, second;
        const char* quantity;
        double expected;
    } const pairs[] = {{floor, lid, "二面角", 135.0},
                       {floor, under, "二面角", 135.0},
                       {floor, slope, "两面夹角", 45.0}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.expected);
        GetGame().ClearSelected();
        SelectInTree(pair.first);
        SelectInTree(pair.second);
        const std::vector<Measurement> rows = Rows(Measures(), pair.quantity);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_NEAR(rows[0].value, pair.expected, 1e-4);
    }
}

TEST_F(GameMeasureTest, RowsComeInKindOrderNamedByLabelsOrBySceneNumber) {
    Build(tetrahedron);
    GetGame().CreatePN(0, 0, 3, "");
    GetGame().ClearSelected();
    // Ticked twice, the edge is listed twice in the selection; it is measured once.
    SelectInTree(Find({Kind::Edge, "AB"}));
    SelectInTree(Find({Kind::Edge, "AB"}));
    ASSERT_EQ(Scene().selectedLines.size(), 2u);
    SelectInTree(Find({Kind::Point, "C"}));
    SelectInTree(Scene().points.back());
    std::vector<std::string> quantities, keys, objects;
    std::vector<Measurement> all = Measures();
    for (const Measurement& m : all) {
        quantities.push_back(m.quantity);
        keys.push_back(m.key);
        objects.push_back(m.objects);
    }
    EXPECT_EQ(quantities, (std::vector<std::string>{"线段长度", "两点距离"}));
    EXPECT_EQ(keys, (std::vector<std::string>{"segment-length", "point-distance"}));
    const std::set<std::string> edgeNames = {"线段 AB", "线段 BA"};
    EXPECT_TRUE(edgeNames.count(objects[0])) << objects[0];
    // The unlabelled point is the scene's fifth.
    EXPECT_EQ(objects[1], "点 C、点 5");
    ASSERT_EQ(all[1].objectNames.size(), 2u);
    EXPECT_EQ(all[1].objectNames[0].kind, "point");
    EXPECT_EQ(all[1].objectNames[0].labels, "C");
    EXPECT_EQ(all[1].objectNames[1].labels, "");
    EXPECT_EQ(all[1].objectNames[1].number, 5);
}

// The object tree's names: labels where they tell the objects apart, else
// the place among the scene's objects of the kind.
TEST_F(GameMeasureTest, TreeNamesObjectsByLabelsOrBySceneNumber) {
    Build(tetrahedron);
    GetGame().CreatePN(0, 0, 3, "A");  // a second "A": a segment to it has no clear name
    GetGame().CreatePN(0, 0, 4, "");
    GetGame().ConstructLine();
    GetGame().ClearSelected();
    int level = 0, selected = 0;
    std::string tag, name;
    std::vector<std::string> tags;
    for (int more = GetGame().GetNextNode(level, tag, name, selected, 0, 1); more;
         more = GetGame().GetNextNode(level, tag, name, selected, 1, 1))
        tags.push_back(tag);
    std::vector<ObjectName> names;
    ASSERT_EQ(GetGame().GetNodeNames(names), static_cast<int>(tags.size()));
    ASSERT_EQ(names.size(), tags.size());
    std::multiset<std::string> captions;
    for (const ObjectName& n : names)
        captions.insert(n.kind + " " + (n.labels.empty() ? std::to_string(n.number) : n.labels));
    EXPECT_EQ(names.front().kind, "polyhedron");
    EXPECT_EQ(names.back().kind, "axes");
    EXPECT_EQ(names.back().number, 0);
    // The solid's vertices in its order, each label once.
    EXPECT_EQ(LabelSet(names.front().labels), LabelSet("ABCD"));
    EXPECT_EQ(names.front().labels.size(), 4u);
    // The solid's parts are named by their corners, the points by their labels
    // (the same label twice too), the unlabelled point as the scene's sixth.
    int labelledFaces = 0, labelledEdges = 0;
    for (const ObjectName& n : names) {
        labelledFaces += n.kind == "face" && n.labels.size() == 3;
        labelledEdges += n.kind == "segment" && n.labels.size() == 2;
    }
    EXPECT_EQ(labelledFaces, 4);
    EXPECT_EQ(labelledEdges, 6);
    EXPECT_EQ(captions.count("point A"), 3u);  // two scene points and the solid's vertex
    EXPECT_EQ(captions.count("point 6"), 1u);
    // The free segment joins the second "A" and the unlabelled point: it is the scene's last
    // segment.
    EXPECT_EQ(captions.count("segment " + std::to_string(Scene().lines.size())), 1u);
}

TEST_F(GameMeasureTest, DegenerateSelectionsGiveNoValueRatherThanNaN) {
    // Two points at one place joined into a segment: it has a length (0) but no direction.
    const Corner ends[] = {{"P", 1, 1, 1}, {"Q", 1, 1, 1}, {"R", 0, 0, 0},
                           {"S", 1, 0, 0}, {"T", 0, 1, 0}, {"U", 1, 1, 0}};
    for (int i = 0; i < 6; i += 2) {
        GetGame().CreatePN(ends[i].x, ends[i].y, ends[i].z, ends[i].label);
        GetGame().CreatePN(ends[i + 1].x, ends[i + 1].y, ends[i + 1].z, ends[i + 1].label);
        GetGame().ConstructLine();
        GetGame().ClearSelected();
    }
    // RS and TU are parallel and meet nowhere: their intersection sits at the sentinel position.
    for (const CLinePtr& line : Scene().lines)
        if (LabelOf(line->a) != "P") SelectInTree(line);
    GetGame().ConstructPoint(7);
    GetGame().ClearSelected();
    for (const CLinePtr& line : Scene().lines) SelectInTree(line);
    SelectInTree(Scene().points.back());
    SelectInTree(Scene().points.front());

    const std::vector<Measurement> all = Measures();
    for (const Measurement& m : all) {
        SCOPED_TRACE(m.quantity + " " + m.objects);
        EXPECT_TRUE(std::isfinite(m.value));
        if (!m.defined) {
            EXPECT_EQ(m.value, 0.0);
        }
    }
    const std::vector<Measurement> lengths = Rows(all, "线段长度");
    ASSERT_EQ(lengths.size(), 3u);
    EXPECT_TRUE(lengths[0].defined);
    EXPECT_EQ(lengths[0].value, 0.0);
    // The zero-length segment has no angle with either other segment; those two are parallel.
    const std::vector<Measurement> angles = Rows(all, "两线夹角");
    ASSERT_EQ(angles.size(), 3u);
    EXPECT_FALSE(angles[0].defined);
    EXPECT_FALSE(angles[1].defined);
    ASSERT_TRUE(angles[2].defined);
    EXPECT_NEAR(angles[2].value, 0.0, 1e-4);
    const std::vector<Measurement> distances = Rows(all, "两点距离");
    ASSERT_EQ(distances.size(), 1u);
    EXPECT_FALSE(distances[0].defined);
}

TEST_F(GameMeasureTest, FlatSolidHasNoSurfaceOrVolume) {
    const Corner flat[] = {{"A", 0, 0, 0}, {"B", 1, 0, 0}, {"C", 1, 1, 0}, {"D", 0, 1, 0.01f}};
    for (const Corner& c : flat) GetGame().CreatePN(c.x, c.y, c.z, c.label);
    GetGame().CreatePolyhedron();
    GetGame().ClearSelected();
    ASSERT_EQ(Scene().polyhedra.size(), 1u);
    ASSERT_TRUE(Scene().polyhedra.front()->faces.empty());
    SelectInTree(Scene().polyhedra.front());
    const std::vector<Measurement> all = Measures();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_FALSE(all[0].defined);
    EXPECT_FALSE(all[1].defined);
}

TEST_F(GameMeasureTest, ALargeSelectionListsTheFirstRowsAndCountsAll) {
    for (int i = 0; i < 20; ++i) GetGame().CreatePN(float(i), 0, 0, "");
    std::vector<Measurement> measures;
    EXPECT_EQ(GetGame().GetMeasurements(measures), 190);
    ASSERT_EQ(measures.size(), std::size_t(MaxMeasurements));
    EXPECT_EQ(measures.front().objects, "点 1、点 2");
    EXPECT_NEAR(measures.front().value, 1.0, 1e-5);

    GetGame().ClearSelected();
    measures.assign(3, measures.front());
    EXPECT_EQ(GetGame().GetMeasurements(measures), 0);
    EXPECT_TRUE(measures.empty());
}

}  // namespace
