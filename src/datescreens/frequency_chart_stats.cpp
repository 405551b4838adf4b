// Counting and scaling for the Frequency Chart.
#include "datescreens/frequency_chart_stats.h"

#include <algorithm>

#include "charts/bar_geometry.h"

namespace goldfinch {

namespace {

constexpr int kMinStart = 32000;  // above any count a history can reach

}  // namespace

FrequencyChart FrequencyChartOf(int end_draw, std::span<const Draw> all_draws) {
  FrequencyChart chart;
  chart.end_draw = end_draw;

  const int counted = std::clamp(end_draw + 1, 0, static_cast<int>(all_draws.size()));
  for (const Draw& draw : all_draws.first(static_cast<std::size_t>(counted))) {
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
  chart.ticks = CountTicks(chart.min, chart.scale, chart.label_every, kChartTickLoopLimit,
                           kChartTickDrawLimit);

  for (int n = 1; n <= kHighestNumber; ++n) {
    const int bar = CountHeight(chart.counts[n], chart.min, chart.scale);
    chart.bar_heights[n] = bar;
    chart.bar_tops[n] = BarTopY(bar);
    chart.has_guide[n] = chart.counts[n] != chart.min;
  }
  return chart;
}

}  // namespace goldfinch
