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

namespace goldfinch {

namespace {

constexpr int kNumberSlots = kHighestNumber + 1;
constexpr int kHistoriesPerTask = 8;  // simulated histories a worker takes at a time

// What the two statistics need of a history, gathered draw by draw.
class HistoryTally {
 public:
  HistoryTally() { last_seen_.fill(-1); }

  // The numbers of one draw, in any order; entries outside 1..40 count nowhere.
  void Add(const std::uint8_t* numbers, int count) {
    for (int i = 0; i < count; ++i) {
      const int n = numbers[i];
      // Pair {a, b} is counted at [a][b] or [b][a], whichever order the draw gives.
      for (int j = i + 1; j < count; ++j) ++together_[n * kNumberSlots + numbers[j]];
      if (last_seen_[n] >= 0) ++gap_counts_[i][std::min(draws_ - last_seen_[n] - 1, kLongestGapBin)];
      last_seen_[n] = draws_;
      ++counts_[n];
    }
    ++draws_;
  }

  void Add(const Draw& draw) {
    Draw numbers{};
    int count = 0;
    for (std::uint8_t n : draw) {
      if (IsNumberEntry(n) && std::find(numbers.begin(), numbers.begin() + count, n) == numbers.begin() + count) {
        numbers[count++] = n;
      }
    }
    Add(numbers.data(), count);
  }

  // Pairs against what the numbers' own counts predict: a history in which some numbers
  // are drawn more often has more pairs of them too, and that alone says nothing of pairs.
  double PairsStatistic() const {
    std::int64_t total = 0;
    std::int64_t squares = 0;
    for (int n = 1; n <= kHighestNumber; ++n) {
      total += counts_[n];
      squares += static_cast<std::int64_t>(counts_[n]) * counts_[n];
    }
    const std::int64_t products = (total * total - squares) / 2;  // the sum of c_k c_l over k < l
    if (products <= 0) return 0;
    constexpr int kPairsPerDraw = kNumbersPerDraw * (kNumbersPerDraw - 1) / 2;
    const double scale = static_cast<double>(kPairsPerDraw) * draws_ / static_cast<double>(products);
    double sum = 0;
    for (int low = 1; low <= kHighestNumber; ++low) {
      for (int high = low + 1; high <= kHighestNumber; ++high) {
        const double expected = scale * counts_[low] * counts_[high];
        if (expected <= 0) continue;
        const double difference = together_[low * kNumberSlots + high] + together_[high * kNumberSlots + low] - expected;
        sum += difference * difference / expected;
      }
    }
    return sum;
  }

  // The number furthest from 6 D / 40, compared in whole numbers (40 |count - 6 D / 40|)
  // so that equally far ones are equal and the lower one stands.
  ExtremeNumber Extreme() const {
    const int expected_times_forty = kNumbersPerDraw * draws_;
    ExtremeNumber extreme{1, counts_[1], static_cast<double>(expected_times_forty) / kHighestNumber};
    int furthest = -1;
    for (int n = 1; n <= kHighestNumber; ++n) {
      const int distance = std::abs(kHighestNumber * counts_[n] - expected_times_forty);
      if (distance <= furthest) continue;
      furthest = distance;
      extreme.number = n;
      extreme.count = counts_[n];
    }
    return extreme;
  }

  // The extreme statistic itself: max |count - 6 D / 40|.
  static double ExtremeStatistic(const ExtremeNumber& extreme) { return std::abs(extreme.count - extreme.expected); }

  // Bins 0..19 and 20 or more; a fair draw leaves a number out with chance 34/40 a draw.
  std::vector<TestBin> GapBins() const {
    const std::array<std::int64_t, kLongestGapBin + 1> counts = GapCounts();
    const double absences = Absences(counts);
    std::vector<TestBin> bins;
    for (int s = 0; s <= kLongestGapBin; ++s) {
      const std::string label = std::to_string(s) + (s < kLongestGapBin ? "" : "+");
      bins.push_back({label, static_cast<double>(counts[s]), absences * GapChances()[s]});
    }
    return bins;
  }

  // ChiSquareStatistic(GapBins()) to the last bit, without making the bins: a simulated
  // history needs the statistic only.
  double GapStatistic() const {
    const std::array<std::int64_t, kLongestGapBin + 1> counts = GapCounts();
    const double absences = Absences(counts);
    double sum = 0;
    for (int s = 0; s <= kLongestGapBin; ++s) {
      const double expected = absences * GapChances()[s];
      if (expected <= 0) continue;
      const double difference = static_cast<double>(counts[s]) - expected;
      sum += difference * difference / expected;
    }
    return sum;
  }

 private:
  // The chance that a completed absence lasts s draws (20: 20 or more).
  static const std::array<double, kLongestGapBin + 1>& GapChances() {
    static const std::array<double, kLongestGapBin + 1> chances = [] {
      constexpr double kMissed = static_cast<double>(kHighestNumber - kNumbersPerDraw) / kHighestNumber;
      std::array<double, kLongestGapBin + 1> by_length{};
      for (int s = 0; s <= kLongestGapBin; ++s) {
        by_length[s] = s < kLongestGapBin ? std::pow(kMissed, s) * (1 - kMissed) : std::pow(kMissed, s);
      }
      return by_length;
    }();
    return chances;
  }

  std::array<std::int64_t, kLongestGapBin + 1> GapCounts() const {
    std::array<std::int64_t, kLongestGapBin + 1> counts{};
    for (const auto& by_place : gap_counts_) {
      for (int s = 0; s <= kLongestGapBin; ++s) counts[s] += by_place[s];
    }
    return counts;
  }

  static double Absences(const std::array<std::int64_t, kLongestGapBin + 1>& counts) {
    double absences = 0;
    for (std::int64_t count : counts) absences += static_cast<double>(count);
    return absences;
  }

  int draws_ = 0;
  std::array<int, kNumberSlots * kNumberSlots> together_{};  // [a * 41 + b], a before b in their draw
  std::array<int, kNumberSlots> last_seen_{};
  std::array<int, kNumberSlots> counts_{};  // drawings of each number
  // Completed absences by length, apart for each place of a draw: the six numbers of one
  // draw then never add to the same counter one after the other, which would make each
  // wait for the one before.
  std::array<std::array<std::int64_t, kLongestGapBin + 1>, kNumbersPerDraw> gap_counts_{};
};

struct SimulatedStatistics {
  double pairs = 0;
  double gaps = 0;
  double extreme = 0;
};

SimulatedStatistics SimulateHistory(int draws, std::uint64_t seed, std::uint64_t index) {
  FairDraws source(seed, index);
  HistoryTally tally;
  for (int i = 0; i < draws; ++i) {
    const std::array<std::uint8_t, kNumbersPerDraw> drawn = source.Next();
    tally.Add(drawn.data(), kNumbersPerDraw);
  }
  return {tally.PairsStatistic(), tally.GapStatistic(), HistoryTally::ExtremeStatistic(tally.Extreme())};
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
    for (int first; (first = next.fetch_add(kHistoriesPerTask)) < total;) {
      const int last = std::min(first + kHistoriesPerTask, total);
      for (int i = first; i < last; ++i) results[i] = SimulateHistory(draws, settings.seed, i);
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

HistoryTally TallyOf(const std::vector<Draw>& draws) {
  HistoryTally tally;
  for (const Draw& draw : draws) tally.Add(draw);
  return tally;
}

}  // namespace

int UsableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(CPU_COUNT(&cores), 1);
  return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

double PairsStatistic(const std::vector<Draw>& draws) { return TallyOf(draws).PairsStatistic(); }

std::vector<TestBin> GapBins(const std::vector<Draw>& draws) { return TallyOf(draws).GapBins(); }

ExtremeNumber ExtremeNumberOf(const std::vector<Draw>& draws) { return TallyOf(draws).Extreme(); }

double SmallestSimulatedP(int simulations) { return 1.0 / (std::max(simulations, 0) + 1.0); }

std::array<BatteryTest, 3> SimulatedTests(const std::vector<Draw>& draws, const SimulationSettings& settings) {
  const HistoryTally tally = TallyOf(draws);
  BatteryTest pairs{"pairs", {}, tally.PairsStatistic(), std::nullopt, 1, TestMethod::Simulation};
  BatteryTest gaps{"gaps", tally.GapBins(), 0, std::nullopt, 1, TestMethod::Simulation};
  gaps.statistic = ChiSquareStatistic(gaps.bins);
  BatteryTest extreme{"extreme", {}, 0, std::nullopt, 1, TestMethod::Simulation};
  extreme.extreme = tally.Extreme();
  extreme.statistic = HistoryTally::ExtremeStatistic(*extreme.extreme);
  const std::vector<SimulatedStatistics> simulated = SimulateHistories(static_cast<int>(draws.size()), settings);
  pairs.p_value = SimulatedPValue(pairs.statistic, simulated, &SimulatedStatistics::pairs);
  gaps.p_value = SimulatedPValue(gaps.statistic, simulated, &SimulatedStatistics::gaps);
  extreme.p_value = SimulatedPValue(extreme.statistic, simulated, &SimulatedStatistics::extreme);
  return {pairs, gaps, extreme};
}

}  // namespace goldfinch
