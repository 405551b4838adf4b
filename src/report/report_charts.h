// The report's pictures, drawn through the Canvas: the forty counts of a period on the
// screens' bar chart with a zero-based axis and the average of a fair draw across it,
// and a small chart of a way of picking's hits beside what a fair draw gives.
#pragma once

#include <array>
#include <string>

#include "canvas/canvas.h"
#include "charts/periods.h"

namespace goldfinch {

inline constexpr int kCountChartWidth = 640;
inline constexpr int kCountChartHeight = 440;
inline constexpr int kHitChartWidth = 320;
inline constexpr int kHitChartHeight = 180;

// A count axis from zero: pixels per count so that `highest` fills `height` pixels, and
// labels at the smallest round step that keeps them `spacing` pixels apart.
struct ZeroBasedAxis {
  double pixels_per_count = 1;
  int label_step = 1;  // counts between labelled values
};
ZeroBasedAxis ZeroBasedCountAxis(double highest, int height, int spacing);

struct CountChart {
  std::string title;       // "Past 2 Years (208 draws)"
  ByNumber<int> counts{};  // drawings of each number
  double expected = 0;     // drawings of each number in a fair draw, on average
};
// Fills a kCountChartWidth x kCountChartHeight picture.
void DrawCountChart(Canvas& canvas, const CountChart& chart);

struct HitChart {
  std::string title;                 // "hot"
  std::array<int, 7> hits{};         // draws with 0..6 hits
  std::array<double, 7> expected{};  // the same on average in a fair draw
};
// Fills a kHitChartWidth x kHitChartHeight picture.
void DrawHitChart(Canvas& canvas, const HitChart& chart);

}  // namespace goldfinch
