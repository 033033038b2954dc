// The threads of the per-frame passes: how QUORIX_THREADS is read, and that
// shared work covers every item exactly once whatever the number of threads.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "scene/WorkerThreads.h"

namespace {

TEST(WorkerThreadsTest, ThreadCountIsAPositiveWholeNumberOrNothing) {
    const struct {
        const char* text;
        int threads;
    } cases[] = {{"1", 1},  {"8", 8},  {"4096", 4096}, {nullptr, 0}, {"", 0},  {"0", 0},
                 {"-2", 0}, {"4x", 0}, {"two", 0},     {"4097", 0},  {" ", 0}, {"99999999999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseThreadCount(c.text), c.threads) << (c.text ? c.text : "(null)");
}

TEST(WorkerThreadsTest, RangesCoverEveryItemOnce) {
    for (int threads : {1, 3}) {
        SetWorkerThreads(threads);
        EXPECT_EQ(WorkerThreads(), threads);
        for (std::size_t count : {0u, 1u, 64u, 65u, 5000u}) {
            std::vector<std::atomic<int>> visits(count);
            ForEachRange(count, [&](std::size_t begin, std::size_t end) {
                for (std::size_t i = begin; i < end; ++i) ++visits[i];
            });
            for (std::size_t i = 0; i < count; ++i)
                ASSERT_EQ(visits[i].load(), 1) << threads << " threads, item " << i << " of " << count;
        }
    }
    SetWorkerThreads(0);
    EXPECT_GE(WorkerThreads(), 1);
}

}  // namespace
