// How long the statistics behind one paint take on the shipped history; each screen
// recomputes them at every paint, so they must stay far below a frame.
#include <benchmark/benchmark.h>

#include "analyses/frequency_stats.h"
#include "analyses/overdue_stats.h"
#include "analyses/regression_stats.h"
#include "history/history_block.h"
#include "history/history_store.h"

namespace goldfinch {
namespace {

const HistoryStore& Shipped() {
  static const HistoryStore store = [] {
    HistoryStore loaded;
    loaded.LoadHistory(BuiltInHistory());
    return loaded;
  }();
  return store;
}

void FrequencyAllPeriods(benchmark::State& state) {
  for (auto _ : state) {
    for (int period = 1; period <= 5; ++period) {
      benchmark::DoNotOptimize(ComputeFrequencyStats(Shipped().RecentDraws(), period));
    }
  }
}
BENCHMARK(FrequencyAllPeriods);

void RegressionAllNumbers(benchmark::State& state) {
  for (auto _ : state) {
    for (int number = 1; number <= 40; ++number) {
      benchmark::DoNotOptimize(ComputeRegressionStats(Shipped().RecentDraws(), number));
    }
  }
}
BENCHMARK(RegressionAllNumbers);

void Overdue(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ComputeOverdueStats(Shipped().RecentDraws()));
}
BENCHMARK(Overdue);

void LoadShippedHistory(benchmark::State& state) {
  for (auto _ : state) {
    HistoryStore store;
    store.LoadHistory(BuiltInHistory());
    benchmark::DoNotOptimize(store.HistoryCount());
  }
}
BENCHMARK(LoadShippedHistory);

}  // namespace
}  // namespace goldfinch
