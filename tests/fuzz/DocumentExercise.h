// One document, read and then put through what the program does with a scene:
// two frames drawn into memory, a click, a walk of the object tree and a save.
// The fuzzer feeds it arbitrary bytes; the tests feed it the fuzzer's seeds
// and every input that once broke it.
#pragma once

#include <cstddef>
#include <cstdint>

// Returns whether the document was read.
bool ExerciseDocument(const std::uint8_t* data, std::size_t size);
