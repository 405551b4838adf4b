// Least-squares fits for the Regression Analyzer, computed as sums of deviations from the
// means, and their texts and chart lines.
#include "analyses/regression_stats.h"

#include <cmath>

#include "charts/text_format.h"

namespace goldfinch {

namespace {

// Fits a line to a number's record of drawn and not drawn draws, and prepares its texts and pixel
// positions. ComputeRegressionStats builds the flags once for all rows, then FitPeriod reads its
// own stretch of them for each period. Within a fit the means come first, then the deviation sums,
// the line and the correlation, and last the texts and coordinates.
PeriodRegression FitPeriod(const std::array<bool, kRingSize + 1>& drawn, int period) {
  PeriodRegression fit;
  fit.period = period;
  fit.name = PeriodName(period);
  fit.first_row = PeriodFirstRow(period);
  fit.n = PeriodLength(period);
  const int n = fit.n;
  auto y_of = [&](int k) { return drawn[fit.first_row + k - 1] ? 1.0 : 0.0; };

  double sum_x = 0;
  for (int k = 1; k <= n; ++k) {
    sum_x += k;
    if (drawn[fit.first_row + k - 1]) ++fit.hits;
  }
  fit.mean_x = sum_x / n;
  fit.mean_y = static_cast<double>(fit.hits) / n;

  for (int k = 1; k <= n; ++k) {
    const double dx = k - fit.mean_x;
    const double dy = y_of(k) - fit.mean_y;
    fit.sxy += dx * dy;
    fit.sxx += dx * dx;
    fit.syy += dy * dy;
  }
  // The x values are the places 1 to n, so sxx is above 0 for two or more draws; for n = 12,
  // mean_x is 6.5 and sxx 143.
  fit.slope = fit.sxy / fit.sxx;
  fit.intercept = fit.mean_y - fit.slope * fit.mean_x;

  const double covariance = fit.sxy / n;
  const double sd_x = std::sqrt(fit.sxx / n);
  const double sd_y = std::sqrt(fit.syy / n);
  // With no hits or only hits, mean_y is exactly 0 or 1 and every dy is 0, so the exact test
  // catches the division by zero and leaves the correlation empty.
  if (sd_x != 0 && sd_y != 0) fit.correlation = covariance / sd_x / sd_y;
  fit.end_value = n * fit.slope + fit.intercept;

  if (fit.correlation) {
    const double r = *fit.correlation;
    fit.correlation_text = PadLeft(FormatFixed(r, 4), 8);
    fit.percentage_text = "{" + PadLeft(FormatFixed(r * r * 100, 3), 6) + "%}";
  } else {
    fit.correlation_text = PadLeft("--.---", 8);
    fit.percentage_text = "{--.---%}";
  }
  const double rise_per_draw = (fit.end_value - fit.intercept) / n;
  fit.factor_text = std::fabs(rise_per_draw) < kRegressionSlopeLimit
                        ? PadLeft(FormatFixed(rise_per_draw * kRegressionFactorPer, 2), 7)
                        : PadLeft(" ---.--", 7);
  fit.frequency_text = PadLeft(FormatFixed(fit.mean_y * 100, 2), 5) + "%";

  fit.text_y = 15 * period + 3;
  fit.base_y = kRegressionChartBaseY - kRegressionBaseStep * (period + 1);
  // Each value is cut toward zero by itself before the subtraction below, so 40.5 becomes 40 and
  // -0.5 becomes 0.
  fit.scaled_intercept = static_cast<int>(kRegressionPixelsPerUnit * fit.intercept);
  fit.scaled_end_value = static_cast<int>(kRegressionPixelsPerUnit * fit.end_value);
  fit.line_left_x = 3 * fit.first_row + 6;
  // The right end is fixed at base_y and the left end carries the slope. As y grows downward, a
  // rising trend starts lower: base_y 297 with scaled values 40 and 54 gives 311.
  fit.line_left_y = fit.base_y + fit.scaled_end_value - fit.scaled_intercept;
  fit.line_right_x = kRegressionLineRightX;
  fit.line_right_y = fit.base_y;
  return fit;
}

}  // namespace

RegressionStats ComputeRegressionStats(const RecentDrawRows& recent, int tested_number) {
  RegressionStats stats;
  stats.tested_number = tested_number;
  for (int row = 1; row <= kRingSize; ++row) {
    // A number that fails IsNumberEntry leaves every flag false, so its fits have no hits and no
    // correlation.
    stats.drawn_flags[row] = IsNumberEntry(tested_number) && DrawHolds(recent[row - 1], tested_number);
  }
  for (int period = 1; period <= kPeriodCount; ++period) {
    stats.periods[period - 1] = FitPeriod(stats.drawn_flags, period);
  }
  return stats;
}

}  // namespace goldfinch
