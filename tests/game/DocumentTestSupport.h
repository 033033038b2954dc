// The engine's scene as document text and back, for the document tests: two
// equal texts mean two equal scenes, views and button columns.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "GameApi.h"
#include "document/SceneDocument.h"
#include "game/Game.h"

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

inline std::string FileBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Saves the engine's scene to `path`, reads it back and saves it again to the
// same bytes; the same through a snapshot.
inline void ExpectReadsBack(const std::string& path) {
    GameApi& g = GetGame();
    ASSERT_EQ(g.SaveFile(path.c_str(), 0), 1);
    const std::string saved = FileBytes(path);
    State state{};
    ASSERT_EQ(g.LoadFile(path.c_str(), state), 1);
    ASSERT_EQ(g.SaveFile(path.c_str(), 0), 1);
    EXPECT_EQ(FileBytes(path), saved);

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
