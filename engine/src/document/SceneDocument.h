// Scene documents: the whole scene, with the coordinate registry, the button
// column and the view, written to and read from a text archive. The stream
// forms serve tests, the fuzzer and in-memory snapshots; the file forms add
// what a file on disk needs.
#pragma once

#include <istream>
#include <ostream>

#include "GameApi.h"

class Game;

// Writes the engine's scene. Returns false when anything failed.
bool SaveScene(std::ostream& out, const Game& game);

// Reads a scene into the engine. On success the read scene replaces the
// engine's scene, coordinate registry, axes, button column and view, the
// dropped scene is freed, `state` receives the view values and the result is
// true. On failure nothing changes.
bool LoadScene(std::istream& in, Game& game, State& state);

// SaveScene into a file beside `path` that then replaces it, so a save that
// fails leaves an earlier file as it was. Returns 1 on success, else 0.
int SaveSceneFile(const char* path, const Game& game);

// LoadScene from the file at `path`: 1 on success, else 0.
int LoadSceneFile(const char* path, Game& game, State& state);
