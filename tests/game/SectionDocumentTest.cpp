// Sections and cut pieces in documents and snapshots: they read back exactly
// and draw the same picture, the kinds are named by key only in documents that
// hold them, and a document naming a kind the program does not have is
// refused.
#include <gtest/gtest.h>

#include <algorithm>

#include <boost/pointer_cast.hpp>

#include "DocumentTestSupport.h"
#include "GameFixture.h"
#include "net/SolidNet.h"
#include "section/CutPiece.h"

namespace {

class SectionDocumentTest : public GameFixture {
protected:
    // A cube of edge 2 with a corner at the origin, the only thing selected.
    static void SelectedCube() {
        GameApi& g = GetGame();
        for (float z : {0.0f, 2.0f})
            for (float y : {0.0f, 2.0f})
                for (float x : {0.0f, 2.0f}) g.CreatePN(x, y, z, "");
        g.CreatePolyhedron();
        g.ClearSelected();
        Scene().selectedPolyhedra = {Scene().polyhedra.back()};
    }

    // A cube of edge 2, its section by the plane x + y + z = 3 through three
    // edge midpoints, and its two pieces by the same plane.
    static void BuildCutCube() {
        GameApi& g = GetGame();
        g.ClearSelected();
        SelectedCube();
        g.CreatePN(2, 1, 0, "M");
        g.CreatePN(0, 2, 1, "N");
        g.CreatePN(1, 0, 2, "P");
        ASSERT_EQ(g.ConstructSection(), 1);
        ASSERT_EQ(g.CutSolid(), 1);
    }
};

TEST_F(SectionDocumentTest, SectionsAndPiecesReadBackAsWritten) {
    BuildCutCube();
    const std::vector<int> before = SampledFrame();
    const std::string written = SavedScene();
    for (const char* key : {"14 PointEdgePlane", "11 SectionFace", "8 CutPiece"})
        EXPECT_NE(written.find(key), std::string::npos) << key;

    ASSERT_TRUE(LoadSceneText(written));
    EXPECT_EQ(SavedScene(), written);
    EXPECT_EQ(SampledFrame(), before);
    // The pieces read back keep their parts: nothing was made anew.
    const auto piece = boost::dynamic_pointer_cast<CutPiece>(Scene().polyhedra.back());
    ASSERT_TRUE(piece);
    const FacePtr face = piece->faces.front();
    GetGame().Go();
    EXPECT_EQ(piece->faces.front(), face);

    std::string snapshot;
    ASSERT_EQ(GetGame().SaveSnapshot(snapshot), 1);
    State state{};
    ASSERT_EQ(GetGame().LoadSnapshot(snapshot, state), 1);
    std::string again;
    ASSERT_EQ(GetGame().SaveSnapshot(again), 1);
    EXPECT_EQ(again, snapshot);
    EXPECT_EQ(SampledFrame(), before);
}

TEST_F(SectionDocumentTest, AHalfOpenNetReadsBackAsWritten) {
    GameApi& g = GetGame();
    SelectedCube();
    ASSERT_EQ(g.ConstructNet(), 1);
    ASSERT_EQ(g.SetNetOpening(0.5f), 1);
    const std::vector<int> before = SampledFrame();
    const std::string written = SavedScene();
    // The corners are named; the net itself is first met through the corners'
    // own pointer to it, which names its class without a key.
    EXPECT_NE(written.find("8 NetPoint"), std::string::npos);
    ASSERT_TRUE(LoadSceneText(written));
    EXPECT_EQ(SavedScene(), written);
    EXPECT_EQ(SampledFrame(), before);
}

// "运动" on a selected net opens it to flat and folds it again, within
// [0, 1]; the running motion is saved with the document and reads back.
TEST_F(SectionDocumentTest, ANetOpensAndFoldsUnderMotionAndTheMotionReadsBack) {
    GameApi& g = GetGame();
    SelectedCube();
    ASSERT_EQ(g.ConstructNet(), 1);
    float opening = -1.0f;
    ASSERT_EQ(g.GetNetOpening(opening), 1);
    EXPECT_EQ(opening, 0.0f);
    g.Move(1);
    ASSERT_EQ(Scene().motionButtons.size(), 1u);

    float highest = 0.0f, lowest = 1.0f;
    bool reachedFlat = false;
    for (int frame = 0; frame < 400; ++frame) {
        g.Go();
        g.GetNetOpening(opening);
        ASSERT_GE(opening, 0.0f);
        ASSERT_LE(opening, 1.0f);
        highest = std::max(highest, opening);
        if (highest == 1.0f) reachedFlat = true;
        if (reachedFlat) lowest = std::min(lowest, opening);
    }
    EXPECT_TRUE(reachedFlat);
    EXPECT_LT(lowest, 0.5f);  // it folds again after reaching flat

    const std::string written = SavedScene();
    EXPECT_NE(written.find("NetMove"), std::string::npos);
    ASSERT_TRUE(LoadSceneText(written));
    EXPECT_EQ(SavedScene(), written);
    float before = 0.0f, after = 0.0f;
    Scene().selectedOthers.clear();
    for (const ShapePtr& shape : Scene().others)
        if (boost::dynamic_pointer_cast<SolidNet>(shape)) Scene().selectedOthers.push_back(shape);
    ASSERT_EQ(g.GetNetOpening(before), 1);
    g.Go();
    g.GetNetOpening(after);
    EXPECT_NE(after, before);  // the motion read back still runs
}

TEST_F(SectionDocumentTest, ANetNeedsOnePolyhedronAndSaysSo) {
    GameApi& g = GetGame();
    g.ClearSelected();
    EXPECT_EQ(g.ConstructNet(), 0);
    EXPECT_EQ(g.GetLastMessageKey(), "net.selection");
    float opening = 0.25f;
    EXPECT_EQ(g.GetNetOpening(opening), 0);
    EXPECT_EQ(opening, 0.25f);
}

TEST_F(SectionDocumentTest, ADocumentWithoutThemNamesNoKey) {
    BuildCornerTetrahedron("A");
    const std::string written = SavedScene();
    for (const char* key :
         {"PointEdgePlane", "SectionFace", "CutPiece", "SolidNet", "NetPoint", "NetMove"})
        EXPECT_EQ(written.find(key), std::string::npos) << key;
}

TEST_F(SectionDocumentTest, UnknownOrRepeatedKeysAreRefused) {
    BuildCutCube();
    const std::string written = SavedScene();
    const std::size_t points = Scene().points.size();
    std::string unknown = written;
    unknown.replace(unknown.find("8 CutPiece"), 10, "9 CutPieceX");
    EXPECT_FALSE(LoadSceneText(unknown));
    // The first piece's class named again where the second piece begins.
    std::string repeated = written;
    const std::size_t first = repeated.find("11 SectionFace");
    repeated.replace(repeated.find("8 CutPiece"), 10, "11 SectionFace");
    EXPECT_NE(first, std::string::npos);
    EXPECT_FALSE(LoadSceneText(repeated));
    EXPECT_EQ(Scene().points.size(), points);
}

}  // namespace
