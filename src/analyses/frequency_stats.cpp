// Counting and scaling for the Frequency Analyzer.
#include "analyses/frequency_stats.h"

#include <algorithm>

namespace goldfinch {

ByNumber<int> CountFrequencies(const RecentDrawRows& recent, int time_period) {
  ByNumber<int> counts{};
  for (int row = PeriodFirstRow(time_period); row <= kRingSize; ++row) {
    for (const std::uint8_t entry : recent[row - 1]) {
      if (IsNumberEntry(entry)) ++counts[entry];
    }
  }
  return counts;
}

FrequencyStats FrequencyStatsFromCounts(int time_period, const ByNumber<int>& counts) {
  FrequencyStats stats;
  stats.time_period = time_period;
  stats.title = PeriodTitle(time_period);
  stats.counts = counts;
  stats.counts[0] = 0;

  const auto first = counts.begin() + 1;
  stats.max = std::max(*std::max_element(first, counts.end()), 1);
  stats.min = *std::min_element(first, counts.end());

  // Forty equal counts leave no span; the chart is then scaled as for a span of one count,
  // so every bar stands at height 0 and the axis shows one tick above the base.
  stats.scale = WholePixelScale(kCountSpanHeight, stats.max - stats.min);
  stats.label_every = LabelEvery(kAxisLabelSpacing, stats.scale);
  stats.ticks = CountTicks(stats.min, stats.scale, stats.label_every, kFrequencyTickLoopLimit, kFrequencyTickDrawLimit);

  for (int n = 1; n <= kHighestNumber; ++n) {
    const int height = CountHeight(counts[n], stats.min, stats.scale);
    stats.bar_heights[n] = height;
    stats.bar_tops[n] = BarTopY(height);
    stats.has_guide[n] = counts[n] != stats.min;
  }
  return stats;
}

FrequencyStats ComputeFrequencyStats(const RecentDrawRows& recent, int time_period) {
  return FrequencyStatsFromCounts(time_period, CountFrequencies(recent, time_period));
}

}  // namespace goldfinch
