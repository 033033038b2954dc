// Documents on disk through the facade: what SaveFile writes and when it
// refuses, and files LoadFile must refuse without changing anything.
#include <gtest/gtest.h>

#include <boost/weak_ptr.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "GameFixture.h"
#include "DocumentTestSupport.h"
#include "scene/DependencyDepth.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a folder of its own, so a test can count the entries in it to see whether a save
// left something extra beside the document. Tests build a scene with commands or by changing it
// directly, take its text with SavedScene, and compare that text before and after the call under
// test.
class DocumentFilesTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable array and
        // not a string literal.
        char pattern[] = "/tmp/quorix-documents-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    // The temporary stream is destroyed at the end of the statement, so the bytes are flushed and
    // the file is closed before the next call opens it.
    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void BuildScene() { BuildCornerTetrahedron("LABELTEXT"); }
    // Changes the first occurrence only. A missing pattern fails the test; otherwise an unchanged,
    // valid document would pass for a broken one.
    static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }

    // Points, each on a segment from the one before, in a scene that lists
    // only the last: the document writes every earlier one inside the one
    // after it. Made directly: commands stop at the deepest scene allowed.
    static std::string ChainDocument(int length) {
        GetGame().CreatePN(0, 0, 0, "");
        GetGame().CreatePN(1, 1, 1, "");
        Container& s = Scene();
        const PointPtr fixed = s.points.back();
        PointPtr previous = s.points.front();
        // Every turn adds two levels, a segment and a point on it. MaximumDepth / 2 + 1 turns
        // therefore exceed MaximumDepth whether it is even or odd, while 150 turns add 300 levels.
        for (int i = 0; i < length; ++i) {
            CLinePtr line(new CLine);
            line->SetEnds(previous, fixed);
            boost::shared_ptr<PointOL> next(new PointOL);
            next->line = line;
            previous = next;
        }
        GetGame().ClearSelected();
        // Only the last point stays listed. The earlier ones live on through the ends of the
        // segments, each held by the point after it. The scene stays changed after the return, so
        // a caller that needs the old one must load it again.
        s.points = {previous};
        s.lines.clear();
        s.allShapes = {previous};
        return SavedScene();
    }

    fs::path folder;
};

TEST_F(DocumentFilesTest, OnlyKindZeroWritesAndOtherKindsLeaveTheFileAlone) {
    BuildScene();
    const std::string path = PathOf("scene.qrx");
    for (int kind : {1, -1, 2}) {
        WriteFile(path, "earlier contents");
        EXPECT_EQ(GetGame().SaveFile(path.c_str(), kind), 0) << kind;
        EXPECT_EQ(ReadFile(path), "earlier contents") << kind;
    }
    EXPECT_EQ(GetGame().SaveFile(path.c_str(), 0), 1);
    EXPECT_EQ(ReadFile(path), SavedScene());
    // One entry in the folder means that the save left no second file next to the document.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(DocumentFilesTest, ASaveThatFailsKeepsThePreviousFile) {
    BuildScene();
    const std::string path = PathOf("scene.qrx");
    WriteFile(path, "earlier contents");
    // A centroid point is never held in a list; the archive cannot write one there.
    Scene().points.push_back(PointPtr(new ConPointMore));
    EXPECT_EQ(GetGame().SaveFile(path.c_str(), 0), 0);
    // The point that cannot be written goes again, so the save below has only the missing folder
    // to fail on.
    Scene().points.pop_back();
    EXPECT_EQ(ReadFile(path), "earlier contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_EQ(GetGame().SaveFile(PathOf("missing-folder/scene.qrx").c_str(), 0), 0);
}

TEST_F(DocumentFilesTest, AReadFillsStateWithTheViewTruncated) {
    BuildScene();
    GetGame().SetView(300, 250, 0);
    // Set directly because the fractions matter: truncation toward zero gives 412 and -287, while
    // rounding would give 413 and -288.
    View().originX = 412.7f;
    View().originY = -287.9f;
    const std::string path = PathOf("scene.qrx");
    ASSERT_EQ(GetGame().SaveFile(path.c_str(), 0), 1);
    // The view is moved away from the saved one, so the values expected below can only come from
    // the file.
    GetGame().SetView(195, 183, 0);
    View().originX = 5.0f;

    State state{};
    ASSERT_EQ(GetGame().LoadFile(path.c_str(), state), 1);
    EXPECT_EQ(state.azimuth, 300);
    EXPECT_EQ(state.elevation, 250);
    EXPECT_EQ(state.originX, 412);
    EXPECT_EQ(state.originY, -287);
    EXPECT_EQ(state.unitX, 100);
    EXPECT_EQ(state.unitY, 100);
    // The view itself keeps the fraction; only the integers in State lose it.
    EXPECT_EQ(View().originX, 412.7f);
}

TEST_F(DocumentFilesTest, FilesThatCannotBeReadChangeNothing) {
    BuildScene();
    const std::string valid = SavedScene();
    // Taken now, while the registry still matches the document in `valid`; the points made below
    // would change the count.
    const std::string registryCount = " 0 0 " + std::to_string(CoordinateRegistry().size()) + " ";

    // A point on a segment that ends at the point itself: its position would
    // recurse without end.
    Container& s = Scene();
    GetGame().SelectAll();
    s.selectedPoints = {s.points.front(), *std::next(s.points.begin())};
    GetGame().ConstructLine();
    GetGame().ConstructPoint(2);
    const CLinePtr segment = s.lines.back();
    const PointPtr end = segment->b;
    // The segment now ends at the point that lies on it, which also makes a cycle of shared
    // pointers. Putting the old end back breaks the cycle and makes the scene usable again before
    // `before` is saved.
    segment->b = s.points.back();
    const std::string selfDependent = SavedScene();
    segment->b = end;

    const std::string before = SavedScene();
    // Entries are initialized in order, and ChainDocument replaces the lists of the scene, so
    // nothing after it may rely on the scene built above.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"another program's file", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"},
        {"plain text", "serialization::archive is not a scene\n"},
        {"a newer library", Replaced(valid, "archive 3 ", "archive 99 ")},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"cut before its last item", valid.substr(0, valid.size() - 4)},
        {"absurd count", Replaced(valid, registryCount, " 0 0 2000000000 ")},
        {"absurd label length", Replaced(valid, " 9 LABELTEXT", " 2000000000 LABELTEXT")},
        {"an object computed from itself", selfDependent},
        {"deeper than any scene", ChainDocument(MaximumDepth / 2 + 1)},
    };
    // The chain goes again; what stays is the scene before.
    ASSERT_TRUE(LoadSceneText(before));

    const std::string path = PathOf("broken.qrx");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(path, c.bytes);
        // No view here uses -7, so a field that still holds it was not written by the refused
        // read.
        State state{-7, -7, -7, -7, -7, -7};
        EXPECT_EQ(GetGame().LoadFile(path.c_str(), state), 0);
        EXPECT_EQ(state.azimuth, -7);
        EXPECT_EQ(state.unitY, -7);
        EXPECT_EQ(SavedScene(), before);
    }
    State state{-7, -7, -7, -7, -7, -7};
    EXPECT_EQ(GetGame().LoadFile(PathOf("no such file").c_str(), state), 0);
    EXPECT_EQ(state.originX, -7);
    EXPECT_EQ(GetGame().LoadFile(nullptr, state), 0);
}

TEST_F(DocumentFilesTest, ChainsOfOrdinaryDepthRead) {
    const std::string chain = ChainDocument(150);
    EXPECT_TRUE(LoadSceneText(chain));
}

TEST_F(DocumentFilesTest, ObjectsThatLeaveTheSceneAreFreed) {
    GetGame().CreatePN(1, 1, 1, "P");
    // Weak pointers watch the objects without keeping them alive, so expired() tells whether the
    // last owner has let go.
    boost::weak_ptr<Point> deleted = Scene().points.back();
    boost::weak_ptr<Label> itsLabel = Scene().points.back()->label;
    GetGame().Delete(0);
    // It is still the current point until another one is.
    EXPECT_FALSE(deleted.expired());
    GetGame().CreatePN(1, 2, 1, "");
    EXPECT_TRUE(deleted.expired());
    EXPECT_TRUE(itsLabel.expired());
    // Empties the point list again, so that front() below is Q.
    GetGame().Delete(0);

    // A point a rotation still turns stays, with its label (the segment it
    // is an end of, the rotation's axis, goes with it from the scene).
    GetGame().CreatePN(0, 0, 0, "Q");
    GetGame().CreatePN(2, 0, 0, "");
    GetGame().ConstructLine();
    GetGame().Rotator(1);
    boost::weak_ptr<Point> end = Scene().points.front();
    GetGame().ClearSelected();
    Scene().selectedPoints = {Scene().points.front()};
    GetGame().Delete(0);
    ASSERT_FALSE(end.expired());
    EXPECT_TRUE(end.lock()->label);

    // A read frees the whole scene it replaces.
    BuildScene();
    const std::string saved = SavedScene();
    boost::weak_ptr<Point> old = Scene().points.front();
    boost::weak_ptr<Polyhedron> oldSolid = Scene().polyhedra.front();
    ASSERT_TRUE(LoadSceneText(saved));
    EXPECT_TRUE(old.expired());
    EXPECT_TRUE(oldSolid.expired());
    // The rotation that kept Q alive belonged to the replaced scene, so Q is freed with it.
    EXPECT_TRUE(end.expired());
}

TEST_F(DocumentFilesTest, NewSceneLeavesOnlyTheAxes) {
    BuildScene();
    boost::weak_ptr<Point> old = Scene().points.front();
    // A view other than the first, so that 195 and 183 below show that NewScene reset it.
    GetGame().SetView(400, 300, 0);
    EXPECT_EQ(GetGame().NewScene(), 1);
    EXPECT_TRUE(old.expired());
    EXPECT_TRUE(Scene().points.empty());
    EXPECT_TRUE(Scene().lines.empty());
    ASSERT_EQ(Scene().others.size(), 1u);
    // The scene must list the very object the engine's axes pointer names, not an equal copy.
    EXPECT_EQ(Scene().others.front(), TheGame().axes);
    EXPECT_EQ(Scene().azimuth, 195);
    EXPECT_EQ(Scene().elevation, 183);
}

}  // namespace
