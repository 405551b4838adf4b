// The three simulated tests of the battery. The pairs, gaps and extreme statistics of one
// history have no distribution known in closed form, so each is compared with the same
// statistic of many fair histories of as many draws. Every simulated history draws
// from its own stream, seeded from the report's seed and the history's index, so that
// the figures do not depend on how the histories are shared out among threads.
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "charts/periods.h"
#include "report/fair_draws.h"
#include "report/report_battery.h"
#include "report/simulated_tally.h"

namespace goldfinch {

namespace {

constexpr int kHistoriesPerTask = 8;  // simulated histories a worker takes at a time

// The counts of an observed history, whose draws may hold fewer than six numbers (entries
// outside 1..40 count nowhere) and repeat one.
class HistoryTally {
 public:
  HistoryTally() { last_seen_.fill(-1); }

  void Add(const Draw& draw) {
    Draw numbers{};
    int count = 0;
    for (std::uint8_t n : draw) {
      if (IsNumberEntry(n) && std::find(numbers.begin(), numbers.begin() + count, n) == numbers.begin() + count) {
        numbers[count++] = n;
      }
    }
    for (int i = 0; i < count; ++i) {
      const int n = numbers[i];
      for (int j = i + 1; j < count; ++j)
        ++together_[std::min<int>(n, numbers[j]) * kNumberSlots + std::max<int>(n, numbers[j])];
      if (last_seen_[n] >= 0) ++counts_.absences[std::min(counts_.draws - last_seen_[n] - 1, kLongestGapBin)];
      last_seen_[n] = counts_.draws;
      ++counts_.drawn[n];
    }
    ++counts_.draws;
  }

  const HistoryCounts& Counts() {
    counts_.together = together_;
    return counts_;
  }

 private:
  HistoryCounts counts_;
  std::array<std::uint32_t, kNumberSlots * kNumberSlots> together_{};
  std::array<int, kNumberSlots> last_seen_{};
};

struct SimulatedStatistics {
  double pairs = 0;
  double gaps = 0;
  double extreme = 0;
};

SimulatedStatistics SimulateHistory(SimulatedTally& tally, int draws, std::uint64_t seed, std::uint64_t index) {
  FairDraws source(seed, index);
  tally.Start();
  for (int i = 0; i < draws; ++i) tally.Add(source.Next());
  HistoryCounts counts;
  tally.CountsInto(counts);
  return {PairsStatisticOf(counts), GapStatisticOf(counts), ExtremeStatisticOf(ExtremeNumberOf(counts))};
}

// Every simulated history's statistics, by index, computed on `workers` threads while the
// calling thread reports progress.
std::vector<SimulatedStatistics> SimulateHistories(int draws, const SimulationSettings& settings) {
  const int total = std::max(settings.simulations, 0);
  std::vector<SimulatedStatistics> results(static_cast<std::size_t>(total));
  std::atomic<int> next{0};
  std::atomic<int> finished{0};
  std::mutex mutex;
  std::condition_variable all_done;
  auto work = [&] {
    SimulatedTally tally(draws);
    for (int first; (first = next.fetch_add(kHistoriesPerTask)) < total;) {
      const int last = std::min(first + kHistoriesPerTask, total);
      for (int i = first; i < last; ++i) results[i] = SimulateHistory(tally, draws, settings.seed, i);
      if (finished.fetch_add(last - first) + (last - first) == total) {
        const std::lock_guard<std::mutex> lock(mutex);
        all_done.notify_all();
      }
    }
  };
  std::vector<std::jthread> workers;
  const int threads = settings.workers > 0 ? settings.workers : UsableCores();
  for (int w = 0; w < std::min(threads, std::max(total, 1)); ++w) workers.emplace_back(work);
  {
    std::unique_lock<std::mutex> lock(mutex);
    while (!all_done.wait_for(lock, std::chrono::milliseconds(100), [&] { return finished.load() == total; })) {
      if (settings.progress) settings.progress(finished.load(), total);
    }
  }
  if (settings.progress) settings.progress(total, total);
  return results;
}

// (1 + simulated statistics at least the observed one) / (simulations + 1).
double SimulatedPValue(double observed, const std::vector<SimulatedStatistics>& simulated,
                       double SimulatedStatistics::*statistic) {
  const double floor = observed - kSimulationTieTolerance * std::abs(observed);
  const auto at_least = std::count_if(simulated.begin(), simulated.end(),
                                      [&](const SimulatedStatistics& s) { return s.*statistic >= floor; });
  return (1.0 + static_cast<double>(at_least)) / (static_cast<double>(simulated.size()) + 1.0);
}

HistoryCounts CountsOf(const std::vector<Draw>& draws) {
  HistoryTally tally;
  for (const Draw& draw : draws) tally.Add(draw);
  return tally.Counts();
}

}  // namespace

int UsableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(CPU_COUNT(&cores), 1);
  return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

double PairsStatistic(const std::vector<Draw>& draws) { return PairsStatisticOf(CountsOf(draws)); }

std::vector<TestBin> GapBins(const std::vector<Draw>& draws) { return GapBinsOf(CountsOf(draws)); }

ExtremeNumber ExtremeNumberOf(const std::vector<Draw>& draws) { return ExtremeNumberOf(CountsOf(draws)); }

double SmallestSimulatedP(int simulations) { return 1.0 / (std::max(simulations, 0) + 1.0); }

std::array<BatteryTest, 3> SimulatedTests(const std::vector<Draw>& draws, const SimulationSettings& settings) {
  const HistoryCounts counts = CountsOf(draws);
  BatteryTest pairs{"pairs", {}, PairsStatisticOf(counts), std::nullopt, 1, TestMethod::Simulation};
  BatteryTest gaps{"gaps", GapBinsOf(counts), 0, std::nullopt, 1, TestMethod::Simulation};
  gaps.statistic = ChiSquareStatistic(gaps.bins);
  BatteryTest extreme{"extreme", {}, 0, std::nullopt, 1, TestMethod::Simulation};
  extreme.extreme = ExtremeNumberOf(counts);
  extreme.statistic = ExtremeStatisticOf(*extreme.extreme);
  const std::vector<SimulatedStatistics> simulated = SimulateHistories(static_cast<int>(draws.size()), settings);
  pairs.p_value = SimulatedPValue(pairs.statistic, simulated, &SimulatedStatistics::pairs);
  gaps.p_value = SimulatedPValue(gaps.statistic, simulated, &SimulatedStatistics::gaps);
  extreme.p_value = SimulatedPValue(extreme.statistic, simulated, &SimulatedStatistics::extreme);
  return {pairs, gaps, extreme};
}

}  // namespace goldfinch
