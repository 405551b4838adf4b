// Counting and scaling for the Frequency Chart.
#include "datescreens/frequency_chart_stats.h"

#include <algorithm>

#include "analyses/bar_geometry.h"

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
  const int span = std::max(chart.max - chart.min, 1);
  chart.scale = std::max(static_cast<double>(kChartHeight) / span, kChartMinimumScale);
  chart.label_every = static_cast<int>(kChartLabelSpacing / chart.scale) + 1;

  // The tick heights come from a running sum of the scale, the bar heights below from a
  // product; the two can differ by a pixel for the same count.
  double sum = 0.0;
  int height = 0;
  int value = chart.min;
  while (height + chart.scale < kChartTickLoopLimit) {
    sum += chart.scale;
    height = static_cast<int>(sum);
    ++value;
    if (height < kChartTickDrawLimit) {
      chart.ticks.push_back({value, height, value % chart.label_every == 0});
    }
  }

  for (int n = 1; n <= kHighestNumber; ++n) {
    const int bar = static_cast<int>((chart.counts[n] - chart.min) * chart.scale);
    chart.bar_heights[n] = bar;
    chart.bar_tops[n] = BarTopY(bar);
    chart.has_guide[n] = chart.counts[n] != chart.min;
  }
  return chart;
}

}  // namespace goldfinch
