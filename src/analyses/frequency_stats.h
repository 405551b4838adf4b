// The statistics of the Frequency Analyzer: how often each number was drawn in a period,
// and the scale, axis ticks and bars of its chart. The count axis starts at the lowest
// count and its whole-pixel scale lets the highest count nearly fill kCountSpanHeight
// pixels.
#pragma once

#include <string_view>
#include <vector>

#include "charts/bar_geometry.h"
#include "charts/count_axis.h"
#include "charts/periods.h"

namespace goldfinch {

inline constexpr int kFrequencyTickLoopLimit = 350;  // ticks are computed below this height
inline constexpr int kFrequencyTickDrawLimit = 335;  // and drawn below this one

struct FrequencyStats {
  int time_period = 1;
  std::string_view title;        // "Past 2 Years (208 Draws)" ... for periods 1..5
  ByNumber<int> counts{};        // in how many counted rows each number stands
  int min = 0;                   // the lowest count; the axis starts here (the base label)
  int max = 1;                   // the highest count, at least 1
  int scale = 1;                 // whole pixels per count, at least 1
  int label_every = 1;           // only tick values divisible by it are labelled
  std::vector<CountTick> ticks;  // the ticks to draw, in rising order; height k * scale
  ByNumber<int> bar_heights{};   // (count - min) * scale, 0..kCountSpanHeight
  ByNumber<int> bar_tops{};      // BarTopY of the bar's height
  ByNumber<bool> has_guide{};    // the count differs from min: a dotted guide to the axis
};

// Counts of rows PeriodFirstRow(time_period)..208; entries outside 1..40 count nowhere.
// time_period 1..6 (6 counts nothing).
ByNumber<int> CountFrequencies(const RecentDrawRows& recent, int time_period);

// Scale, ticks and bars for the given counts (element 0 is ignored).
FrequencyStats FrequencyStatsFromCounts(int time_period, const ByNumber<int>& counts);

// Everything the chart of one period shows.
FrequencyStats ComputeFrequencyStats(const RecentDrawRows& recent, int time_period);

}  // namespace goldfinch
