// The engine's scene as document text and back, for the document tests: two
// equal texts mean two equal scenes, views and button columns.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "GameApi.h"
#include "document/SceneDocument.h"
#include "game/Game.h"
#include "scene/DependencyDepth.h"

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
