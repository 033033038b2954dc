// A thread with a large stack for document work.
#include "document/DeepStack.h"

#include <pthread.h>

namespace {

struct Job {
    const std::function<bool()>* work;
    bool result;
};

void* RunJob(void* argument) {
    Job& job = *static_cast<Job*>(argument);
    try {
        job.result = (*job.work)();
    } catch (...) {
        job.result = false;
    }
    return nullptr;
}

}  // namespace

bool RunOnDeepStack(const std::function<bool()>& work) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    Job job{&work, false};
    pthread_t thread;
    const bool started = pthread_attr_setstacksize(&attributes, DocumentStackBytes) == 0 &&
                         pthread_create(&thread, &attributes, RunJob, &job) == 0;
    pthread_attr_destroy(&attributes);
    if (!started) return false;
    pthread_join(thread, nullptr);
    return job.result;
}
