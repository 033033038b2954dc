// The scene of segments the benchmarks build through the facade, as a user
// or a script does: each segment is two new free points and ConstructLine,
// with the selection cleared between segments.
#pragma once

#include <random>

#include "GameApi.h"

// `count` segments of length up to 1 spread through a cube of side 10 around
// the origin.
inline void BuildSegments(int count) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> place(-5.0f, 5.0f);
    std::uniform_real_distribution<float> offset(-0.5f, 0.5f);
    GameApi& game = GetGame();
    for (int i = 0; i < count; ++i) {
        const float x = place(random), y = place(random), z = place(random);
        game.CreatePN(x, y, z, "");
        game.CreatePN(x + offset(random), y + offset(random), z + offset(random), "");
        game.ConstructLine();
        game.ClearSelected();
    }
}
