// Scene documents: the whole scene, with the coordinate registry, the button
// column and the view, written to and read from a text archive. The stream
// forms serve tests, the fuzzer and in-memory snapshots; the file forms add
// what a file on disk needs.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "GameApi.h"
#include "document/NestingCut.h"

class Game;

// How floats are written: as old builds wrote them (eight significant digits,
// which may round a float by one unit in its last place), or exactly.
enum class FloatDigits { AsDocuments, Exact };

// Writes the engine's scene. Returns false when anything failed. Objects are
// written inside one another by recursion no deeper than the stack holds, nor
// than `most` (tests and the fuzzer lower it to make documents go on after
// cuts, which changes no byte).
bool SaveScene(std::ostream& out, const Game& game, FloatDigits digits = FloatDigits::AsDocuments,
               NestingLimit most = NestingLimit());

// Reads a scene into the engine. On success the read scene replaces the
// engine's scene, coordinate registry, axes, button column and view, the
// dropped scene is freed, `state` receives the view values and the result is
// true. On failure nothing changes. `most` as for SaveScene.
bool LoadScene(std::istream& in, Game& game, State& state, NestingLimit most = NestingLimit());

// The scene kept in memory to be put back later (undo): the document with
// exact floats, followed by the current point's position in the point list.
// Returns false when anything failed.
bool SaveSnapshot(std::string& bytes, const Game& game);

// Puts back a scene from SaveSnapshot as LoadScene does, with its current
// point. Bytes that are not a snapshot change nothing and give false.
bool LoadSnapshot(const std::string& bytes, Game& game, State& state);

// SaveScene into the file at `path` (see WriteDocumentFile). Returns
// SaveProblemNone on success.
SaveProblem SaveSceneFile(const char* path, const Game& game);

// LoadScene from the file at `path`: 1 on success, else 0.
int LoadSceneFile(const char* path, Game& game, State& state);
