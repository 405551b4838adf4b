// Counting and scaling for the Frequency Chart.
#include "datescreens/frequency_chart_stats.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "charts/bar_geometry.h"

namespace goldfinch {

namespace {

constexpr int kMinStart = 32000;  // above any count a history can reach

// The draws that a chart of that end draw counts.
std::span<const Draw> CountedDraws(int end_draw, std::span<const Draw> all_draws) {
  const int counted = std::clamp(end_draw + 1, 0, static_cast<int>(all_draws.size()));
  return all_draws.first(static_cast<std::size_t>(counted));
}

// Draws are plain bytes, so two runs of them are the same when their bytes are.
static_assert(std::is_trivially_copyable_v<Draw> && sizeof(Draw) == kNumbersPerDraw);
bool SameDraws(std::span<const Draw> a, std::span<const Draw> b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

}  // namespace

FrequencyChart FrequencyChartOf(int end_draw, std::span<const Draw> all_draws) {
  FrequencyChart chart;
  chart.end_draw = end_draw;

  for (const Draw& draw : CountedDraws(end_draw, all_draws)) {
    for (const std::uint8_t entry : draw) {
      if (IsNumberEntry(entry)) ++chart.counts[entry];
    }
  }

  chart.max = 1;
  chart.min = kMinStart;
  for (int n = 1; n <= kHighestNumber; ++n) {
    chart.max = std::max(chart.max, chart.counts[n]);
    chart.min = std::min(chart.min, chart.counts[n]);
  }

  // Forty equal counts leave no span to divide by; they are scaled as a span of one.
  chart.scale = PixelScale(kCountSpanHeight, chart.max - chart.min, kChartMinimumScale);
  chart.label_every = LabelEvery(kAxisLabelSpacing, chart.scale);
  // The tick heights come from a running sum of the scale, the bar heights below from a
  // product; the two can differ by a pixel for the same count.
  chart.ticks = CountTicks(chart.min, chart.scale, chart.label_every, kChartTickLoopLimit, kChartTickDrawLimit);

  for (int n = 1; n <= kHighestNumber; ++n) {
    const int bar = CountHeight(chart.counts[n], chart.min, chart.scale);
    chart.bar_heights[n] = bar;
    chart.bar_tops[n] = BarTopY(bar);
    chart.has_guide[n] = chart.counts[n] != chart.min;
  }
  return chart;
}

const FrequencyChart& FrequencyChartKeeper::ChartOf(int end_draw, std::span<const Draw> all_draws) {
  const std::span<const Draw> counted = CountedDraws(end_draw, all_draws);
  if (!chart_ || chart_->end_draw != end_draw || !SameDraws(counted, counted_)) {
    chart_ = FrequencyChartOf(end_draw, all_draws);
    counted_.assign(counted.begin(), counted.end());
  }
  return *chart_;
}

}  // namespace goldfinch
