// One document or snapshot, read and then put through what the program does
// with a scene: two frames drawn into memory, a click, a walk of the object
// tree, a save, and a snapshot that must read back. Before that, the scene
// read must write to the same bytes, and the document read to the same
// scene, when every object below the second level is cut off (see
// document/NestingCut.h). The program aborts when any of it fails, so the
// fuzzer reports it.
// The fuzzer feeds it arbitrary bytes; the tests feed it the fuzzer's seeds
// and every input that once broke it.
#pragma once

#include <cstddef>
#include <cstdint>

// Returns whether the document was read.
bool ExerciseDocument(const std::uint8_t* data, std::size_t size);
