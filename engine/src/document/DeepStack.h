// The stack that documents are written and read on. The archives recurse
// once or more for each object held inside another (see NestingCut.h) and
// stop at a nesting limit that the stack they run on holds; the larger the
// stack, the less often they have to go back up and on again.
#pragma once

#include <cstddef>
#include <functional>

#include "document/NestingCut.h"

// The stacks tried for a thread of document work, largest first. The first
// is reserved rather than used, and deep enough that no document of a scene
// a person builds is ever cut off; the second is what threads commonly get.
constexpr std::size_t DocumentStackBytes = std::size_t(1) << 30;
constexpr std::size_t SmallDocumentStackBytes = std::size_t(8) << 20;

// What one level of nesting takes of the stack at the most, writing or
// reading (measured: about 0.75 KB writing and 1.5 KB reading in an optimised
// build), and what the work takes besides its levels; several times that
// without optimisation or with the sanitizers.
#if defined(__SANITIZE_ADDRESS__)
#define QUORIX_STACK_FACTOR 8
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORIX_STACK_FACTOR 8
#endif
#endif
#if !defined(QUORIX_STACK_FACTOR) && !defined(__OPTIMIZE__)
#define QUORIX_STACK_FACTOR 4
#endif
#if !defined(QUORIX_STACK_FACTOR)
#define QUORIX_STACK_FACTOR 1
#endif
constexpr std::size_t NestingLevelBytes = 2048 * QUORIX_STACK_FACTOR;
constexpr std::size_t DocumentWorkBytes = (std::size_t(48) << 10) * QUORIX_STACK_FACTOR;
#undef QUORIX_STACK_FACTOR

// Fewer levels than this, and the stack is too small for document work.
constexpr int MinimumNesting = 8;

// The nesting limit that `stackBytes` of free stack holds; below
// MinimumNesting when they are too few for any document work.
int NestingLevelsIn(std::size_t stackBytes);

// Runs `work` with the nesting limit of the stack it runs on: a thread with
// DocumentStackBytes, failing that one with SmallDocumentStackBytes, failing
// that (a system without threads) the calling thread, with the limit that
// the stack it has left holds. Returns the result of `work`; false when it
// throws, or when not even the calling thread has MinimumNesting levels left
// (then `work` does not run).
bool RunOnDocumentStack(const std::function<bool(NestingLimit)>& work);

// How many times RunOnDocumentStack has not run its work for want of stack.
unsigned long DocumentWorkWithoutRoom();

// For tests: while it is in force, document work gets no thread with a stack
// above `bytes` (0: no thread at all), as on a system that cannot make one.
// Returns the bound it replaces (the default bounds nothing).
std::size_t BoundDocumentThreadStacks(std::size_t bytes);
