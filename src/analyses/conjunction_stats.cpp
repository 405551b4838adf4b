// Counting, scaling and ticks of the Conjunction Analyzer.
#include "analyses/conjunction_stats.h"

#include <algorithm>
#include <array>

namespace goldfinch {

namespace {

constexpr std::array<std::string_view, 7> kConjunctionTitles{"",
                                                             "Past 2 Years - 208 Draws",
                                                             "Past Year - 104 Draws",
                                                             "Past 6 Months - 52 Draws",
                                                             "Past 3 Months - 26 Draws",
                                                             "Past 6 Weeks - 12 Draws",
                                                             ""};

bool IsTimePeriod(int time_period) { return time_period >= 1 && time_period <= kAllDrawsPeriod; }

}  // namespace

ConjunctionStats ComputeConjunctionStats(const RecentDrawRows& recent, int time_period, int tested_number) {
  ConjunctionStats stats;
  stats.time_period = time_period;
  stats.tested_number = tested_number;
  if (!IsTimePeriod(time_period)) time_period = kAllDrawsPeriod;
  stats.title = kConjunctionTitles[time_period];

  // Each row that holds the tested number counts once for all of its entries, the tested
  // number's own included: that count is Drawn.
  ByNumber<int> counts{};
  for (int row = PeriodFirstRow(time_period); row <= kRingSize; ++row) {
    const Draw& draw = recent[row - 1];
    if (!IsNumberEntry(tested_number) || !DrawHolds(draw, tested_number)) continue;
    for (const std::uint8_t entry : draw) {
      if (IsNumberEntry(entry)) ++counts[entry];
    }
  }
  if (IsNumberEntry(tested_number)) {
    stats.drawn = counts[tested_number];
    counts[tested_number] = 0;
  }
  stats.counts = counts;

  stats.max = 1;
  stats.min = 32000;
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (n == tested_number) continue;
    stats.max = std::max(stats.max, counts[n]);
    stats.min = std::min(stats.min, counts[n]);
  }

  // When the 39 counts are all equal and at least 1 there is no span; the chart is then
  // scaled as for a span of one count, so every bar stands at height 0 and the axis shows
  // one tick above the base.
  stats.scale = WholePixelScale(kConjunctionChartHeight, stats.max - stats.min);
  stats.label_every = LabelEvery(kAxisLabelSpacing, stats.scale);
  for (const CountTick& tick :
       CountTicks(stats.min, stats.scale, stats.label_every, kConjunctionTickLoopLimit, kConjunctionTickDrawLimit)) {
    if (tick.labelled) stats.ticks.push_back(tick);
  }

  for (int n = 1; n <= kHighestNumber; ++n) {
    if (n == tested_number) continue;
    stats.has_bar[n] = true;
    stats.bar_tops[n] = BarTopY(CountHeight(counts[n], stats.min, stats.scale));
    stats.has_guide[n] = counts[n] != stats.min;
  }
  return stats;
}

}  // namespace goldfinch
