// The Regression Analyzer's statistics: the fits, texts and chart lines of the five
// periods on the shipped history, and small fixtures for the guards, the text forms and
// the truncation of the line ends.
#include "analyses/regression_stats.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include "history/history_block.h"
#include "history/history_store.h"

namespace goldfinch {
namespace {

// Empty rows with `number` in each of the given rows (1..209).
RecentDrawRows RowsHolding(int number, std::initializer_list<int> rows) {
  RecentDrawRows recent{};
  // Only the first of the six places is filled; the others stay 0 and count for no number. Row r
  // is stored at index r - 1.
  for (int row : rows) recent[row - 1][0] = static_cast<std::uint8_t>(number);
  return recent;
}

// The texts include their leading spaces, since each has a fixed width that keeps the columns of
// the screen aligned.
struct ExpectedPeriod {
  const char* factor;
  const char* correlation;
  const char* percentage;
  const char* frequency;
  int left_x, left_y, right_x, right_y;
};

void ExpectPeriod(const PeriodRegression& fit, const ExpectedPeriod& expected) {
  // Adds the period to every failure message below, as the same checks run for several periods.
  SCOPED_TRACE(testing::Message() << "period " << fit.period);
  EXPECT_EQ(fit.factor_text, expected.factor);
  EXPECT_EQ(fit.correlation_text, expected.correlation);
  EXPECT_EQ(fit.percentage_text, expected.percentage);
  EXPECT_EQ(fit.frequency_text, expected.frequency);
  EXPECT_EQ(fit.line_left_x, expected.left_x);
  EXPECT_EQ(fit.line_left_y, expected.left_y);
  EXPECT_EQ(fit.line_right_x, expected.right_x);
  EXPECT_EQ(fit.line_right_y, expected.right_y);
}

TEST(RegressionStatsShipped, NumberTwentySixInEveryPeriod) {
  const RegressionStats stats = ComputeRegressionStats(ShippedRows(), 26);
  EXPECT_EQ(stats.tested_number, 26);
  // The factor is the slope per 1000 draws, and the percentage is the square of the correlation:
  // 0.1587 squared is 2.518%. The left end lies at x = 3 * first row + 6, so row 105 gives 321;
  // the right end is at 629 for each period, on the period's base line.
  const ExpectedPeriod expected[] = {
      {"   1.03", "  0.1587", "{ 2.518%}", "18.75%", 9, 355, 629, 297},
      {"   3.47", "  0.2471", "{ 6.104%}", "23.08%", 321, 360, 629, 263},
      {"   9.09", "  0.3012", "{ 9.073%}", "28.85%", 477, 357, 629, 229},
      {"  13.33", "  0.2024", "{ 4.097%}", "42.31%", 555, 289, 629, 195},
      {"   6.99", "  0.0483", "{ 0.233%}", "50.00%", 597, 184, 629, 161},
  };
  for (int p = 1; p <= 5; ++p) ExpectPeriod(stats.periods[p - 1], expected[p - 1]);
  EXPECT_EQ(stats.periods[0].hits, 39);  // the count of the Frequency Analyzer
  EXPECT_EQ(stats.periods[4].hits, 6);
}

TEST(RegressionStatsShipped, NumberOneFallsInTheFirstPeriod) {
  const RegressionStats stats = ComputeRegressionStats(ShippedRows(), 1);
  // The number becomes rarer towards the newest draw, so the left end at 288 lies higher on the
  // screen than the right end at 297. The frequency is 30 / 208 = 14.42%.
  ExpectPeriod(stats.periods[0], {"  -0.14", " -0.0246", "{ 0.061%}", "14.42%", 9, 288, 629, 297});
  EXPECT_LT(stats.periods[0].slope, 0);
}

TEST(RegressionStatsShipped, PeriodsAndFlags) {
  const RecentDrawRows rows = ShippedRows();
  const RegressionStats stats = ComputeRegressionStats(rows, 26);
  const struct {
    const char* name;
    int first_row, n, text_y, base_y;
  } expected[] = {
      {"Past 2 Years", 1, 208, 18, 297},   {"Past Year", 105, 104, 33, 263},   {"Past 6 Months", 157, 52, 48, 229},
      {"Past 3 Months", 183, 26, 63, 195}, {"Past 6 Weeks", 197, 12, 78, 161},
  };
  for (int p = 1; p <= 5; ++p) {
    const PeriodRegression& fit = stats.periods[p - 1];
    EXPECT_EQ(fit.period, p);
    EXPECT_EQ(fit.name, expected[p - 1].name);
    EXPECT_EQ(fit.first_row, expected[p - 1].first_row);
    EXPECT_EQ(fit.n, expected[p - 1].n);
    // Within a period the draws are numbered 1..n from its first row, not by their row in the
    // history, so 12 draws have the mean 6.5.
    EXPECT_DOUBLE_EQ(fit.mean_x, (fit.n + 1) / 2.0);
    EXPECT_EQ(fit.text_y, expected[p - 1].text_y);
    EXPECT_EQ(fit.base_y, expected[p - 1].base_y);
    // This is the closed form for the squared deviations of 1..n; for n = 12 it gives 12 * 143 /
    // 12 = 143.
    EXPECT_NEAR(fit.sxx, fit.n * (fit.n * fit.n - 1.0) / 12.0, 1e-6);
  }
  // The flags are indexed by row number from 1, so entry 0 belongs to no draw and stays false.
  EXPECT_FALSE(stats.drawn_flags[0]);
  for (int row = 1; row <= 208; ++row) EXPECT_EQ(stats.drawn_flags[row], DrawHolds(rows[row - 1], 26)) << row;
}

TEST(RegressionStats, NumberNeverDrawnShowsPlaceholdersAndFlatLines) {
  const RegressionStats stats = ComputeRegressionStats(RowsHolding(9, {209}), 9);  // row 209 is not read
  for (const PeriodRegression& fit : stats.periods) {
    SCOPED_TRACE(testing::Message() << "period " << fit.period);
    EXPECT_EQ(fit.hits, 0);
    EXPECT_EQ(fit.slope, 0.0);
    // Without any hit the hits do not vary, and the correlation would divide by 0. It is left
    // without a value, and the texts show dashes in its place.
    EXPECT_EQ(fit.syy, 0.0);
    EXPECT_FALSE(fit.correlation.has_value());
    EXPECT_EQ(fit.factor_text, "   0.00");
    EXPECT_EQ(fit.correlation_text, "  --.---");
    EXPECT_EQ(fit.percentage_text, "{--.---%}");
    EXPECT_EQ(fit.frequency_text, " 0.00%");
    EXPECT_EQ(fit.line_left_x, 3 * fit.first_row + 6);
    // With a slope of 0 both ends have the same height, so the line lies flat on the base line.
    EXPECT_EQ(fit.line_left_y, fit.base_y);
    EXPECT_EQ(fit.line_right_y, fit.base_y);
  }
}

TEST(RegressionStats, NumberDrawnInEveryDrawOfAPeriod) {
  RecentDrawRows rows = RowsHolding(7, {197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208});
  const RegressionStats stats = ComputeRegressionStats(rows, 7);
  const PeriodRegression& weeks = stats.periods[4];
  EXPECT_EQ(weeks.hits, 12);
  EXPECT_EQ(weeks.mean_y, 1.0);
  // A number drawn every time varies as little as one not drawn at all, so here too there is no
  // correlation.
  EXPECT_FALSE(weeks.correlation.has_value());
  EXPECT_EQ(weeks.frequency_text, "100.00%");  // seven characters; the screen draws six
  EXPECT_EQ(weeks.factor_text, "   0.00");
  EXPECT_EQ(weeks.correlation_text, "  --.---");
  EXPECT_EQ(weeks.line_left_y, weeks.base_y);
  // The 26-draw period holds 14 misses then 12 hits: a steep rise, and a correlation.
  const PeriodRegression& months = stats.periods[3];
  EXPECT_TRUE(months.correlation.has_value());
  // The hits at 15..26 give Sxy = 246 - 12 * 13.5 = 84 and Sxx is 1462.5, so the slope is 0.05744
  // a draw.
  EXPECT_EQ(months.factor_text, "  57.44");
  EXPECT_EQ(months.frequency_text, "46.15%");
  EXPECT_EQ(months.scaled_intercept, -84);  // Trunc(-84.7)
  EXPECT_EQ(months.scaled_end_value, 318);
  // The left end lies below the base line by the scaled end value less the scaled intercept;
  // subtracting -84 adds 84.
  EXPECT_EQ(months.line_left_y, 195 + 318 + 84);
}

TEST(RegressionStats, SingleDrawingAtEitherEndOfSixWeeksTiltsTheLine) {
  const PeriodRegression newest = ComputeRegressionStats(RowsHolding(3, {208}), 3).periods[4];
  EXPECT_GT(newest.slope, 0);
  EXPECT_GT(newest.line_left_y, newest.base_y);  // lower on the screen at the oldest draw
  // The drawing stands at position 12, so Sxy = 12 - 6.5 = 5.5, and 5.5 / 143 = 0.03846 a draw.
  // Row 197 is position 1 and gives -5.5, the exact mirror image.
  EXPECT_EQ(newest.factor_text, "  38.46");
  const PeriodRegression oldest = ComputeRegressionStats(RowsHolding(3, {197}), 3).periods[4];
  EXPECT_LT(oldest.slope, 0);
  EXPECT_LT(oldest.line_left_y, oldest.base_y);
  EXPECT_EQ(oldest.factor_text, " -38.46");
  EXPECT_EQ(newest.correlation_text, "  0.4804");
  EXPECT_EQ(oldest.correlation_text, " -0.4804");
}

TEST(RegressionStats, LineEndsAreEachTruncatedTowardZero) {
  // One drawing in row 207: a = -0.1212 (270a = -32.7), E = 0.2564 (270E = 69.2).
  const PeriodRegression rising = ComputeRegressionStats(RowsHolding(3, {207}), 3).periods[4];
  // Rounding down would give -33 and put the left end one pixel lower; cutting toward zero gives
  // -32.
  EXPECT_EQ(rising.scaled_intercept, -32);
  EXPECT_EQ(rising.scaled_end_value, 69);
  EXPECT_EQ(rising.line_left_y, 161 + 69 + 32);
  // One drawing in row 198: a = 0.2879 (270a = 77.7), E = -0.0897 (270E = -24.2).
  const PeriodRegression falling = ComputeRegressionStats(RowsHolding(3, {198}), 3).periods[4];
  EXPECT_EQ(falling.scaled_intercept, 77);
  // Here it is the end value that is negative: -24.2 becomes -24, where rounding down would give
  // -25.
  EXPECT_EQ(falling.scaled_end_value, -24);
  EXPECT_EQ(falling.line_left_y, 161 - 24 - 77);
}

TEST(RegressionStats, TinyNegativeFactorKeepsItsMinus) {
  // One drawing in row 104, just before the middle of 208 draws: Sxy = -0.5, and the
  // factor is -0.00067 per 1000 draws.
  const RegressionStats stats = ComputeRegressionStats(RowsHolding(12, {104}), 12);
  const PeriodRegression& years = stats.periods[0];
  EXPECT_NEAR(years.sxy, -0.5, 1e-9);
  EXPECT_LT(years.slope, 0);
  // The sign comes from the value before it is rounded to two places, so this text differs from
  // the "   0.00" of a slope that is exactly 0.
  EXPECT_EQ(years.factor_text, "  -0.00");
  EXPECT_EQ(years.frequency_text, " 0.48%");
  // The later periods do not hold row 104.
  EXPECT_EQ(stats.periods[1].hits, 0);
  EXPECT_EQ(stats.periods[1].factor_text, "   0.00");
}

TEST(RegressionStats, EntriesZeroAreNotTheNumber) {
  RecentDrawRows rows{};
  rows[207] = Draw{0, 0, 0, 0, 0, 0};
  const RegressionStats stats = ComputeRegressionStats(rows, 0);
  // Each place of these rows is 0 and would equal the tested number 0, yet an empty place must not
  // count as a hit.
  for (int row = 1; row <= 208; ++row) EXPECT_FALSE(stats.drawn_flags[row]);
}

}  // namespace
}  // namespace goldfinch
