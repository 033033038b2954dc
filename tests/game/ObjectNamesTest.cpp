// Names of nets, sections and the points where a section crosses the
// solid's edges, as the object tree and the measures show them: one table of
// scenes built through the facade, each with the names it must show and the
// names it must not.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "scene/ObjectNames.h"
#include "scene/TreeList.h"

namespace {

// Builds small scenes through the facade and compares the captions of their tree nodes with lists
// of expected and forbidden ones. A table pairs each scene's build step with its two lists; the
// single test runs the rows in turn, rebuilding the tree after each build, turning its names into
// captions and resetting the scene. Builders lean on the selection: new points stay selected, and
// the construction call that follows works on them.
struct Corner {
    const char* label;
    float x, y, z;
};

const std::vector<Corner> labelledCube = {
    {"A", 0, 0, 0},  {"B", 1, 0, 0},  {"C", 1, 1, 0},  {"D", 0, 1, 0},
    {"A1", 0, 0, 1}, {"B1", 1, 0, 1}, {"C1", 1, 1, 1}, {"D1", 0, 1, 1}};
const std::vector<Corner> pyramid = {
    {"A", 0, 0, 0}, {"B", 2, 0, 0}, {"C", 2, 2, 0}, {"D", 0, 2, 0}, {"P", 1, 1, 2}};

// The corners as labelled free points (left selected) and their solid.
void BuildSolid(const std::vector<Corner>& corners, bool labelled = true) {
    for (const Corner& c : corners) GetGame().CreatePN(c.x, c.y, c.z, labelled ? c.label : "");
    GetGame().CreatePolyhedron();
}

// The selection becomes the scene's only solid (or round solid) and three
// new points P, Q, R on the plane z = height.
void SelectSolidAndPlane(float height) {
    // The corners may still be selected from building the solid; cleared, they cannot mix with the
    // three points that are to give the plane.
    GetGame().ClearSelected();
    int level = 0, selected = 0;
    std::string tag, name;
    // The last argument 1 makes the call start the tree afresh, so the indices in TreeList() below
    // match the present scene. A record is ticked by its index; name merely holds what this call
    // returned.
    GetGame().GetNextNode(level, tag, name, selected, 0, 1);
    const std::vector<TreeRecord>& list = TreeList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].level == 1 && (list[i].tag == "PHD" || list[i].tag == "Round"))
            GetGame().SetSelect(list[i].tag, name, 1, static_cast<int>(i));
    GetGame().CreatePN(-1, -1, height, "P");
    GetGame().CreatePN(3, -1, height, "Q");
    GetGame().CreatePN(-1, 3, height, "R");
}

std::vector<std::string> SectionPoints(int section, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back("点 " + std::to_string(i) + "（截面 " + std::to_string(section) + "）");
    return names;
}

// Each caption in shown must occur exactly once, so a duplicate fails too, and none in absent may
// occur. A failed ASSERT inside build leaves only that lambda, and the name checks still run.
struct NamingCase {
    const char* name;
    std::function<void()> build;
    std::vector<std::string> shown;
    std::vector<std::string> absent;
};

const NamingCase namingCases[] = {
    {"CubeNetNamedByBaseAndTop",
     [] {
         BuildSolid(labelledCube);
         ASSERT_EQ(GetGame().ConstructNet(), 1);
     },
     {"展开图 ABCD-A1B1C1D1", "多面体 ABCDA1B1C1D1"},
     {"对象 2"}},
    {"PyramidNetNamedApexFirst",
     [] {
         // P is created last, after the four base corners, so its first place in the caption
         // cannot come from creation order.
         BuildSolid(pyramid);
         ASSERT_EQ(GetGame().ConstructNet(), 1);
     },
     {"展开图 P-ABCD"},
     {}},
    {"UnlabelledNetsNumberedAmongNets",
     [] {
         BuildSolid(labelledCube, false);
         ASSERT_EQ(GetGame().ConstructNet(), 1);
         // Nothing is reselected between the two nets. Counted among all objects, after the solid,
         // they would be 2 and 3; counted among nets they are 1 and 2.
         ASSERT_EQ(GetGame().ConstructNet(), 1);
     },
     {"展开图 1", "展开图 2"},
     {"对象 2", "对象 3"}},
    {"CylinderNetNamedAsItsSolid",
     [] {
         GetGame().CreatePN(0, 0, 0, "O");
         GetGame().CreatePN(0, 0, 2, "O1");
         // The points go in as the two axis ends, then a point on the rim, and both captions join
         // the labels in that order.
         GetGame().CreatePN(1, 0, 0, "M");
         ASSERT_EQ(GetGame().ConstructRound(1), 1);
         ASSERT_EQ(GetGame().ConstructNet(), 1);
     },
     {"展开图 OO1M", "圆柱 OO1M"},
     {}},
    {"SectionPointsNamedByPlaceInTheirSection",
     [] {
         BuildSolid(labelledCube);
         SelectSolidAndPlane(0.5f);
         ASSERT_EQ(GetGame().ConstructSection(), 1);
         SelectSolidAndPlane(0.25f);
         ASSERT_EQ(GetGame().ConstructSection(), 1);
     },
     [] {
         // This lambda is called while the table is initialised, unlike build. Eight corners and
         // P, Q, R make 11 points, so 12 and 23 would be the first section's end numbers if
         // crossings were counted among all points. Instead each section counts its own from 1 to
         // 12.
         std::vector<std::string> names = SectionPoints(1, 12);
         const std::vector<std::string> second = SectionPoints(2, 12);
         names.insert(names.end(), second.begin(), second.end());
         names.insert(names.end(), {"截面 1", "截面 2"});
         return names;
     }(),
     {"点 12", "点 23", "点 13（截面 1）"}},
    // A crossing the teacher has named is called by its name.
    {"NamedSectionPointKeepsItsLabel",
     [] {
         BuildSolid(labelledCube);
         SelectSolidAndPlane(0.5f);
         ASSERT_EQ(GetGame().ConstructSection(), 1);
         float x = 0, y = 0, z = 0;
         std::string label;
         ASSERT_EQ(GetGame().GetCurrentPoint(x, y, z, label), 1);
         // The coordinates just read are passed back unchanged, so the label is the only
         // difference.
         GetGame().ReSetP(x, y, z, "G");
     },
     [] {
         // One of the 12 crossings is now G, which leaves 11 numbered ones and no number 12.
         std::vector<std::string> names = SectionPoints(1, 11);
         names.push_back("点 G");
         return names;
     }(),
     {"点 12（截面 1）"}},
};

class ObjectNamesTest : public GameFixture {};

TEST_F(ObjectNamesTest, NetsSectionsAndTheirPointsHaveTeachersNames) {
    for (const NamingCase& c : namingCases) {
        SCOPED_TRACE(c.name);
        c.build();
        int level = 0, selected = 0;
        std::string tag, name;
        GetGame().GetNextNode(level, tag, name, selected, 0, 1);
        std::vector<ObjectName> names;
        GetGame().GetNodeNames(names);
        std::vector<std::string> captions;
        for (const ObjectName& n : names) captions.push_back(ChineseCaption(n));
        // All captions joined, so that a failure message shows what the tree held instead.
        std::string all;
        for (const std::string& caption : captions) all += caption + " | ";
        for (const std::string& shown : c.shown)
            EXPECT_EQ(std::count(captions.begin(), captions.end(), shown), 1) << shown << ": " << all;
        for (const std::string& absent : c.absent)
            EXPECT_EQ(std::count(captions.begin(), captions.end(), absent), 0) << absent << ": " << all;
        // Numbers such as 截面 1 count from an empty scene, so one case must leave nothing to the
        // next.
        ResetScene();
    }
}

}  // namespace
