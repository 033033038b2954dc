// Scenes for the benchmarks, built through the facade's commands: segments
// of length up to 1 and cubes and tetrahedra of edge 1 (or round solids),
// spread uniformly through a cube of side 10 around the origin. The engine
// is one per process, so the scene grows from case to case; a case that
// needs fewer objects than the scene holds starts again from the axes.
#pragma once

#include <cmath>
#include <random>

#include "GameApi.h"

// The solids a scene is built with.
enum class Solids { CubesAndTetrahedra, Cubes, Round };

class SceneBuilder {
public:
    // Grows the scene to exactly `segments` segments and `polyhedra` solids.
    void Reach(int segments, int polyhedra, Solids kind = Solids::CubesAndTetrahedra) {
        if (segments < segmentCount || polyhedra < polyhedronCount || kind != solids) Restart();
        solids = kind;
        while (segmentCount < segments) AddSegment();
        while (polyhedronCount < polyhedra) AddPolyhedron();
    }

private:
    void Restart() {
        GameApi& game = GetGame();
        game.SelectAll();
        game.Delete(0);
        game.SetCorDTShow(true);  // the axes were deleted with the rest: back they come
        segmentCount = polyhedronCount = 0;
        segmentRandom.seed(1);
        solidRandom.seed(2);
    }

    void AddSegment() {
        std::uniform_real_distribution<float> place(-5.0f, 5.0f);
        std::uniform_real_distribution<float> length(0.0f, 1.0f);
        std::normal_distribution<float> direction(0.0f, 1.0f);
        const float x = place(segmentRandom), y = place(segmentRandom), z = place(segmentRandom);
        float dx = direction(segmentRandom), dy = direction(segmentRandom),
              dz = direction(segmentRandom);
        const float scale = length(segmentRandom) / std::sqrt(dx * dx + dy * dy + dz * dz + 1e-12f);
        dx *= scale;
        dy *= scale;
        dz *= scale;
        GameApi& game = GetGame();
        game.CreatePN(x, y, z, "");
        game.CreatePN(x + dx, y + dy, z + dz, "");
        game.ConstructLine();
        game.ClearSelected();
        ++segmentCount;
    }

    // Cubes and regular tetrahedra by turns, each inside the cube of side 10.
    void AddPolyhedron() {
        std::uniform_real_distribution<float> place(-5.0f, 4.0f);
        const float x = place(solidRandom), y = place(solidRandom), z = place(solidRandom);
        GameApi& game = GetGame();
        if (solids == Solids::Round) {
            AddRound(x + 0.5f, y + 0.5f, z);
            return;
        }
        if (solids == Solids::Cubes || polyhedronCount % 2 == 0) {
            for (int corner = 0; corner < 8; ++corner)
                game.CreatePN(x + (corner & 1), y + ((corner >> 1) & 1), z + ((corner >> 2) & 1),
                              "");
        } else {
            const float h = std::sqrt(3.0f) / 2.0f;
            game.CreatePN(x, y, z, "");
            game.CreatePN(x + 1.0f, y, z, "");
            game.CreatePN(x + 0.5f, y + h, z, "");
            game.CreatePN(x + 0.5f, y + h / 3.0f, z + std::sqrt(2.0f / 3.0f), "");
        }
        game.CreatePolyhedron();
        game.ClearSelected();
        ++polyhedronCount;
    }

    // A cylinder, cone, frustum or sphere by turns, of radius 0.5 and height 1.
    void AddRound(float x, float y, float z) {
        GameApi& game = GetGame();
        const int kind = 1 + polyhedronCount % 4;
        if (kind == 4) {
            game.CreatePN(x, y, z + 0.5f, "");
            game.CreatePN(x + 0.5f, y, z + 0.5f, "");
        } else {
            game.CreatePN(x, y, z, "");
            game.CreatePN(x, y, z + 1.0f, "");
            game.CreatePN(x + 0.5f, y, z, "");
            if (kind == 3) game.CreatePN(x + 0.25f, y, z + 1.0f, "");
        }
        game.ConstructRound(kind);
        game.ClearSelected();
        ++polyhedronCount;
    }

    Solids solids = Solids::CubesAndTetrahedra;
    int segmentCount = 0;
    int polyhedronCount = 0;
    std::mt19937 segmentRandom{1};
    std::mt19937 solidRandom{2};
};
