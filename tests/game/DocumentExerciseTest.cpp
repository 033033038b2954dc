// The fuzzer's seeds and every input that once broke reading or using a
// document: seeds read and are used; the others may be refused, but nothing
// may crash, hang or leak.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../fuzz/DocumentExercise.h"
#include "GameApi.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exercise(const fs::path& path) {
    const std::string bytes = Bytes(path);
    return ExerciseDocument(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

class DocumentExerciseTest : public ::testing::Test {
protected:
    // The documents bring their own views; later tests expect the first one.
    void TearDown() override {
        GetGame().NewScene();
        GetGame().SetUnit(100, 100);
    }
};

TEST_F(DocumentExerciseTest, SeedsReadAndDrawAndOnceBrokenInputsAreHandled) {
    const fs::path fuzz = fs::path(QUORIX_TEST_DATA) / "fuzz";
    int seeds = 0;
    for (const auto& entry : fs::directory_iterator(fuzz / "corpus")) {
        SCOPED_TRACE(entry.path().string());
        EXPECT_TRUE(Exercise(entry.path()));
        ++seeds;
    }
    EXPECT_GE(seeds, 5);
    for (const auto& entry : fs::directory_iterator(fuzz / "regressions")) {
        SCOPED_TRACE(entry.path().string());
        Exercise(entry.path());
    }
}

}  // namespace
