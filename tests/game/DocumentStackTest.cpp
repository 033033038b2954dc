// Documents on small stacks and without threads: objects nested deeper than
// the stack holds are cut off and gone on with, which changes no byte of the
// document and nothing of the scene read; where no thread can be made, the
// calling thread's stack serves; a stack too small for any document work is
// refused cleanly.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

#include "DocumentTestSupport.h"
#include "GameFixture.h"
#include "document/DeepStack.h"
#include "section/SectionShapes.h"
#include "shapes/RoundSolid.h"

namespace {

namespace fs = std::filesystem;

// Where two documents first differ, and a little of each there; empty when
// they are the same (a whole document is too long to print).
std::string Difference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const std::size_t from = at < 40 ? 0 : at - 40;
    return "at byte " + std::to_string(at) + ": \"" + a.substr(from, 80) + "\" / \"" +
           b.substr(from, 80) + "\"";
}

// Runs `work` on a thread of its own with a stack of `bytes`, and waits.
void RunWithStack(std::size_t bytes, const std::function<void()>& work) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
    pthread_t thread;
    const auto run = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)),
              0);
    pthread_attr_destroy(&attributes);
    pthread_join(thread, nullptr);
}

// Document work gets no thread with a stack above `bytes` while it lives.
class ThreadStacksBound {
public:
    explicit ThreadStacksBound(std::size_t bytes) : kept(BoundDocumentThreadStacks(bytes)) {}
    ~ThreadStacksBound() { BoundDocumentThreadStacks(kept); }
    ThreadStacksBound(const ThreadStacksBound&) = delete;
    ThreadStacksBound& operator=(const ThreadStacksBound&) = delete;

private:
    std::size_t kept;
};

class DocumentStackTest : public GameFixture {
protected:
    void TearDown() override {
        // The documents bring their own views; later tests expect the first one.
        GetGame().NewScene();
        GetGame().SetUnit(100, 100);
    }

    // The scene in the engine is written as `document` and `snapshot`, and
    // each read back is written the same again, whatever stack the work runs
    // on.
    void ExpectReadsBackAs(const std::string& document, const std::string& snapshot) {
        GameApi& g = GetGame();
        State state{};
        std::string written;
        EXPECT_EQ(g.SaveSnapshot(written), 1);
        EXPECT_EQ(Difference(written, snapshot), "");
        EXPECT_EQ(g.SaveFile(path.c_str(), 0), 1);
        EXPECT_EQ(Difference(ReadFileBytes(path), document), "");
        EXPECT_EQ(g.LoadFile(path.c_str(), state), 1);
        EXPECT_EQ(g.SaveFile(path.c_str(), 0), 1);
        EXPECT_EQ(Difference(ReadFileBytes(path), document), "");
        EXPECT_EQ(g.LoadSnapshot(snapshot, state), 1);
        EXPECT_EQ(g.SaveSnapshot(written), 1);
        EXPECT_EQ(Difference(written, snapshot), "");
    }

    TemporaryFolder folder;
    const std::string path = folder.File("scene.qrx");
};

// Points on a sphere, made into one polyhedron: Boost meets its faces first
// through their edges, each face inside the edge that leads to it, so the
// document nests faces and edges about as deep as there are faces.
void BuildManyFacedSolid(int points) {
    GameApi& g = GetGame();
    const double golden = M_PI * (3.0 - std::sqrt(5.0));
    for (int i = 0; i < points; ++i) {
        const double z = 1.0 - 2.0 * (i + 0.5) / points;
        const double r = std::sqrt(1.0 - z * z);
        g.CreatePN(static_cast<float>(2 * r * std::cos(golden * i)),
                   static_cast<float>(2 * r * std::sin(golden * i)), static_cast<float>(2 * z), "");
    }
    g.CreatePolyhedron();
}

TEST_F(DocumentStackTest, ObjectsCutOffBelowTheNestingLimitChangeNeitherDocumentNorScene) {
    struct Scene {
        std::string name;
        std::function<void()> build;
    };
    std::vector<Scene> scenes = {
        {"the deepest scene", [] { BuildDeepestScene(); }},
        {"a solid of 200 corners", [] { BuildManyFacedSolid(200); }},
        // A motion's data holds its start by value, which Boost tracks, before
        // the point on a circle of a motion round it.
        {"motions and buttons whose objects were deleted",
         [] {
             GameApi& g = GetGame();
             BuildMovingPointWithButtons();
             g.ClearSelected();
             g.CreatePN(0, 0, 2, "C");
             g.CreatePN(0, 3, 1, "D");
             Container& s = TheGame().scene;
             s.selectedPoints = {s.points.front(), *std::prev(s.points.end(), 2), s.points.back()};
             g.ConstructRound(RoundCylinder);
             g.ClearSelected();
             s.selectedRounds = s.rounds;
             g.ConstructPoint(8);
             g.Move(4);
             g.SelectAll();
             g.Delete(1);
             EXPECT_EQ(s.motionButtons.size(), 2u);
         }},
        // Cut off inside the part of a section that is a face, which Boost
        // tracks.
        {"a point on a section whose crossing points were deleted",
         [] {
             GameApi& g = GetGame();
             Container& s = TheGame().scene;
             BuildCornerTetrahedron("A");
             g.ClearSelected();
             s.selectedPolyhedra = s.polyhedra;
             g.CreatePN(1, 0, 0, "");
             g.CreatePN(0, 1, 0, "");
             g.CreatePN(0, 0, 1, "");
             ASSERT_EQ(g.ConstructSection(), 1);
             const FacePtr section = s.faces.back();
             std::list<PointPtr> crossings;
             for (const PointPtr& point : s.points)
                 if (boost::dynamic_pointer_cast<PointEdgePlane>(point)) crossings.push_back(point);
             g.ClearSelected();
             g.CreatePN(-1, 0.3f, 0.3f, "");
             g.CreatePN(3, 0.3f, 0.3f, "");
             g.ConstructLine();
             s.selectedFaces = {section};
             g.ConstructPoint(6);
             ASSERT_TRUE(boost::dynamic_pointer_cast<PointLF>(s.points.back()));
             g.ClearSelected();
             s.selectedPoints = crossings;
             g.Delete(0);
         }},
        {"a chain reached only through its last point",
         [] {
             BuildSegmentChain(300);
             GameApi& g = GetGame();
             Container& s = TheGame().scene;
             g.SelectAll();
             s.selectedPoints.remove(s.points.front());
             s.selectedPoints.remove(s.points.back());
             g.Delete(0);
         }},
    };
    for (const fs::path& file : TestDocuments())
        scenes.push_back(
            {file.filename().string(), [file] { LoadSceneText(ReadFileBytes(file)); }});
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        GetGame().NewScene();
        scene.build();
        const std::string document = SavedScene();
        for (int levels : {2, 3, 7, 64}) {
            SCOPED_TRACE(levels);
            std::ostringstream written;
            ASSERT_TRUE(
                SaveScene(written, TheGame(), FloatDigits::AsDocuments, NestingLimit(levels)));
            EXPECT_EQ(Difference(written.str(), document), "");
            std::istringstream in(document);
            State state{};
            ASSERT_TRUE(LoadScene(in, TheGame(), state, NestingLimit(levels)));
            EXPECT_EQ(Difference(SavedScene(), document), "");
        }
    }
}

// With a thread of the smaller stack, and with none at all, the deepest scene
// is written and read as with the large one.
TEST_F(DocumentStackTest, TheDeepestSceneIsWrittenAndReadWithASmallerThreadOrNone) {
    BuildDeepestScene();
    const std::string document = SavedScene();
    std::string snapshot;
    ASSERT_EQ(GetGame().SaveSnapshot(snapshot), 1);
    for (std::size_t largest : {SmallDocumentStackBytes, std::size_t(0)}) {
        SCOPED_TRACE(largest);
        ThreadStacksBound bound(largest);
        ExpectReadsBackAs(document, snapshot);
    }
}

// A system without threads whose one stack is 1 MB, as a browser's is.
TEST_F(DocumentStackTest, TheDeepestSceneIsWrittenAndReadOnAOneMegabyteStack) {
    BuildDeepestScene();
    const std::string document = SavedScene();
    std::string snapshot;
    ASSERT_EQ(GetGame().SaveSnapshot(snapshot), 1);
    ThreadStacksBound noThreads(0);
    RunWithStack(std::size_t(1) << 20, [&] { ExpectReadsBackAs(document, snapshot); });
    EXPECT_EQ(Difference(SavedScene(), document), "");
}

// A stack too small for any document work: nothing is written or read, the
// file and the scene stay as they were, and the engine says why.
TEST_F(DocumentStackTest, AStackTooSmallForDocumentsIsRefusedAndChangesNothing) {
    BuildCornerTetrahedron("A");
    GameApi& g = GetGame();
    ASSERT_EQ(g.SaveFile(path.c_str(), 0), 1);
    const std::string document = ReadFileBytes(path);
    std::string snapshot;
    ASSERT_EQ(g.SaveSnapshot(snapshot), 1);
    g.CreatePN(1, 1, 1, "B");
    const std::string changed = SavedScene();

    ThreadStacksBound noThreads(0);
    const std::size_t tooSmall = DocumentWorkBytes + (MinimumNesting - 2) * NestingLevelBytes;
    RunWithStack(tooSmall, [&] {
        State state{};
        std::string written = "kept";
        EXPECT_EQ(g.SaveFile(path.c_str(), 0), 0);
        EXPECT_EQ(g.GetLastMessageKey(), "document.no.stack");
        EXPECT_EQ(g.SaveSnapshot(written), 0);
        EXPECT_EQ(written, "kept");
        EXPECT_EQ(g.LoadSnapshot(snapshot, state), 0);
        EXPECT_EQ(g.LoadFile(path.c_str(), state), 0);
    });
    EXPECT_EQ(Difference(ReadFileBytes(path), document), "");
    EXPECT_EQ(Difference(SavedScene(), changed), "");
    EXPECT_NE(g.GetLastMessage(), "");
}

}  // namespace
