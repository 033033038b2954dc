// Shared by the start-up benchmark and its probe programs: the benchmark puts
// the moment it starts a probe into the probe's environment; the probe prints
// how long after that moment its first picture was shown, then ends at once.
#pragma once

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

inline constexpr const char* ProbeStartVariable = "QUORIX_PROBE_START_NS";

inline long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Prints the nanoseconds since the benchmark started this process and ends it
// without tearing anything down (that is not part of starting up).
[[noreturn]] inline void ReportFirstPictureAndExit() {
    const char* start = std::getenv(ProbeStartVariable);
    const long long elapsed = MonotonicNanoseconds() - (start ? std::atoll(start) : 0);
    std::printf("%lld\n", elapsed);
    std::fflush(stdout);
    _exit(0);
}
