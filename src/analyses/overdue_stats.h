// The statistics of the OVERDUE chart: each number's score from how far its drawing rate
// in five successive windows of the latest 208 draws lies below the expected 0.15,
// weighted toward the recent windows, shifted so that the hottest number scores 0, and
// turned into bars in steps of 4 pixels (33 pixels per rating unit).
#pragma once

#include <array>

#include "charts/bar_geometry.h"
#include "charts/count_axis.h"
#include "charts/periods.h"

namespace goldfinch {

inline constexpr double kOverdueExpectedRate = 0.15;  // 6 numbers out of 40 per draw
inline constexpr int kOverdueWindowCount = 5;
// Window k runs from PeriodFirstRow(k) to the row before PeriodFirstRow(k + 1), and its
// count is divided by this, not always its number of draws (14 and 12 rows in windows 4, 5).
inline constexpr std::array<int, kOverdueWindowCount + 1> kOverdueDivisors{0, 104, 52, 26, 13, 6};
inline constexpr int kOverdueBarStep = 4;
inline constexpr int kOverduePixelsPerRating = 33;
// Spans of scores narrower than kNarrowestSpan are rounding noise between equal scores
// (real spans are at least 1/312) and are scaled as a span of one.

struct OverdueStats {
  ByNumber<double> scores{};    // each number's score after the shift: the lowest is 0 if any was negative
  double max = 0;               // the highest score after the shift
  double min = 0;               // 0 after the shift; the lowest score or 0, whichever is lower
  int scale = 1;                // whole pixels per score unit, at least 1
  ByNumber<int> bar_heights{};  // multiples of kOverdueBarStep, at most kCountSpanHeight
  ByNumber<int> bar_tops{};     // BarTopY of the bar's height
  ByNumber<bool> has_guide{};   // the bar stands above 0: a dotted guide at bar_top - 1
};

// The scores before the shift: for each window k, minus k times (count / divisor - 0.15).
// Entries outside 1..40 count nowhere.
ByNumber<double> RawOverdueScores(const RecentDrawRows& recent);

// The shift, the scale and the bars for the given raw scores (element 0 is ignored).
OverdueStats OverdueStatsFromRawScores(const ByNumber<double>& raw_scores);

OverdueStats ComputeOverdueStats(const RecentDrawRows& recent);

}  // namespace goldfinch
