// The statistics of the Frequency Chart: how often each number was drawn from the first
// draw up to a chosen one, and the scale, count-axis ticks and bars of its chart. The
// bars stand on a base line that stands for the lowest count, so the chart shows how the
// numbers differ; the axis is labelled with the real counts.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "charts/count_axis.h"
#include "charts/periods.h"
#include "history/draw.h"

namespace goldfinch {

inline constexpr double kChartMinimumScale = 0.1;     // pixels per count, at least
inline constexpr double kChartTickLoopLimit = 350.0;  // ticks are walked below this height
inline constexpr int kChartTickDrawLimit = 335;       // and drawn below this one

struct FrequencyChart {
  int end_draw = 0;              // the last draw counted; draws 0..end_draw are counted
  ByNumber<int> counts{};        // how often each number was drawn in those draws
  int max = 1;                   // the highest count, at least 1
  int min = 0;                   // the lowest count; the base line stands for it
  double scale = 0.0;            // pixels per count, at least kChartMinimumScale
  int label_every = 1;           // counts that are multiples of it get a label
  std::vector<CountTick> ticks;  // the ticks to draw, rising
  ByNumber<int> bar_heights{};   // Trunc((count - min) * scale), pixels
  ByNumber<int> bar_tops{};      // BarTopY of the bar's height
  ByNumber<bool> has_guide{};    // the count is above min: a dotted guide to the axis
};

// The chart of draws 0..end_draw of `all_draws` (draws past its end count nowhere, and
// entries outside 1..40 count for no number). When all forty counts are equal there is
// no span to scale: the chart is then scaled as for a span of one count, so every bar is
// a stub at the base line and the axis shows min and one tick, min + 1, at the top.
FrequencyChart FrequencyChartOf(int end_draw, std::span<const Draw> all_draws);

// The chart of the end draw last asked for, kept with a copy of the draws it counted, so
// that the paints of one chart count the history once. A later asking for the same end
// draw over the same draws gets the kept chart after a comparison of the draws, which
// costs a small part of counting them; any other end draw or any changed draw is counted
// anew, so a chart never shows counts of a history that is no longer there.
class FrequencyChartKeeper {
 public:
  // FrequencyChartOf(end_draw, all_draws); the reference holds until the next call.
  const FrequencyChart& ChartOf(int end_draw, std::span<const Draw> all_draws);

 private:
  std::optional<FrequencyChart> chart_;
  std::vector<Draw> counted_;  // the draws chart_ was counted from, 0..end_draw
};

}  // namespace goldfinch
