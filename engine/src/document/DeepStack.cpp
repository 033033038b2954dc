// A thread with a large stack for document work, or the calling thread.
#include "document/DeepStack.h"

#include <pthread.h>

#include <atomic>
#include <limits>

#if defined(__EMSCRIPTEN__)
#include <emscripten/stack.h>
#endif

namespace {

std::atomic<unsigned long> withoutRoom{0};
std::atomic<std::size_t> largestThreadStack{std::numeric_limits<std::size_t>::max()};

struct Job {
    const std::function<bool(NestingLimit)>* work;
    int levels;
    bool result;
};

bool Run(Job& job) {
    if (job.levels < MinimumNesting) {
        ++withoutRoom;
        return false;
    }
    try {
        return (*job.work)(NestingLimit(job.levels));
    } catch (...) {
        return false;
    }
}

void* RunJob(void* argument) {
    Job& job = *static_cast<Job*>(argument);
    job.result = Run(job);
    return nullptr;
}

// Runs `job` on a new thread with a stack of `stackBytes`; false when no
// such thread can be made.
bool RunOnThread(Job& job, std::size_t stackBytes) {
    if (stackBytes > largestThreadStack) return false;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    pthread_t thread;
    const bool started = pthread_attr_setstacksize(&attributes, stackBytes) == 0 &&
                         pthread_create(&thread, &attributes, RunJob, &job) == 0;
    pthread_attr_destroy(&attributes);
    if (!started) return false;
    pthread_join(thread, nullptr);
    return true;
}

// The stack the calling thread has left below this function's frame; 0 when
// the system cannot tell.
std::size_t FreeStackBytes() {
#if defined(__EMSCRIPTEN__)
    return emscripten_stack_get_free();
#elif defined(__linux__)
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
    void* lowest = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
    pthread_attr_destroy(&attributes);
    const char here = 0;
    // The stack grows down from lowest + size.
    if (!known || &here < static_cast<const char*>(lowest)) return 0;
    return static_cast<std::size_t>(&here - static_cast<const char*>(lowest));
#else
    return 0;
#endif
}

}  // namespace

int NestingLevelsIn(std::size_t stackBytes) {
    if (stackBytes <= DocumentWorkBytes) return 0;
    const std::size_t levels = (stackBytes - DocumentWorkBytes) / NestingLevelBytes;
    return levels > std::size_t(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                 : static_cast<int>(levels);
}

bool RunOnDocumentStack(const std::function<bool(NestingLimit)>& work) {
    for (std::size_t stackBytes : {DocumentStackBytes, SmallDocumentStackBytes}) {
        Job job{&work, NestingLevelsIn(stackBytes), false};
        if (RunOnThread(job, stackBytes)) return job.result;
    }
    Job job{&work, NestingLevelsIn(FreeStackBytes()), false};
    return Run(job);
}

unsigned long DocumentWorkWithoutRoom() { return withoutRoom; }

std::size_t BoundDocumentThreadStacks(std::size_t bytes) {
    return largestThreadStack.exchange(bytes);
}
