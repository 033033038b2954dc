// The engine's scene as document text and back, for the document tests: two
// equal texts mean two equal scenes, views and button columns.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "GameApi.h"
#include "document/SceneDocument.h"
#include "game/Game.h"
#include "scene/DependencyDepth.h"

inline std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every document the tests hold: the fuzzer's seeds, the inputs that once
// broke the reader, and the cube of the user guide.
inline std::vector<std::filesystem::path> TestDocuments() {
    const std::filesystem::path data(QUORIX_TEST_DATA);
    std::vector<std::filesystem::path> documents = {data / ".." / "docs" / "cube.qrx"};
    for (const auto& folder : {data / "fuzz" / "corpus", data / "fuzz" / "regressions"})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".qrx") documents.push_back(entry.path());
    return documents;
}

inline std::string SavedScene() {
    std::ostringstream out;
    EXPECT_TRUE(SaveScene(out, TheGame()));
    return out.str();
}

inline bool LoadSceneText(const std::string& text, State& state) {
    std::istringstream in(text);
    return LoadScene(in, TheGame(), state);
}

inline bool LoadSceneText(const std::string& text) {
    State ignored{};
    return LoadSceneText(text, ignored);
}

// A folder of its own for the files a test writes, removed with everything
// in it when the test ends.
class TemporaryFolder {
public:
    TemporaryFolder() {
        char pattern[] = "/tmp/quorix-test-XXXXXX";
        if (mkdtemp(pattern)) folder = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    // The path of the file `name` in the folder.
    std::string File(const std::string& name) const { return (folder / name).string(); }

private:
    std::filesystem::path folder;
};

// Saves the engine's scene to `path`, reads it back and saves it again to the
// same bytes; the same through a snapshot.
inline void ExpectReadsBack(const std::string& path) {
    GameApi& g = GetGame();
    ASSERT_EQ(g.SaveFile(path.c_str(), 0), 1);
    const std::string saved = ReadFileBytes(path);
    State state{};
    ASSERT_EQ(g.LoadFile(path.c_str(), state), 1);
    ASSERT_EQ(g.SaveFile(path.c_str(), 0), 1);
    EXPECT_EQ(ReadFileBytes(path), saved);

    std::string snapshot;
    ASSERT_EQ(g.SaveSnapshot(snapshot), 1);
    ASSERT_EQ(g.LoadSnapshot(snapshot, state), 1);
    std::string again;
    ASSERT_EQ(g.SaveSnapshot(again), 1);
    EXPECT_EQ(again, snapshot);
}

// The solid on the origin and the points 2 along each axis, its first two
// corners labelled; it stays selected.
inline void BuildCornerTetrahedron(const char* firstLabel, const char* secondLabel = "") {
    GameApi& g = GetGame();
    g.CreatePN(0, 0, 0, firstLabel);
    g.CreatePN(2, 0, 0, secondLabel);
    g.CreatePN(0, 2, 0, "");
    g.CreatePN(0, 0, 2, "");
    g.CreatePolyhedron();
}

// A point on the segment between two points, set moving by a button, with a
// button that turns the segment and one that hides the selection.
inline void BuildMovingPointWithButtons() {
    GameApi& g = GetGame();
    g.CreatePN(0, 0, 0, "A");
    g.CreatePN(1, 0, 0, "B");
    g.ConstructLine();
    g.ConstructPoint(2);
    g.Move(4);
    g.Rotator(4);
    g.Hide(4);
}

// `count` points, each on a segment from the one before to a fixed point.
inline void BuildSegmentChain(int count) {
    GameApi& g = GetGame();
    g.CreatePN(0, 0, 0, "");
    g.CreatePN(1, 1, 1, "");
    Container& s = TheGame().scene;
    const PointPtr fixed = s.points.back();
    PointPtr previous = s.points.front();
    for (int i = 0; i < count; ++i) {
        g.ClearSelected();
        s.selectedPoints = {previous, fixed};
        g.ConstructLine();
        g.ConstructPoint(2);
        previous = s.points.back();
    }
    g.ClearSelected();
}

// The deepest scene commands allow: a chain of points on segments as long as
// MaximumDepth allows (a point on a segment is two levels below the point
// before it), its last point listed first, so that its document nests the
// whole chain.
inline void BuildDeepestScene() {
    BuildSegmentChain((MaximumDepth - 1) / 2);
    Container& s = TheGame().scene;
    const PointPtr deepest = s.points.back();
    s.points.remove(deepest);
    s.points.push_front(deepest);
}
