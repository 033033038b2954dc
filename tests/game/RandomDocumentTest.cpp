// Random sequences of the user's commands, with saves, reads, undo and redo
// among them: every scene commands build saves, every save reads back and
// saves the same bytes again, and every scene a read accepts goes on working
// (frames, commands, saves). Seeded and reproducible; QUORIX_RANDOM_RUNS sets
// how many sequences run (3 of each by default, hundreds for a long run).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "DocumentTestSupport.h"
#include "GameFixture.h"

namespace {

namespace fs = std::filesystem;

int RunsFromEnvironment(int fallback) {
    const char* text = std::getenv("QUORIX_RANDOM_RUNS");
    const int runs = text ? std::atoi(text) : 0;
    return runs > 0 ? runs : fallback;
}

class RandomDocumentTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        char pattern[] = "/tmp/quorix-random-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        path = (folder / "scene.qrx").string();
    }
    void TearDown() override {
        fs::remove_all(folder);
        GetGame().NewScene();
    }

    static std::string ReadFile(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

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

    // One of the commands the menus, the mouse, the tree and the point
    // dialogs give.
    void RandomCommand() {
        GameApi& g = GetGame();
        const int action = Pick(100);
        if (action < 22) {
            g.CreatePN(Coordinate(), Coordinate(), Coordinate(), Pick(3) ? "" : "P");
        } else if (action < 40) {
            Click();
        } else if (action < 48) {
            g.ConstructLine();
        } else if (action < 56) {
            g.ConstructPoint(2 + Pick(6));
        } else if (action < 59) {
            g.ConstructFace();
        } else if (action < 62) {
            g.CreatePolyhedron();
        } else if (action < 67) {
            g.ClearSelected();
        } else if (action < 70) {
            g.SelectAll();
        } else if (action < 75) {
            g.Delete(0);
        } else if (action < 78) {
            g.Hide(1 + Pick(4));
        } else if (action < 81) {
            g.Move(1 + Pick(4));
        } else if (action < 84) {
            g.Rotator(1 + Pick(4));
        } else if (action < 86) {
            g.SetColor(Pick(0x1000000));
        } else if (action < 88) {
            g.SetCorDTShow(true);
        } else if (action < 90) {
            g.SetSelType(1 + Pick(4));
        } else if (action < 92) {
            g.SetView(Pick(3600), Pick(3600), 0);
        } else if (action < 93) {
            g.SetObliqueView();
        } else if (action < 95) {
            g.ReSetP(Coordinate(), Coordinate(), Coordinate(), "Q");
        } else if (action < 97) {
            // The tree: rebuilt, then a box ticked or cleared.
            int level = 0, selected = 0;
            std::string tag, name;
            for (int next = 0; g.GetNextNode(level, tag, name, selected, next, next == 0);
                 next = 1) {
            }
            const char* tags[] = {"PHD", "Plant", "Line", "Point", "Other"};
            g.SetSelect(tags[Pick(5)], "A", Pick(2), Pick(40));
        } else {
            g.Go();  // animations step on
        }
    }

    // Saves must work and read back to the same bytes.
    void ExpectSaveReadsBack() {
        GameApi& g = GetGame();
        ASSERT_EQ(g.SaveFile(path.c_str(), 0), 1);
        const std::string saved = ReadFile(path);
        State state{};
        ASSERT_EQ(g.LoadFile(path.c_str(), state), 1);
        ASSERT_EQ(g.SaveFile(path.c_str(), 0), 1);
        ASSERT_EQ(ReadFile(path), saved);
    }

    std::mt19937 random;
    fs::path folder;
    std::string path;
};

TEST_F(RandomDocumentTest, EveryBuiltSceneSavesAndReadsBack) {
    const int runs = RunsFromEnvironment(3);
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("seed " + std::to_string(run));
        random.seed(run);
        GetGame().NewScene();
        std::vector<std::string> history;  // snapshots, as undo keeps them
        for (int step = 0; step < 300; ++step) {
            RandomCommand();
            std::string snapshot;
            ASSERT_EQ(GetGame().SaveSnapshot(snapshot), 1) << "step " << step;
            history.push_back(snapshot);
            if (step % 25 == 24) {
                ASSERT_NO_FATAL_FAILURE(ExpectSaveReadsBack()) << "step " << step;
            }
            if (Pick(20) == 0) {
                // Undo or redo to an earlier state, which then reads back exactly.
                const std::string& earlier = history[Pick(int(history.size()))];
                State state{};
                ASSERT_EQ(GetGame().LoadSnapshot(earlier, state), 1) << "step " << step;
                std::string again;
                ASSERT_EQ(GetGame().SaveSnapshot(again), 1);
                ASSERT_EQ(again, earlier) << "step " << step;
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
