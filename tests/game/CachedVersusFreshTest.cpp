// Kept work against fresh work: thousands of random commands, and after each
// one the picture drawn with everything the engine keeps (positions, planes,
// hidden parts) is compared with the picture the same engine draws from the
// same state with every cache switched off. A change that some cache misses
// shows as a difference in the drawing calls or in the pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "change/ChangeCounters.h"
#include "net/RoundNet.h"
#include "net/SolidNet.h"
#include "scene/TreeList.h"
#include "shapes/PointOnCircle.h"
#include "shapes/RoundSolid.h"

namespace {

// Records every drawing call with all its arguments.
class CallRecorder : public IRendox {
public:
    void ReleaseSurfaces() override {}
    void Clear(int colour) override { Add("Clear " + std::to_string(colour)); }
    int BeginFrame() override { return Add("BeginFrame"); }
    int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) override {
        return Add("L " + std::to_string(x0) + " " + std::to_string(y0) + " " + std::to_string(x1) +
                   " " + std::to_string(y1) + " " + std::to_string(colour) + " " +
                   std::to_string(style));
    }
    int EndFrame() override { return Add("EndFrame"); }
    int Present() override { return Add("Present"); }
    int DrawText(int x, int y, const char* text, int colour) override {
        return Add("T " + std::to_string(x) + " " + std::to_string(y) + " " + text + " " +
                   std::to_string(colour));
    }
    int DrawEllipse(int left, int top, int right, int bottom, int colour) override {
        return Add("E " + std::to_string(left) + " " + std::to_string(top) + " " +
                   std::to_string(right) + " " + std::to_string(bottom) + " " +
                   std::to_string(colour));
    }
    int CreateSurfaces(int, int, int, int) override { return 1; }
    void SetGdiObject(void*) override {}
    const unsigned char* FrontPixels(int&, int&, int&) const override { return nullptr; }

    std::vector<std::string> calls;

private:
    int Add(std::string call) {
        calls.push_back(std::move(call));
        return 1;
    }
};

class CachedVersusFreshTest : public GameFixture {
protected:
    void TearDown() override {
        SetCachesEnabled(true);
        GetGame().NewScene();
        GameFixture::TearDown();
    }

    // The still picture's calls, as the engine draws it now, at sixteen times
    // the window's size so that a position a little off shows.
    static std::vector<std::string> StillCalls() {
        CallRecorder recorder;
        GetGame().DrawInto(&recorder, Width / 2, Height / 2, 16);
        return recorder.calls;
    }

    // The window's pixels after a still picture into the window's surface.
    std::vector<unsigned> StillPixels() const {
        GetGame().DrawInto(surface, Width / 2, Height / 2, 1);
        surface->Present();
        int w = 0, h = 0, pitch = 0;
        const unsigned char* bits = surface->FrontPixels(w, h, pitch);
        std::vector<unsigned> pixels;
        for (int y = 0; bits && y < h; ++y) {
            const auto* row = reinterpret_cast<const unsigned*>(bits + y * pitch);
            for (int x = 0; x < w; ++x) pixels.push_back(row[x] & 0xFFFFFFu);
        }
        return pixels;
    }

    // The first difference between the kept and the fresh picture, or "".
    std::string CompareWithFresh(bool pixelsToo) const {
        const std::vector<std::string> kept = StillCalls();
        const std::vector<unsigned> keptPixels =
            pixelsToo ? StillPixels() : std::vector<unsigned>();
        SetCachesEnabled(false);
        const std::vector<std::string> fresh = StillCalls();
        const std::vector<unsigned> freshPixels =
            pixelsToo ? StillPixels() : std::vector<unsigned>();
        SetCachesEnabled(true);
        if (kept.size() != fresh.size())
            return "call count " + std::to_string(kept.size()) + " kept, " +
                   std::to_string(fresh.size()) + " fresh";
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (kept[i] != fresh[i])
                return "call " + std::to_string(i) + ": " + kept[i] + " / " + fresh[i];
        if (keptPixels != freshPixels) return "pixels differ";
        return "";
    }
};

// Selects `count` objects of kind T at random places of the object tree, as
// clicks on their check boxes do; any object when T is Shape.
template <class T>
void SelectInTree(std::mt19937& random, int count) {
    int level = 0, selected = 0;
    std::string tag, name;
    GetGame().GetNextNode(level, tag, name, selected, 0, 1);
    const std::vector<TreeRecord>& list = TreeList();
    std::vector<int> candidates;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (dynamic_cast<T*>(list[i].shape.get())) candidates.push_back(int(i));
    for (int n = 0; n < count && !candidates.empty(); ++n) {
        const int i = candidates[random() % candidates.size()];
        GetGame().SetSelect(list[i].tag, "A", 1, i);
    }
}

// The object tree as it is now.
const std::vector<TreeRecord>& FreshTree() {
    int level = 0, selected = 0;
    std::string tag, name;
    GetGame().GetNextNode(level, tag, name, selected, 0, 1);
    return TreeList();
}

// Selects one polyhedron (a cut piece included) and `count` points: all but
// the last drawn from its vertices and the points on its edges, the last any
// point, so that the plane through them often cuts it (three vertices of a
// small solid mostly span one of its faces); true when there was a polyhedron.
bool SelectSolidAndItsPoints(std::mt19937& random, int count) {
    GetGame().ClearSelected();
    SelectInTree<Polyhedron>(random, 1);
    const std::vector<TreeRecord>& list = FreshTree();
    const Polyhedron* solid = nullptr;
    for (const TreeRecord& record : list)
        if (auto* p = dynamic_cast<Polyhedron*>(record.shape.get()); p && p->IsSelected())
            solid = p;
    if (!solid) return false;
    std::vector<int> candidates;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Shape* shape = list[i].shape.get();
        const bool vertex = std::any_of(solid->vertices.begin(), solid->vertices.end(),
                                        [&](const PointPtr& v) { return v.get() == shape; });
        const auto* onLine = dynamic_cast<const PointOL*>(shape);
        const bool onEdge =
            onLine && std::any_of(solid->edges.begin(), solid->edges.end(),
                                  [&](const CLinePtr& e) { return e == onLine->line; });
        if (vertex || onEdge) candidates.push_back(int(i));
    }
    std::shuffle(candidates.begin(), candidates.end(), random);
    for (int n = 0; n + 1 < count && n < int(candidates.size()); ++n)
        GetGame().SetSelect(list[candidates[n]].tag, "A", 1, candidates[n]);
    SelectInTree<Point>(random, 1);
    return true;
}

// Selects one round solid and three points: two of the points it is made
// from (its centres, apex and radius points), so that the plane through them
// mostly cuts it, and any point; true when there was a round solid.
bool SelectRoundAndItsPoints(std::mt19937& random) {
    GetGame().ClearSelected();
    SelectInTree<RoundSolid>(random, 1);
    const std::vector<TreeRecord>& list = FreshTree();
    const RoundSolid* round = nullptr;
    for (const TreeRecord& record : list)
        if (auto* r = dynamic_cast<RoundSolid*>(record.shape.get()); r && r->IsSelected())
            round = r;
    if (!round) return false;
    std::vector<int> candidates;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (std::any_of(round->points.begin(), round->points.end(),
                        [&](const PointPtr& p) { return p.get() == list[i].shape.get(); }))
            candidates.push_back(int(i));
    std::shuffle(candidates.begin(), candidates.end(), random);
    for (int n = 0; n < 2 && n < int(candidates.size()); ++n)
        GetGame().SetSelect(list[candidates[n]].tag, "A", 1, candidates[n]);
    SelectInTree<Point>(random, 1);
    return true;
}

// The constructions of round solids, sections, cuts and nets, each with a
// selection it takes often. Returns the command's name; `made` tells whether
// it made (or started) something.
std::string RoundSectionOrNet(std::mt19937& random, bool& made) {
    GameApi& game = GetGame();
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const std::size_t before = FreshTree().size();
    const int choice = pick(10);
    // Hiding against round solids is the costly part of a picture: a scene
    // keeps a few, and deleting one is a change of its own (its points on
    // circles go with it).
    if (choice < 2) {
        int rounds = 0;
        for (const TreeRecord& record : FreshTree())
            rounds += dynamic_cast<RoundSolid*>(record.shape.get()) != nullptr;
        if (rounds >= 1) {
            game.ClearSelected();
            SelectInTree<RoundSolid>(random, 1);
            game.Delete(0);
            made = FreshTree().size() < before;
            return "Delete a round solid";
        }
    }
    switch (choice) {
        case 0: {
            // Cylinder, cone, frustum, sphere: the points they take, in order.
            const int kind = 1 + pick(4);
            const int points[] = {0, 3, 3, 4, 2};
            game.ClearSelected();
            SelectInTree<Point>(random, points[kind]);
            made = game.ConstructRound(kind) == 1;
            return "ConstructRound " + std::to_string(kind);
        }
        case 1: {
            // The sphere around four points or a solid, or inside a solid.
            const int kind = 5 + pick(2);
            game.ClearSelected();
            if (kind == 5 && pick(2))
                SelectInTree<Point>(random, 4);
            else
                SelectInTree<Polyhedron>(random, 1);
            made = game.ConstructRound(kind) == 1;
            return "ConstructRound " + std::to_string(kind);
        }
        case 2:
            game.ClearSelected();
            SelectInTree<RoundSolid>(random, 1);
            game.ConstructPoint(8);
            made = FreshTree().size() > before;
            return "ConstructPoint 8";
        case 3:
            // Alone for a while: other motions and turns count a change at
            // every frame and would cover for this one.
            game.Move(3);
            game.Rotator(3);
            game.ClearSelected();
            SelectInTree<PointOnCircle>(random, 1);
            game.Move(1);
            made = game.AnimationRunning();
            return "Move a point on a circle";
        case 4:
            made = SelectSolidAndItsPoints(random, 3) && game.ConstructSection() == 1;
            return "ConstructSection";
        case 8:
            made = SelectRoundAndItsPoints(random) && game.ConstructSection() == 1;
            return "ConstructSection of a round solid";
        case 5:
            made = SelectSolidAndItsPoints(random, 3) && game.CutSolid() == 1;
            return "CutSolid";
        case 6: {
            game.ClearSelected();
            // A round solid's net is drawn and hidden like the solid: a
            // scene keeps two at most.
            int roundNets = 0;
            for (const TreeRecord& record : FreshTree())
                roundNets += dynamic_cast<RoundNet*>(record.shape.get()) != nullptr;
            if (roundNets < 2 && pick(2)) {
                SelectInTree<RoundSolid>(random, 1);
                made = game.ConstructNet() == 1;
                return "ConstructNet of a round solid";
            }
            SelectInTree<Polyhedron>(random, 1);
            if (pick(2)) SelectInTree<Face>(random, 1);
            made = game.ConstructNet() == 1;
            return "ConstructNet";
        }
        case 7:
            game.ClearSelected();
            if (pick(2))
                SelectInTree<SolidNet>(random, 1);
            else
                SelectInTree<RoundNet>(random, 1);
            made = game.SetNetOpening(std::uniform_real_distribution<float>(0, 1)(random)) == 1;
            // Now and then the net opens and folds under a motion from there.
            if (made && pick(3) == 0) game.Move(1);
            return "SetNetOpening";
        default:
            // A solid from a handful of points, for the sections, cuts and nets.
            game.ClearSelected();
            SelectInTree<Point>(random, 4 + pick(4));
            game.CreatePolyhedron();
            made = FreshTree().size() > before;
            return "CreatePolyhedron";
    }
}

TEST_F(CachedVersusFreshTest, RandomCommandsDrawTheSamePictureAsFreshWork) {
    GameApi& game = GetGame();
    // A seed whose run makes every kind of construction more than once, with
    // deletions taking what was built on what they delete.
    std::mt19937 random(37);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::uniform_real_distribution<float> place(-4.0f, 4.0f);
    const std::string file = ::testing::TempDir() + "cached-versus-fresh.qrx";
    std::vector<std::string> undo;
    float a = 0, b = 0, c = 0;
    std::string name;
    int animatedFrames = 0;
    std::map<std::string, int> made, tried;

    for (int step = 0; step < 3000; ++step) {
        const int action = pick(125);
        std::string command;
        if (action >= 100) {
            bool success = false;
            command = RoundSectionOrNet(random, success);
            made[command] += success;
            ++tried[command];
        } else if (action < 12) {
            command = "CreatePN";
            game.CreatePN(place(random), place(random), place(random), pick(3) ? "" : "P");
        } else if (action < 22) {
            command = "ConstructPoint";
            game.ConstructPoint(2 + pick(6));
        } else if (action < 27) {
            command = "ConstructLine";
            game.ConstructLine();
        } else if (action < 30) {
            command = "ConstructFace";
            game.ConstructFace();
        } else if (action < 33) {
            command = "CreatePolyhedron";
            game.CreatePolyhedron();
        } else if (action < 45) {
            command = "select in tree";
            if (pick(2)) game.ClearSelected();
            switch (pick(5)) {
                case 0:
                    SelectInTree<Point>(random, 1 + pick(4));
                    break;
                case 1:
                    SelectInTree<CLine>(random, 1 + pick(2));
                    break;
                case 2:
                    SelectInTree<Face>(random, 1);
                    break;
                case 3:
                    SelectInTree<Point>(random, 1);
                    SelectInTree<CLine>(random, 1 + pick(2));
                    break;
                default:
                    SelectInTree<Shape>(random, 1 + pick(3));
                    break;
            }
        } else if (action < 48) {
            command = "ClearSelected";
            game.ClearSelected();
        } else if (action < 49) {
            command = "SelectAll";
            game.SelectAll();
        } else if (action < 55) {
            command = "click";
            game.OnLButtonDown(pick(Width), pick(Height), a, b, c, name);
            game.OnMouseMove(pick(Width), pick(Height), a, b, c);
            game.OnLButtonUp(pick(Width), pick(Height), a, b, c);
        } else if (action < 56) {
            command = "Delete";
            game.Delete(0);
        } else if (action < 60) {
            command = "SetColor";
            game.SetColor(pick(2) ? 0x0000FF : 0x00AA00);
        } else if (action < 64) {
            command = "Hide";
            game.Hide(1 + pick(4));
        } else if (action < 67) {
            command = "Move";
            if (pick(2)) {
                game.ClearSelected();
                SelectInTree<PointOL>(random, 1);
                SelectInTree<PointNormal>(random, pick(2));
                SelectInTree<CLine>(random, 1);
            }
            game.Move(1 + pick(4));
        } else if (action < 70) {
            command = "Rotator";
            if (pick(2)) {
                game.ClearSelected();
                SelectInTree<CLine>(random, 1);
                SelectInTree<Shape>(random, 1 + pick(3));
            }
            game.Rotator(1 + pick(4));
        } else if (action < 78) {
            command = "frames";
            if (game.AnimationRunning()) ++animatedFrames;
            for (int i = pick(4); i >= 0; --i) game.Go();
        } else if (action < 82) {
            command = "SetView";
            game.SetView(pick(3600), pick(1800) - 900, 0);
        } else if (action < 83) {
            command = "SetObliqueView";
            game.SetObliqueView();
        } else if (action < 85) {
            command = "help lines and a drag";
            game.HelpLine(pick(2));
            game.OnRButtonDown(pick(Width), pick(Height), a, b, c);
            game.OnMouseMove(pick(Width), pick(Height), a, b, c);
            game.OnRButtonUp(pick(Width), pick(Height), a, b, c);
        } else if (action < 86) {
            command = "SetCorDTShow";
            game.SetCorDTShow(true);
        } else if (action < 87) {
            command = "ReSetP";
            game.ReSetP(place(random), place(random), place(random), "Q");
        } else if (action < 88) {
            command = "units";
            const int unit = 20 + pick(40);
            game.SetUnit(unit, unit);
        } else if (action < 93) {
            command = "snapshot";
            std::string bytes;
            if (game.SaveSnapshot(bytes)) undo.push_back(bytes);
        } else if (action < 97) {
            command = "undo";
            if (!undo.empty()) {
                State state{};
                game.LoadSnapshot(undo[pick(int(undo.size()))], state);
            }
        } else if (action < 99 || step % 1000 != 999) {
            command = "frames";
            for (int i = pick(4); i >= 0; --i) game.Go();
        } else {
            command = "NewScene";
            game.NewScene();
            undo.clear();
        }
        // A file is flushed to disk as it is written, which is slow: a few
        // reads from files, the rest from snapshots.
        if (step % 500 == 250) {
            State state{};
            ASSERT_EQ(game.SaveFile(file.c_str(), 0), 1);
            ASSERT_EQ(game.LoadFile(file.c_str(), state), 1);
        }
        const std::string difference = CompareWithFresh(step % 10 == 0);
        ASSERT_EQ(difference, "") << "step " << step << " after " << command;
    }
    // The run did animate: moving points and turning solids were compared too.
    EXPECT_GT(animatedFrames, 50);
    // Every kind of construction was made and compared, more than once.
    for (const auto& [command, count] : made) {
        EXPECT_GE(count, 2) << command;
        std::printf("%s: made %d times of %d\n", command.c_str(), count, tried[command]);
    }
    EXPECT_EQ(made.size(), 16u);
    std::remove(file.c_str());
}

}  // namespace
