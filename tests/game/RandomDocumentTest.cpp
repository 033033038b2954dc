// Random sequences of the user's commands, with saves, reads, undo and redo
// among them: every scene commands build saves, every snapshot and every save
// reads back and saves the same bytes again, and every scene a read accepts
// goes on working (frames, commands, saves). The commands take in solids,
// sections, cuts, nets (of cut pieces too), round solids, moved points that
// planes and solids are made from, turning solids and constructions the
// selection refuses. Seeded and reproducible; QUORIX_RANDOM_RUNS sets how
// many sequences run (3 of each by default, hundreds for a long run).
#include <gtest/gtest.h>

#include <boost/pointer_cast.hpp>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "DocumentTestSupport.h"
#include "GameFixture.h"
#include "section/CutPiece.h"

namespace {

int RunsFromEnvironment(int fallback) {
    const char* text = std::getenv("QUORIX_RANDOM_RUNS");
    const int runs = text ? std::atoi(text) : 0;
    return runs > 0 ? runs : fallback;
}

class RandomDocumentTest : public GameFixture {
protected:
    void TearDown() override { GetGame().NewScene(); }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    float Coordinate() {
        switch (Pick(40)) {
            case 0:
                return std::numeric_limits<float>::quiet_NaN();
            case 1:
                return 3e38f;
            case 2:
                return -MaximumCoordinate;
            default:
                return std::uniform_real_distribution<float>(-4.0f, 4.0f)(random);
        }
    }

    // A click on a random point of the scene (most of the time) or anywhere.
    void Click() {
        Container& s = Scene();
        if (!s.points.empty() && Pick(4) != 0) {
            const PointPtr point = *std::next(s.points.begin(), Pick(int(s.points.size())));
            const WindowPoint w = Project(point->GetPosition());
            if (std::abs(w.x) < 100000 && std::abs(w.y) < 100000) {
                ClickPixel(w.x, w.y);
                return;
            }
        }
        ClickPixel(Pick(Width), Pick(Height));
    }

    // A click on a vertex of a solid of the scene, or on a point that a cut
    // piece's plane goes through.
    void ClickAPointOfASolid() {
        const Container& s = Scene();
        if (s.polyhedra.empty()) return Click();
        const PolyhedronPtr solid = *std::next(s.polyhedra.begin(), Pick(int(s.polyhedra.size())));
        std::vector<PointPtr> points(solid->vertices.begin(), solid->vertices.end());
        if (const auto piece = boost::dynamic_pointer_cast<CutPiece>(solid))
            points = {piece->plane1, piece->plane2, piece->plane3};
        if (points.empty()) return Click();
        const WindowPoint w = Project(points[Pick(int(points.size()))]->GetPosition());
        if (std::abs(w.x) < 100000 && std::abs(w.y) < 100000) ClickPixel(w.x, w.y);
    }

    // One of the commands the menus, the mouse, the tree and the point
    // dialogs give.
    void RandomCommand() {
        GameApi& g = GetGame();
        const int action = Pick(100);
        if (action < 14) {
            g.CreatePN(Coordinate(), Coordinate(), Coordinate(), Pick(3) ? "" : "P");
        } else if (action < 28) {
            Click();
        } else if (action < 33) {
            g.ConstructLine();
        } else if (action < 39) {
            g.ConstructPoint(2 + Pick(7));
        } else if (action < 41) {
            g.ConstructFace();
        } else if (action < 43) {
            g.CreatePolyhedron();
        } else if (action < 65) {
            SolidCommand();
        } else if (action < 67) {
            g.ClearSelected();
        } else if (action < 68) {
            g.SelectAll();
        } else if (action < 71) {
            g.Delete(0);
        } else if (action < 73) {
            g.Hide(1 + Pick(4));
        } else if (action < 76) {
            g.Move(1 + Pick(4));
        } else if (action < 79) {
            g.Rotator(1 + Pick(4));
        } else if (action < 80) {
            g.SetColor(Pick(0x1000000));
        } else if (action < 81) {
            g.SetCorDTShow(true);
        } else if (action < 84) {
            g.SetSelType(1 + Pick(4));
        } else if (action < 86) {
            g.SetView(Pick(3600), Pick(3600), 0);
        } else if (action < 87) {
            g.SetObliqueView();
        } else if (action < 91) {
            // The current point moved, often a point a plane or a solid is made from.
            g.ReSetP(Coordinate(), Coordinate(), Coordinate(), "Q");
        } else if (action < 93) {
            TickTreeBox();
        } else if (action < 94) {
            g.SetUnit(Pick(3) - 1, 20 + Pick(200));
        } else if (action < 95) {
            g.HelpLine(Pick(2));
        } else {
            // Animations step on: turning solids, moving points, opening nets.
            for (int frame = Pick(8); frame >= 0; --frame) g.Go();
        }
    }

    // Commands on solids, most with a selection made for them in the tree
    // and many refused all the same: sections and cuts by three points,
    // nets (of cut pieces too) and their opening, round solids of every kind
    // and kinds that do not exist, points on circles, solids turning about
    // a segment, and a point that a plane or a solid is made from moved.
    void SolidCommand() {
        GameApi& g = GetGame();
        const char* solid = Pick(4) ? "PHD" : "Round";
        switch (Pick(9)) {
            case 0:
                g.ClearSelected();
                TickInTree(solid, 1);
                if (Pick(2))
                    TickInTree("Point", 2 + Pick(3));
                else
                    for (int i = 0; i < 3; ++i) g.CreatePN(Near(), Near(), Near(), "");
                if (Pick(3) == 0) {
                    g.ConstructSection();
                } else if (g.CutSolid() && Pick(2)) {
                    // The net of one of the pieces, the newest solids.
                    g.ClearSelected();
                    TickNewest("PHD", 1 + Pick(2));
                    if (g.ConstructNet()) g.SetNetOpening(Pick(5) * 0.25f);
                }
                break;
            case 1:
                g.ClearSelected();
                TickInTree(solid, 1);
                if (Pick(2)) TickInTree("Plant", 1);
                if (g.ConstructNet()) g.SetNetOpening(Pick(5) * 0.25f);
                break;
            case 2: {
                const int kind = Pick(9) - 1;
                g.ClearSelected();
                if (kind >= 5 && Pick(2))
                    TickInTree("PHD", 1);
                else
                    TickInTree("Point", 1 + Pick(4));
                g.ConstructRound(kind);
                break;
            }
            case 3:
                g.ClearSelected();
                TickInTree("Round", 1);
                g.ConstructPoint(8);
                break;
            case 4:
                g.ClearSelected();
                TickInTree("Line", 1);
                TickInTree(solid, 1 + Pick(2));
                g.Rotator(Pick(2) ? 1 : 4);
                break;
            case 5: {
                // A point a solid or a cut is made from clicked and moved a
                // little, as "修改当前点" moves it.
                g.ClearSelected();
                ClickAPointOfASolid();
                float x = 0, y = 0, z = 0;
                std::string name;
                if (g.GetCurrentPoint(x, y, z, name) == 2)
                    g.ReSetP(x + Step(), y + Step(), z + Step(), name.c_str());
                break;
            }
            case 6:
                g.SetNetOpening(Pick(5) * 0.25f);
                break;
            case 7:
                // A solid of new points.
                g.ClearSelected();
                for (int i = 4 + Pick(5); i > 0; --i) g.CreatePN(Near(), Near(), Near(), "");
                g.CreatePolyhedron();
                break;
            default:
                // On whatever is selected: mostly refused.
                if (Pick(2))
                    g.ConstructRound(Pick(9) - 1);
                else
                    g.ConstructNet();
                break;
        }
    }

    float Step() { return std::uniform_real_distribution<float>(-3.0f, 3.0f)(random); }
    float Near() { return std::uniform_real_distribution<float>(-2.0f, 2.0f)(random); }

    // The tree rebuilt: the level and tag of each of its records, in order.
    static std::vector<std::pair<int, std::string>> TreeRecords() {
        GameApi& g = GetGame();
        int level = 0, selected = 0;
        std::string tag, name;
        std::vector<std::pair<int, std::string>> records;
        for (int next = 0; g.GetNextNode(level, tag, name, selected, next, next == 0); next = 1)
            records.emplace_back(level, tag);
        return records;
    }

    // The places in the tree of the records with `tag` (at `level` unless it is 0).
    static std::vector<int> TreePlaces(const std::string& tag, int level = 0) {
        const auto records = TreeRecords();
        std::vector<int> places;
        for (int i = 0; i < int(records.size()); ++i)
            if (records[i].second == tag && (level == 0 || records[i].first == level))
                places.push_back(i);
        return places;
    }

    // The boxes of `count` records of the tree with `tag`, chosen at random,
    // ticked on top of the selection, as a click in the tree ticks them.
    void TickInTree(const std::string& tag, int count) {
        const std::vector<int> places = TreePlaces(tag);
        for (int i = 0; i < count && !places.empty(); ++i)
            GetGame().SetSelect(tag, "A", 1, places[Pick(int(places.size()))]);
    }

    // The box of the `back`-th newest scene object with `tag` ticked.
    static void TickNewest(const std::string& tag, int back) {
        const std::vector<int> places = TreePlaces(tag, 1);
        if (int(places.size()) >= back) GetGame().SetSelect(tag, "A", 1, places[places.size() - back]);
    }

    // The tree rebuilt, then the box of one of its records ticked or cleared.
    void TickTreeBox() {
        const auto records = TreeRecords();
        if (records.empty()) return;
        const int index = Pick(int(records.size()));
        GetGame().SetSelect(records[index].second, "A", Pick(4) != 0, index);
    }

    // Saves must work and read back to the same bytes.
    void ExpectSaveReadsBack() {
        const HelpLinesOff off;
        ExpectReadsBack(path);
    }

    // The snapshot puts its scene back, which then takes the same snapshot.
    // The help lines are off meanwhile: while on, a read places them at the
    // 3-D cursor of now, not where they were when the snapshot was taken.
    static void ExpectSnapshotReadsBack(const std::string& snapshot) {
        const HelpLinesOff off;
        State state{};
        ASSERT_EQ(GetGame().LoadSnapshot(snapshot, state), 1);
        std::string again;
        ASSERT_EQ(GetGame().SaveSnapshot(again), 1);
        ASSERT_EQ(again, snapshot);
    }

    // Switches the help lines off for its lifetime.
    struct HelpLinesOff {
        HelpLinesOff() : on(TheGame().helpLinesOn) { GetGame().HelpLine(0); }
        ~HelpLinesOff() { GetGame().HelpLine(on); }
        HelpLinesOff(const HelpLinesOff&) = delete;
        HelpLinesOff& operator=(const HelpLinesOff&) = delete;
        int on;
    };

    std::mt19937 random;
    TemporaryFolder folder;
    const std::string path = folder.File("scene.qrx");
};

TEST_F(RandomDocumentTest, EveryBuiltSceneSavesAndReadsBack) {
    const int runs = RunsFromEnvironment(3);
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("seed " + std::to_string(run));
        random.seed(run);
        GetGame().NewScene();
        std::vector<std::string> history;  // snapshots, as undo keeps them
        std::size_t readBack = 0;           // how many of them were read back
        for (int step = 0; step < 300; ++step) {
            RandomCommand();
            std::string snapshot;
            ASSERT_EQ(GetGame().SaveSnapshot(snapshot), 1) << "step " << step;
            history.push_back(snapshot);
            if (step % 25 == 24) {
                // Every snapshot since the last time reads back and saves the
                // same bytes; the scene goes on from the newest.
                for (; readBack < history.size(); ++readBack)
                    ASSERT_NO_FATAL_FAILURE(ExpectSnapshotReadsBack(history[readBack]))
                        << "snapshot of step " << readBack;
                ASSERT_NO_FATAL_FAILURE(ExpectSaveReadsBack()) << "step " << step;
            }
            if (Pick(20) == 0) {
                // Undo or redo to an earlier state.
                ASSERT_NO_FATAL_FAILURE(ExpectSnapshotReadsBack(history[Pick(int(history.size()))]))
                    << "step " << step;
            }
        }
        GetGame().Go();
        ASSERT_NO_FATAL_FAILURE(ExpectSaveReadsBack());
    }
}

// Saved documents with one number or one byte changed: whatever a read
// accepts must draw, take commands and save as any other scene.
TEST_F(RandomDocumentTest, ChangedDocumentsThatReadGoOnWorking) {
    const int runs = RunsFromEnvironment(3);
    int accepted = 0;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("seed " + std::to_string(run));
        random.seed(1000 + run);
        GetGame().NewScene();
        for (int step = 0; step < 80; ++step) RandomCommand();
        const std::string document = SavedScene();
        for (int change = 0; change < 20; ++change) {
            std::string changed = document;
            const std::size_t at = std::size_t(Pick(int(changed.size())));
            const char replacements[] = "0123456789- -1";
            changed[at] = replacements[Pick(int(sizeof replacements - 1))];
            if (!LoadSceneText(changed)) continue;
            ++accepted;
            GetGame().Go();
            for (int step = 0; step < 10; ++step) RandomCommand();
            GetGame().Go();
            std::string snapshot;
            EXPECT_EQ(GetGame().SaveSnapshot(snapshot), 1);
            ASSERT_TRUE(LoadSceneText(document));
        }
    }
    RecordProperty("accepted", accepted);
}

}  // namespace
