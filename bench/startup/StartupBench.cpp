// Start-up time: from starting the process to its first presented picture,
// for Quorix and for a bare QMainWindow with the same menus. Each iteration
// starts one probe program and takes the time it reports.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ProbeClock.h"

extern char** environ;

namespace {

// Runs the probe and returns its reported nanoseconds, or -1 if it failed.
long long RunProbe(const char* program) {
    int output[2];
    if (pipe(output) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);

    setenv(ProbeStartVariable, std::to_string(MonotonicNanoseconds()).c_str(), 1);
    char* const arguments[] = {const_cast<char*>(program), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; spawned == 0 && (n = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(output[0]);
    int status = 0;
    if (spawned == 0) waitpid(child, &status, 0);
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return -1;
    return std::atoll(text.c_str());
}

void StartUp(benchmark::State& state, const char* program) {
    for (auto _ : state) {
        const long long elapsed = RunProbe(program);
        if (elapsed < 0) {
            state.SkipWithError("the probe did not report a picture");
            break;
        }
        state.SetIterationTime(static_cast<double>(elapsed) / 1e9);
    }
}

}  // namespace

BENCHMARK_CAPTURE(StartUp, BareMainWindow, BARE_WINDOW_PROBE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(StartUp, Quorix, QUORIX_PROBE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

int main(int argc, char** argv) {
    // The probes draw off screen unless a display platform is asked for.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
