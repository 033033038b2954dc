// libFuzzer entry: any bytes as a scene document.
#include "DocumentExercise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ExerciseDocument(data, size);
    return 0;
}
