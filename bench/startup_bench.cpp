// Start-up against a minimal Qt program: the time from starting the process to the main
// window's first painted frame, and the peak memory, of goldfinch and of a program that
// shows one empty 640 x 480 window, measured alternately in the same run and given as
// ratios. Both are asked through GOLDFINCH_REPORT_FIRST_PAINT to say "first paint"; the
// peak memory is read from /proc while the program still runs (the resource usage of a
// reaped child would count the memory of this process, from which it was spawned), and
// then the program is ended.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <signal.h>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace goldfinch {
namespace {

struct StartUp {
  double seconds = 0;
  double peak_mebibytes = 0;
  bool painted = false;
};

// The high-water mark of the resident memory of a running process, in MiB; 0 if unknown.
double PeakMebibytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string field;
  while (status >> field) {
    if (field == "VmHWM:") {
      double kibibytes = 0;
      status >> kibibytes;
      return kibibytes / 1024.0;
    }
  }
  return 0;
}

StartUp TimeToFirstPaint(const char* program) {
  StartUp result;
  int fds[2];
  if (pipe(fds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  char* argv[] = {const_cast<char*>(program), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return result;
  }
  std::string output;
  char buffer[256];
  while (output.find("first paint\n") == std::string::npos) {
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    output.append(buffer, static_cast<std::size_t>(got));
  }
  const auto painted = std::chrono::steady_clock::now();
  result.painted = output.find("first paint\n") != std::string::npos;
  result.seconds = std::chrono::duration<double>(painted - start).count();
  result.peak_mebibytes = PeakMebibytes(pid);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(fds[0]);
  return result;
}

void StartUpAgainstMinimalQt(benchmark::State& state) {
  setenv("GOLDFINCH_REPORT_FIRST_PAINT", "1", 1);
  double goldfinch_seconds = 0, minimal_seconds = 0, goldfinch_peak = 0, minimal_peak = 0;
  bool minimal_first = true;
  for (auto _ : state) {
    // Alternating which starts first keeps caches from favouring one of them.
    StartUp minimal, goldfinch;
    if (minimal_first) minimal = TimeToFirstPaint(GOLDFINCH_MINIMAL_QT_WINDOW);
    goldfinch = TimeToFirstPaint(GOLDFINCH_BINARY);
    if (!minimal_first) minimal = TimeToFirstPaint(GOLDFINCH_MINIMAL_QT_WINDOW);
    minimal_first = !minimal_first;
    if (!minimal.painted || !goldfinch.painted) {
      state.SkipWithError("a program did not report its first paint");
      break;
    }
    state.SetIterationTime(goldfinch.seconds);
    goldfinch_seconds += goldfinch.seconds;
    minimal_seconds += minimal.seconds;
    goldfinch_peak = std::max(goldfinch_peak, goldfinch.peak_mebibytes);
    minimal_peak = std::max(minimal_peak, minimal.peak_mebibytes);
  }
  unsetenv("GOLDFINCH_REPORT_FIRST_PAINT");
  if (minimal_seconds <= 0 || minimal_peak <= 0) return;
  const double runs = static_cast<double>(state.iterations());
  state.counters["goldfinch_ms"] = 1000 * goldfinch_seconds / runs;
  state.counters["minimal_qt_ms"] = 1000 * minimal_seconds / runs;
  state.counters["time_ratio"] = goldfinch_seconds / minimal_seconds;
  state.counters["goldfinch_peak_MiB"] = goldfinch_peak;
  state.counters["minimal_qt_peak_MiB"] = minimal_peak;
  state.counters["memory_ratio"] = goldfinch_peak / minimal_peak;
}
BENCHMARK(StartUpAgainstMinimalQt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace goldfinch
