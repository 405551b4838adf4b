// How long `goldfinch report` takes to work out its figures: every statistic, the battery
// with 10,000 simulated fair histories on every core the process may use, the walk
// through the history, and the text and JSON forms; and, apart, the page with its
// pictures. Measured in wall time, since the simulations run on several threads. Then
// the cost of one simulated draw on one thread (drawn and tallied for the pairs, gaps and
// extreme statistics) beside its floor: a plain loop that only draws, with the same
// generator.
#include <benchmark/benchmark.h>

#include "bench_histories.h"
#include "report/fair_draws.h"
#include "report/report_formats.h"
#include "report/report_stats.h"

namespace goldfinch {
namespace {

void WholeReport(benchmark::State& state) {
  const HistoryStore& history = BenchHistory(state.range(0));
  for (auto _ : state) {
    const HistoryReport report = ComputeHistoryReport(history.AllDraws(), history.RecentDraws());
    benchmark::DoNotOptimize(ReportText(report, history.HistoryCount()));
    benchmark::DoNotOptimize(ReportJson(report, history.HistoryCount()));
  }
}
BENCHMARK(WholeReport)->ArgsProduct({kBenchHistorySizes})->Unit(benchmark::kMillisecond)->UseRealTime();

void ReportPage(benchmark::State& state) {
  const HistoryStore& history = BenchHistory(state.range(0));
  const HistoryReport report = ComputeHistoryReport(history.AllDraws(), history.RecentDraws());
  for (auto _ : state) benchmark::DoNotOptimize(ReportHtml(report, history.HistoryCount()));
}
BENCHMARK(ReportPage)->ArgsProduct({kBenchHistorySizes})->Unit(benchmark::kMillisecond)->UseRealTime();

// The walk alone: every way of picking over every draw from the 209th on.
void Walk(benchmark::State& state) {
  const HistoryStore& history = BenchHistory(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(RunBacktest(history.AllDraws(), kDefaultReportSeed));
}
BENCHMARK(Walk)->ArgsProduct({kBenchHistorySizes})->Unit(benchmark::kMillisecond);

constexpr int kSimulationsPerRun = 200;

// "per_draw": the time of one simulated draw, tallied, on one thread.
void SimulatedDraw(benchmark::State& state) {
  const HistoryStore& history = BenchHistory(state.range(0));
  const SimulationSettings settings{kSimulationsPerRun, kDefaultReportSeed, 1, {}};
  for (auto _ : state) benchmark::DoNotOptimize(SimulatedTests(history.AllDraws(), settings));
  state.counters["per_draw"] =
      benchmark::Counter(static_cast<double>(kSimulationsPerRun) * history.HistoryCount(),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SimulatedDraw)->ArgsProduct({kBenchHistorySizes})->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of SimulatedDraw: as many draws of the same generator, one stream for each
// history, and nothing done with them.
void GeneratorFloor(benchmark::State& state) {
  const int draws = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int h = 0; h < kSimulationsPerRun; ++h) {
      FairDraws source(kDefaultReportSeed, static_cast<std::uint64_t>(h));
      for (int i = 0; i < draws; ++i) benchmark::DoNotOptimize(source.Next());
    }
  }
  state.counters["per_draw"] =
      benchmark::Counter(static_cast<double>(kSimulationsPerRun) * draws,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(GeneratorFloor)->ArgsProduct({kBenchHistorySizes})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace goldfinch
