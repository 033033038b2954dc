// The threads the per-frame passes may share their work among. The number is
// QUORIX_THREADS when that is a positive whole number, otherwise one per core;
// with one thread the work runs in order on the calling thread, as the engine
// did before it had threads.
#pragma once

#include <cstddef>
#include <functional>

// The thread count a QUORIX_THREADS value asks for: a positive whole number
// (at most 4096), else 0 (not set, empty, zero, negative or not a number).
int ParseThreadCount(const char* text);

// How many threads the passes use now.
int WorkerThreads();

// Uses `threads` threads from now on; 0 goes back to QUORIX_THREADS or the
// number of cores.
void SetWorkerThreads(int threads);

// Calls work(begin, end) on ranges that together cover [0, count) exactly
// once, on up to WorkerThreads() threads, and returns when all are done.
// With one thread it is a single call work(0, count).
void ForEachRange(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work);
