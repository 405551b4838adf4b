// The statistics of the Conjunction Analyzer: among the draws of a period that hold the
// selected number, how often each other number stands with it, and the scale, labelled
// ticks and bars of its chart. The count axis starts at the lowest of the 39 counts and
// its whole-pixel scale lets the highest count nearly fill kConjunctionChartHeight
// pixels. Also the map from a click on the chart to the number whose column it hits.
#pragma once

#include <string_view>
#include <vector>

#include "charts/bar_geometry.h"
#include "charts/count_axis.h"
#include "charts/periods.h"

namespace goldfinch {

inline constexpr int kConjunctionChartHeight = 317;    // pixels the span of counts may fill
inline constexpr int kConjunctionTickLoopLimit = 360;  // ticks are computed below this height
inline constexpr int kConjunctionTickDrawLimit = 340;  // and drawn below this one

// The area of the chart that a press selects a number in, edges included.
inline constexpr int kConjunctionClickLeft = 55;
inline constexpr int kConjunctionClickRight = 614;
inline constexpr int kConjunctionClickTop = 31;
inline constexpr int kConjunctionClickBottom = 392;
// ConjunctionClickX when no press waits to select: any x from 650 up selects nothing.
inline constexpr int kConjunctionNoClick = 1000;
inline constexpr int kConjunctionClickLimit = 650;

struct ConjunctionStats {
  int time_period = 1;
  int tested_number = 1;
  std::string_view title;        // "Past 2 Years - 208 Draws" ... for periods 1..5, else empty
  int drawn = 0;                 // rows of the period that hold tested_number
  ByNumber<int> counts{};        // rows holding both n and tested_number; 0 for tested_number
  int max = 1;                   // the highest count of the other 39 numbers, at least 1
  int min = 0;                   // the lowest count of the other 39; the axis starts here
  int scale = 1;                 // whole pixels per count, at least 1
  int label_every = 1;           // only counts divisible by it get a tick and a label
  std::vector<CountTick> ticks;  // the labelled ticks to draw, in rising order
  ByNumber<bool> has_bar{};      // every number but tested_number
  ByNumber<int> bar_tops{};      // BarTopY of (count - min) * scale
  ByNumber<bool> has_guide{};    // the count differs from min: a dotted guide
};

// Counting, scaling and ticks for rows PeriodFirstRow(time_period)..208. time_period 1..6
// (6 counts nothing); tested_number 1..40. Entries outside 1..40 count for no number.
ConjunctionStats ComputeConjunctionStats(const RecentDrawRows& recent, int time_period, int tested_number);

// True for a press inside the chart's click area.
constexpr bool IsConjunctionClick(int x, int y) {
  return x >= kConjunctionClickLeft && x <= kConjunctionClickRight && y >= kConjunctionClickTop &&
         y <= kConjunctionClickBottom;
}

// The number whose column holds x (55..614 gives 1..40): number n covers the kColumnWidth
// pixels from x = 14n + 41.
constexpr int ConjunctionNumberAt(int x) {
  return static_cast<int>((x - kConjunctionClickLeft) / static_cast<double>(kColumnWidth)) + 1;
}

}  // namespace goldfinch
