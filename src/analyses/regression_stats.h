// The statistics of the Regression Analyzer: for one number and each of the five periods,
// a least-squares line through its 0/1 drawing record (x the draw's place in the period,
// 1 for the oldest), the correlation, the display texts and the line's place on the chart.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "charts/periods.h"

namespace goldfinch {

inline constexpr double kRegressionFactorPer = 1000.0;  // the factor is the change per 1000 draws
inline constexpr double kRegressionSlopeLimit = 10.0;   // a steeper slope shows no factor
inline constexpr double kRegressionPixelsPerUnit = 270.0;
inline constexpr int kRegressionChartBaseY = 365;
inline constexpr int kRegressionBaseStep = 34;
inline constexpr int kRegressionLineRightX = 629;

struct PeriodRegression {
  int period = 1;         // 1..5, also the index of the period's colour
  std::string_view name;  // "Past 2 Years" ... "Past 6 Weeks"
  int first_row = 1;      // the period's oldest RecentDraws row
  int n = 0;              // draws in the period
  int hits = 0;           // draws of the period that hold the number

  double mean_x = 0;  // (n + 1) / 2
  double mean_y = 0;  // hits / n, the frequency as a fraction
  double sxx = 0;     // sums of squared and crossed deviations
  double syy = 0;
  double sxy = 0;
  double slope = 0;                   // b
  double intercept = 0;               // a, the fitted y at x = 0
  double end_value = 0;               // E, the fitted y at x = n (the newest draw)
  std::optional<double> correlation;  // none when the number was drawn in none or all draws

  std::string factor_text;       // 7 characters: "   1.03", or " ---.--" for a slope of 10 or more
  std::string correlation_text;  // 8 characters: "  0.1587", or "  --.---"
  std::string percentage_text;   // "{ 2.518%}", or "{--.---%}"
  std::string frequency_text;    // "18.75%"; "100.00%" (7 characters) when drawn every time

  int text_y = 0;            // y of the period's row of texts: 15p + 3
  int base_y = 0;            // y of the line's right end: 365 - 34(p + 1)
  int scaled_intercept = 0;  // Trunc(270 a)
  int scaled_end_value = 0;  // Trunc(270 E)
  int line_left_x = 0;       // 3 * first_row + 6
  int line_left_y = 0;       // base_y + scaled_end_value - scaled_intercept
  int line_right_x = kRegressionLineRightX;
  int line_right_y = 0;  // base_y
};

struct RegressionStats {
  int tested_number = 1;
  std::array<bool, kRingSize + 1> drawn_flags{};       // element r: row r holds the number; 0 unused
  std::array<PeriodRegression, kPeriodCount> periods;  // element p-1 is period p
};

// The fits of tested_number (1..40) over the periods 1..5 of RecentDraws rows 1..208.
RegressionStats ComputeRegressionStats(const RecentDrawRows& recent, int tested_number);

}  // namespace goldfinch
