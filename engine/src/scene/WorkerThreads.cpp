// Work shared among threads through oneTBB, inside an arena of the chosen size.
#include "scene/WorkerThreads.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

namespace {

int DefaultThreads() {
    static const int threads = [] {
        const int fromEnvironment = ParseThreadCount(std::getenv("QUORIX_THREADS"));
        if (fromEnvironment > 0) return fromEnvironment;
        return std::max(1, tbb::info::default_concurrency());
    }();
    return threads;
}

int chosenThreads = 0;  // 0: the default

// The arena for the current number of threads, made again when it changes.
tbb::task_arena& Arena(int threads) {
    static std::unique_ptr<tbb::task_arena> arena;
    if (!arena || arena->max_concurrency() != threads)
        arena = std::make_unique<tbb::task_arena>(threads);
    return *arena;
}

// Ranges of fewer items cost more to hand out than they save.
constexpr std::size_t smallestRange = 64;

}  // namespace

int ParseThreadCount(const char* text) {
    if (!text || !*text) return 0;
    char* end = nullptr;
    const long threads = std::strtol(text, &end, 10);
    if (*end != '\0' || threads <= 0 || threads > 4096) return 0;
    return static_cast<int>(threads);
}

int WorkerThreads() { return chosenThreads > 0 ? chosenThreads : DefaultThreads(); }

void SetWorkerThreads(int threads) { chosenThreads = threads > 0 ? threads : 0; }

void ForEachRange(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work) {
    const int threads = WorkerThreads();
    if (threads <= 1 || count <= smallestRange) {
        if (count > 0) work(0, count);
        return;
    }
    // More threads than cores would only wait for each other (and make oneTBB warn).
    Arena(std::min(threads, std::max(1, tbb::info::default_concurrency()))).execute([&] {
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, smallestRange),
                          [&](const tbb::blocked_range<std::size_t>& range) {
                              work(range.begin(), range.end());
                          });
    });
}
