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
      if (IsNumberEntry(entry)) ++chart.ChartCounts[entry];
    }
  }

  chart.Max = 1;
  chart.Min = kMinStart;
  for (int n = 1; n <= kHighestNumber; ++n) {
    chart.Max = std::max(chart.Max, chart.ChartCounts[n]);
    chart.Min = std::min(chart.Min, chart.ChartCounts[n]);
  }

  // Forty equal counts leave no span to divide by; they are scaled as a span of one.
  const int span = std::max(chart.Max - chart.Min, 1);
  chart.ChartScale = std::max(static_cast<double>(kChartHeight) / span, kChartMinimumScale);
  chart.ChartLabelStep = static_cast<int>(kChartLabelSpacing / chart.ChartScale) + 1;

  // The tick heights come from a running sum of the scale, the bar heights below from a
  // product; the two can differ by a pixel for the same count.
  double sum = 0.0;
  int height = 0;
  int value = chart.Min;
  while (height + chart.ChartScale < kChartTickLoopLimit) {
    sum += chart.ChartScale;
    height = static_cast<int>(sum);
    ++value;
    if (height < kChartTickDrawLimit) {
      chart.Ticks.push_back({value, height, value % chart.ChartLabelStep == 0});
    }
  }

  for (int n = 1; n <= kHighestNumber; ++n) {
    const int bar = static_cast<int>((chart.ChartCounts[n] - chart.Min) * chart.ChartScale);
    chart.BarHeights[n] = bar;
    chart.BarTops[n] = BarTopY(bar);
    chart.HasGuide[n] = chart.ChartCounts[n] != chart.Min;
  }
  return chart;
}

}  // namespace goldfinch
