// How long the statistics behind one paint take, on the shipped history and on one at
// capacity; each screen recomputes them at every paint, so they must stay far below a
// frame. The argument of each benchmark is the number of draws.
#include <benchmark/benchmark.h>

#include "analyses/conjunction_stats.h"
#include "analyses/frequency_stats.h"
#include "analyses/overdue_stats.h"
#include "analyses/regression_stats.h"
#include "analyses/skipping_habit_stats.h"
#include "bench_histories.h"
#include "datescreens/frequency_chart_stats.h"
#include "datescreens/trend_graph_stats.h"

namespace goldfinch {
namespace {

void FrequencyAllPeriods(benchmark::State& state) {
  const HistoryStore& history = BenchHistory(state.range(0));
  for (auto _ : state) {
    for (int period = 1; period <= 5; ++period) {
      benchmark::DoNotOptimize(ComputeFrequencyStats(history.RecentDraws(), period));
    }
  }
}
BENCHMARK(FrequencyAllPeriods)->ArgsProduct({kBenchHistorySizes});

void RegressionAllNumbers(benchmark::State& state) {
  const HistoryStore& history = BenchHistory(state.range(0));
  for (auto _ : state) {
    for (int number = 1; number <= 40; ++number) {
      benchmark::DoNotOptimize(ComputeRegressionStats(history.RecentDraws(), number));
    }
  }
}
BENCHMARK(RegressionAllNumbers)->ArgsProduct({kBenchHistorySizes});

void Overdue(benchmark::State& state) {
  const HistoryStore& history = BenchHistory(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ComputeOverdueStats(history.RecentDraws()));
}
BENCHMARK(Overdue)->ArgsProduct({kBenchHistorySizes});

void ConjunctionAllNumbers(benchmark::State& state) {
  const HistoryStore& history = BenchHistory(state.range(0));
  for (auto _ : state) {
    for (int number = 1; number <= 40; ++number) {
      benchmark::DoNotOptimize(ComputeConjunctionStats(history.RecentDraws(), 1, number));
    }
  }
}
BENCHMARK(ConjunctionAllNumbers)->ArgsProduct({kBenchHistorySizes});

// The whole history: the Skipping Habit Table's longest period.
void SkippingHabitWholeHistory(benchmark::State& state) {
  const HistoryStore& history = BenchHistory(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ComputeSkipTally(history.AllDraws(), 1, 6));
}
BENCHMARK(SkippingHabitWholeHistory)->ArgsProduct({kBenchHistorySizes});

// Up to the newest draw: the Frequency Chart's longest stretch.
void FrequencyChartToNewest(benchmark::State& state) {
  const HistoryStore& history = BenchHistory(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(FrequencyChartOf(history.HistoryCount() - 1, history.AllDraws()));
}
BENCHMARK(FrequencyChartToNewest)->ArgsProduct({kBenchHistorySizes});

// What a repaint of the Frequency Chart costs in statistics: the kept chart, after the
// comparison that the draws are still the ones it counted.
void FrequencyChartKeptToNewest(benchmark::State& state) {
  const HistoryStore& history = BenchHistory(state.range(0));
  FrequencyChartKeeper keeper;
  for (auto _ : state) {
    benchmark::DoNotOptimize(&keeper.ChartOf(history.HistoryCount() - 1, history.AllDraws()));
  }
}
BENCHMARK(FrequencyChartKeptToNewest)->ArgsProduct({kBenchHistorySizes});

void TrendGraphFromFirst(benchmark::State& state) {
  const HistoryStore& history = BenchHistory(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(TrendGraphOf(0, history.HistoryCount(), 1, history.AllDraws()));
  }
}
BENCHMARK(TrendGraphFromFirst)->ArgsProduct({kBenchHistorySizes});

void LoadHistory(benchmark::State& state) {
  const std::vector<std::uint8_t>& block = BenchHistoryBlock(state.range(0));
  for (auto _ : state) {
    HistoryStore store;
    store.LoadHistory(block);
    benchmark::DoNotOptimize(store.HistoryCount());
  }
}
BENCHMARK(LoadHistory)->ArgsProduct({kBenchHistorySizes});

void CheckHistoryBlock(benchmark::State& state) {
  const std::vector<std::uint8_t>& block = BenchHistoryBlock(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(CheckBlock(block).has_value());
}
BENCHMARK(CheckHistoryBlock)->ArgsProduct({kBenchHistorySizes});

}  // namespace
}  // namespace goldfinch
