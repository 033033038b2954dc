// Nets of round solids through the facade: 构造 → 展开图 on a cylinder, cone or
// frustum (a sphere is refused), the opening and its motion, what hides the
// net, and documents and snapshots that carry it exactly.
#include <gtest/gtest.h>

#include <array>
#include <boost/pointer_cast.hpp>
#include <cmath>
#include <cstdio>
#include <vector>

#include "DocumentTestSupport.h"
#include "GameFixture.h"
#include "net/RoundNet.h"
#include "view/ExactProjection.h"

namespace {

class RoundNetTest : public GameFixture {
protected:
    // A round solid of `kind` from free points at the world positions, given
    // in the order the kind takes them; it alone is selected.
    static RoundSolidPtr Round(int kind, std::initializer_list<std::array<float, 3>> at) {
        GameApi& g = GetGame();
        g.ClearSelected();
        for (const auto& p : at) g.CreatePN(p[0], p[1], p[2], "");
        EXPECT_EQ(g.ConstructRound(kind), 1);
        g.ClearSelected();
        Scene().selectedRounds = {Scene().rounds.back()};
        return Scene().rounds.back();
    }

    // An upright cylinder of radius 1 and height 2 whose radius point faces
    // the viewer, so its net is cut along the generator farthest from them.
    static RoundSolidPtr CylinderFacingTheViewer() {
        const roundsolid::Vec w = TowardViewer();
        const double across = std::hypot(w.x, w.y);
        return Round(RoundCylinder,
                     {{0, 0, 0}, {0, 0, 2}, {float(w.x / across), float(w.y / across), 0}});
    }

    static RoundNetPtr LastNet() {
        return boost::dynamic_pointer_cast<RoundNet>(Scene().others.back());
    }
};

TEST_F(RoundNetTest, CylindersConesAndFrustumsHaveNetsAndASphereIsRefused) {
    GameApi& g = GetGame();
    const struct {
        int kind;
        std::initializer_list<std::array<float, 3>> points;
    } solids[] = {
        {RoundCylinder, {{0, 0, 0}, {0, 0, 2}, {1, 0, 0}}},
        {RoundCone, {{0, 0, 0}, {0, 0, 2}, {1, 0, 0}}},
        {RoundFrustum, {{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, {1, 0, 2}}},
    };
    for (const auto& solid : solids) {
        SCOPED_TRACE(solid.kind);
        const RoundSolidPtr round = Round(solid.kind, solid.points);
        ASSERT_EQ(g.ConstructNet(), 1);
        EXPECT_EQ(g.GetLastMessageKey(), "");
        const RoundNetPtr net = LastNet();
        ASSERT_TRUE(net);
        EXPECT_EQ(net->round, round);
        EXPECT_TRUE(net->selected);
        float opening = -1.0f;
        ASSERT_EQ(g.GetNetOpening(opening), 1);
        EXPECT_EQ(opening, 0.0f);
        g.Go();
        EXPECT_TRUE(net->exists);
    }

    Round(RoundSphere, {{0, 0, 0}, {0, 0, 2}});
    const std::size_t others = Scene().others.size();
    unsigned long long geometry = 0, appearance = 0, document = 0, after = 0;
    g.GetChangeCounts(geometry, appearance, document);
    EXPECT_EQ(g.ConstructNet(), 0);
    EXPECT_EQ(g.GetLastMessageKey(), "net.sphere");
    EXPECT_EQ(Scene().others.size(), others);
    g.GetChangeCounts(geometry, appearance, after);
    EXPECT_EQ(after, document);

    // A round solid and a polyhedron together are not one solid.
    Round(RoundCylinder, {{5, 0, 0}, {5, 0, 2}, {6, 0, 0}});
    BuildCornerTetrahedron("");
    Scene().selectedRounds = {Scene().rounds.back()};
    EXPECT_EQ(g.ConstructNet(), 0);
    EXPECT_EQ(g.GetLastMessageKey(), "net.selection");
}

// Folded, the net lies on the cylinder, which hides the cut edges at its
// back; flat, it lies in the plane touching the cylinder in front, and
// nothing hides it.
TEST_F(RoundNetTest, TheSolidHidesTheFoldedNetsBackAndNothingHidesTheFlatNet) {
    GameApi& g = GetGame();
    CylinderFacingTheViewer();
    ASSERT_EQ(g.ConstructNet(), 1);
    const RoundNetPtr net = LastNet();
    g.Go();
    // Base edge, top edge, the two cut edges, the base and the top disc.
    ASSERT_EQ(net->curves.size(), 6u);
    // The cut edges are hidden but for their top end, which the viewer
    // sees from above over the top disc.
    for (int cut : {2, 3}) {
        ASSERT_EQ(net->curves[cut].hidden.size(), 1u);
        EXPECT_EQ(net->curves[cut].hidden[0].lo, 0.0);
        EXPECT_NEAR(net->curves[cut].hidden[0].hi, 1.0, 1e-6);
        EXPECT_LT(net->curves[cut].hidden[0].hi, 1.0);
    }
    EXPECT_FALSE(net->curves[0].hidden.empty());

    ASSERT_EQ(g.SetNetOpening(1.0f), 1);
    g.Go();
    for (const RoundCurve& curve : net->curves) EXPECT_TRUE(curve.hidden.empty());
}

TEST_F(RoundNetTest, AHalfOpenNetReadsBackAsWrittenAndTheReaderChecksIt) {
    GameApi& g = GetGame();
    Round(RoundFrustum, {{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, {1, 0, 2}});
    // Without a net the document names none of its kinds.
    const std::string without = SavedScene();
    EXPECT_EQ(without.find("RoundNet"), std::string::npos);

    ASSERT_EQ(g.ConstructNet(), 1);
    ASSERT_EQ(g.SetNetOpening(0.375f), 1);
    const std::vector<int> before = SampledFrame();
    const std::string written = SavedScene();
    EXPECT_NE(written.find("8 RoundNet"), std::string::npos);
    // Read through the program's own path, which counts the read as a change.
    const std::string file = ::testing::TempDir() + "round-net.qrx";
    State read{};
    ASSERT_EQ(g.SaveFile(file.c_str(), 0), 1);
    ASSERT_EQ(g.LoadFile(file.c_str(), read), 1);
    std::remove(file.c_str());
    EXPECT_EQ(SavedScene(), written);
    EXPECT_EQ(SampledFrame(), before);
    float opening = 0.0f;
    ASSERT_EQ(g.GetNetOpening(opening), 1);
    EXPECT_EQ(opening, 0.375f);

    std::string snapshot, again;
    ASSERT_EQ(g.SaveSnapshot(snapshot), 1);
    State state{};
    ASSERT_EQ(g.LoadSnapshot(snapshot, state), 1);
    ASSERT_EQ(g.SaveSnapshot(again), 1);
    EXPECT_EQ(again, snapshot);
    EXPECT_EQ(SampledFrame(), before);

    // An opening beyond flat, or no number, is refused and the scene kept.
    const std::size_t at = written.rfind(" 0.375");
    ASSERT_NE(at, std::string::npos);
    for (const char* broken : {" 1.5", " -0.25", " nan"}) {
        std::string text = written;
        text.replace(at, 6, broken);
        EXPECT_FALSE(LoadSceneText(text)) << broken;
    }
    EXPECT_EQ(SavedScene(), written);
}

// "运动" on a selected round net opens it to flat and folds it again within
// [0, 1]; the running motion is saved with the document and reads back.
TEST_F(RoundNetTest, ARoundNetOpensAndFoldsUnderMotionAndTheMotionReadsBack) {
    GameApi& g = GetGame();
    Round(RoundCone, {{0, 0, 0}, {0, 0, 2}, {1, 0, 0}});
    ASSERT_EQ(g.ConstructNet(), 1);
    g.Move(1);
    ASSERT_EQ(Scene().motionButtons.size(), 1u);
    float opening = 0.0f, highest = 0.0f, lowest = 1.0f;
    for (int frame = 0; frame < 400; ++frame) {
        g.Go();
        ASSERT_EQ(g.GetNetOpening(opening), 1);
        ASSERT_GE(opening, 0.0f);
        ASSERT_LE(opening, 1.0f);
        highest = std::max(highest, opening);
        if (highest == 1.0f) lowest = std::min(lowest, opening);
    }
    EXPECT_EQ(highest, 1.0f);
    EXPECT_LT(lowest, 0.5f);

    const std::string written = SavedScene();
    EXPECT_NE(written.find("RoundNetMove"), std::string::npos);
    ASSERT_TRUE(LoadSceneText(written));
    EXPECT_EQ(SavedScene(), written);
    Scene().selectedOthers = {Scene().others.back()};
    float before = 0.0f, after = 0.0f;
    ASSERT_EQ(g.GetNetOpening(before), 1);
    g.Go();
    g.GetNetOpening(after);
    EXPECT_NE(after, before);
}

}  // namespace
