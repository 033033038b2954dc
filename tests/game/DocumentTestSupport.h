// The engine's scene as document text and back, for the document tests: two
// equal texts mean two equal scenes, views and button columns.
#pragma once

#include <gtest/gtest.h>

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
