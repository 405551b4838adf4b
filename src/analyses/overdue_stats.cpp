// Scores, scale and bars of the OVERDUE chart.
#include "analyses/overdue_stats.h"

namespace goldfinch {

ByNumber<double> RawOverdueScores(const RecentDrawRows& recent) {
  ByNumber<double> scores{};
  for (int k = 1; k <= kOverdueWindowCount; ++k) {
    ByNumber<int> counts{};
    for (int row = PeriodFirstRow(k); row < PeriodFirstRow(k + 1); ++row) {
      for (const std::uint8_t entry : recent[row - 1]) {
        if (IsNumberEntry(entry)) ++counts[entry];
      }
    }
    const double divisor = kOverdueDivisors[k];
    for (int n = 1; n <= kHighestNumber; ++n) {
      scores[n] = scores[n] - k * (counts[n] / divisor - kOverdueExpectedRate);
    }
  }
  return scores;
}

OverdueStats OverdueStatsFromRawScores(const ByNumber<double>& raw_scores) {
  OverdueStats stats;
  stats.scores = raw_scores;
  stats.scores[0] = 0;

  double max = -200.0;
  double min = 0.0;
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (stats.scores[n] < min) min = stats.scores[n];
    if (stats.scores[n] > max) max = stats.scores[n];
  }
  if (min < 0) {
    max -= min;
    for (int n = 1; n <= kHighestNumber; ++n) stats.scores[n] -= min;
    min = 0;
  }
  stats.max = max;
  stats.min = min;

  // With no span (forty equal scores: all 0 after the shift, or all 0 unshifted) every
  // bar is 0 whatever the scale; it is taken as for a span of one unit, kCountSpanHeight.
  stats.scale = WholePixelScale(kCountSpanHeight, max - min);

  const double step_scale = stats.scale * 0.25;
  for (int n = 1; n <= kHighestNumber; ++n) {
    const int height = kOverdueBarStep * static_cast<int>(stats.scores[n] * step_scale);
    stats.bar_heights[n] = height;
    stats.bar_tops[n] = BarTopY(height);
    stats.has_guide[n] = height > 0;
  }
  return stats;
}

OverdueStats ComputeOverdueStats(const RecentDrawRows& recent) {
  return OverdueStatsFromRawScores(RawOverdueScores(recent));
}

}  // namespace goldfinch
