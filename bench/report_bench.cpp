// How long `goldfinch report` takes to work out its figures: every statistic, the battery
// with 10,000 simulated fair histories on every core the process may use, the walk
// through the history, and the text and JSON forms; and, apart, the page with its
// pictures. Measured in wall time, since the simulations run on several threads.
#include <benchmark/benchmark.h>

#include "report/report_stats.h"
#include "report/report_formats.h"
#include "bench_histories.h"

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

}  // namespace
}  // namespace goldfinch
