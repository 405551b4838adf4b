// Start-up against plain Qt programs: the time from starting the process to the main
// window's first painted frame, and the peak memory, of goldfinch and of a program with
// the main window's widgets and nothing behind them (same_widget_qt_window), measured in
// turn in the same run and given as medians of the ratios of each round; also against a
// program that shows one empty 640 x 480 window and the same window showing one line of
// text, to tell the cost of Qt's text stack from the program's own. All are asked through
// GOLDFINCH_REPORT_FIRST_PAINT to say "first paint"; the peak memory is read from /proc
// while the program still runs (the resource usage of a reaped child would count the
// memory of this process, from which it was spawned), and then the program is ended.
// Ending it with a kill leaves goldfinch's instance lock behind, which a program closed by
// the user removes; the lock is removed after each run so that every start is the
// ordinary one and not the recovery of a stale lock.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

StartUp TimeToFirstPaint(const char* program, const char* argument = nullptr) {
  StartUp result;
  int fds[2];
  if (pipe(fds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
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
  if (const char* data_dir = std::getenv("GOLDFINCH_DATA_DIR")) {
    std::remove((std::string(data_dir) + "/goldfinch.lock").c_str());
  }
  return result;
}

// A data folder in memory, where making the instance lock waits on no disk; empty when
// there is no /dev/shm.
std::string InMemoryDataFolder() {
  char name[] = "/dev/shm/goldfinch-bench-XXXXXX";
  return mkdtemp(name) != nullptr ? std::string(name) : std::string();
}

// TimeToFirstPaint with GOLDFINCH_DATA_DIR naming `data_folder` (the inherited one when
// that is empty).
StartUp TimeToFirstPaintWithData(const std::string& data_folder, const char* program, const char* argument) {
  if (data_folder.empty()) return TimeToFirstPaint(program, argument);
  const char* inherited = std::getenv("GOLDFINCH_DATA_DIR");
  const std::string kept = inherited != nullptr ? inherited : "";
  setenv("GOLDFINCH_DATA_DIR", data_folder.c_str(), 1);
  const StartUp run = TimeToFirstPaint(program, argument);
  if (inherited != nullptr)
    setenv("GOLDFINCH_DATA_DIR", kept.c_str(), 1);
  else
    unsetenv("GOLDFINCH_DATA_DIR");
  return run;
}

struct Program {
  const char* name;
  const char* path;
  const char* argument;
  std::string data_folder;    // empty: the benchmark's own
  std::vector<double> times;  // seconds, one for each round
  double peak = 0;            // the highest of the runs
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The median over the rounds of the ratio of `program`'s time to `yardstick`'s in the same
// round: a start slowed by the machine slows the other starts of its round as well, and
// one slow round moves a median of ratios less than a ratio of sums.
double MedianRatio(const Program& program, const Program& yardstick) {
  std::vector<double> ratios;
  for (std::size_t round = 0; round < program.times.size() && round < yardstick.times.size(); ++round) {
    ratios.push_back(program.times[round] / yardstick.times[round]);
  }
  return Median(ratios);
}

// The figures of the runs: each program's median time and peak memory, and goldfinch's
// (the first) as ratios to the others (in the order of StartUpAgainstMinimalQt).
void ReportStartUps(benchmark::State& state, const Program (&programs)[5]) {
  for (const Program& program : programs) {
    state.counters[std::string(program.name) + "_ms"] = 1000 * Median(program.times);
    state.counters[std::string(program.name) + "_peak_MiB"] = program.peak;
  }
  state.counters["time_ratio_to_same_widget"] = MedianRatio(programs[0], programs[1]);
  state.counters["memory_ratio_to_same_widget"] = programs[0].peak / programs[1].peak;
  state.counters["time_ratio"] = MedianRatio(programs[0], programs[2]);
  state.counters["memory_ratio"] = programs[0].peak / programs[2].peak;
  state.counters["time_ratio_to_label"] = MedianRatio(programs[0], programs[3]);
  state.counters["memory_ratio_to_label"] = programs[0].peak / programs[3].peak;
  state.counters["time_ratio_to_same_widget_data_in_memory"] = MedianRatio(programs[4], programs[1]);
}

void StartUpAgainstMinimalQt(benchmark::State& state) {
  setenv("GOLDFINCH_REPORT_FIRST_PAINT", "1", 1);
  // goldfinch also with its data folder in memory: the difference is what the files of
  // its data folder (the lock, the saved history) cost on the disk they are on.
  const std::string in_memory = InMemoryDataFolder();
  Program programs[] = {{"goldfinch", GOLDFINCH_BINARY, nullptr, "", {}},
                        {"same_widget_qt", GOLDFINCH_SAME_WIDGET_QT_WINDOW, nullptr, "", {}},
                        {"minimal_qt", GOLDFINCH_MINIMAL_QT_WINDOW, nullptr, "", {}},
                        {"minimal_qt_label", GOLDFINCH_MINIMAL_QT_WINDOW, "--label", "", {}},
                        {"goldfinch_data_in_memory", GOLDFINCH_BINARY, nullptr, in_memory, {}}};
  constexpr int kPrograms = static_cast<int>(std::size(programs));
  int first = 0;
  for (auto _ : state) {
    // Turns at starting first keep caches from favouring one of them.
    for (int k = 0; k < kPrograms; ++k) {
      Program& program = programs[(first + k) % kPrograms];
      const StartUp run = TimeToFirstPaintWithData(program.data_folder, program.path, program.argument);
      if (!run.painted) {
        state.SkipWithError("a program did not report its first paint");
        unsetenv("GOLDFINCH_REPORT_FIRST_PAINT");
        if (!in_memory.empty()) std::filesystem::remove_all(in_memory);
        return;
      }
      if (&program == &programs[0]) state.SetIterationTime(run.seconds);
      program.times.push_back(run.seconds);
      program.peak = std::max(program.peak, run.peak_mebibytes);
    }
    first = (first + 1) % kPrograms;
  }
  unsetenv("GOLDFINCH_REPORT_FIRST_PAINT");
  if (!in_memory.empty()) std::filesystem::remove_all(in_memory);
  ReportStartUps(state, programs);
}

BENCHMARK(StartUpAgainstMinimalQt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
}  // namespace goldfinch
