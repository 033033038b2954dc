// One document or snapshot, read and then put through what the program does
// with a scene: two frames drawn into memory, a click, a walk of the object
// tree, a save, and a snapshot that must read back (the program aborts when
// it does not, so the fuzzer reports it).
// The fuzzer feeds it arbitrary bytes; the tests feed it the fuzzer's seeds
// and every input that once broke it.
#pragma once

#include <cstddef>
#include <cstdint>

// Returns whether the document was read.
bool ExerciseDocument(const std::uint8_t* data, std::size_t size);
