// The OVERDUE chart's statistics: the weighted window scores, the shift to a lowest score
// of 0, the scale and the 4-pixel bars, on the shipped history and on small fixtures.
#include "analyses/overdue_stats.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "history/history_block.h"
#include "history/history_store.h"

namespace goldfinch {
namespace {

// Checks what must hold for any scores: heights are whole steps of 4 pixels from 0 to 328, a bar
// without height becomes a stub at 356, and only a bar with height has a guide line.
void ExpectBarsInSteps(const OverdueStats& stats) {
  for (int n = 1; n <= 40; ++n) {
    EXPECT_EQ(stats.bar_heights[n] % 4, 0) << n;
    EXPECT_GE(stats.bar_heights[n], 0) << n;
    EXPECT_LE(stats.bar_heights[n], 328) << n;
    EXPECT_EQ(stats.bar_tops[n], stats.bar_heights[n] == 0 ? 356 : 355 - stats.bar_heights[n]) << n;
    EXPECT_EQ(stats.has_guide[n], stats.bar_heights[n] > 0) << n;
  }
}

TEST(OverdueStatsShipped, HottestAndColdestNumbers) {
  const RecentDrawRows rows = ShippedRows();
  const ByNumber<double> raw = RawOverdueScores(rows);
  // A score starts at 2.25 and falls with each drawing, so the most drawn numbers score lowest.
  // The 39 drawings of 26 fall 15, 9, 4, 5 and 6 into the five windows: 15/104 + 18/52 + 12/26 +
  // 20/13 + 30/6 = 7.4904, and 2.25 - 7.4904 = -5.2404.
  EXPECT_NEAR(raw[26], -5.2404, 5e-5);
  EXPECT_NEAR(raw[30], 1.25, 1e-12);
  for (int n = 1; n <= 40; ++n) {
    EXPECT_GE(raw[n], raw[26]) << n;
    EXPECT_LE(raw[n], raw[30]) << n;
  }

  const OverdueStats stats = ComputeOverdueStats(rows);
  // The shift adds 5.2404 to every score, so number 30 goes from 1.25 to 6.4904.
  EXPECT_NEAR(stats.max, 6.4904, 5e-5);
  EXPECT_EQ(stats.min, 0.0);
  EXPECT_EQ(stats.scores[26], 0.0);
  EXPECT_DOUBLE_EQ(stats.scores[30], stats.max);
  EXPECT_EQ(stats.scale, 50);
  // 331 / 6.4904 is cut to 50, and a quarter of it is 12.5 steps per point: 6.4904 * 12.5 = 81.1,
  // cut to 81 steps of 4 pixels.
  EXPECT_EQ(stats.bar_heights[30], 324);
  EXPECT_EQ(stats.bar_tops[30], 31);
  EXPECT_EQ(stats.bar_heights[26], 0);
  EXPECT_EQ(stats.bar_tops[26], 356);
  EXPECT_FALSE(stats.has_guide[26]);
  ExpectBarsInSteps(stats);
}

TEST(OverdueStats, EmptyRowsScoreEveryNumberUnshifted) {
  const OverdueStats stats = ComputeOverdueStats(RecentDrawRows{});
  for (int n = 1; n <= 40; ++n) {
    // The lowest score is 2.25 and not negative, so nothing is shifted. If it were, all scores
    // would be 0 and no bar would show.
    EXPECT_DOUBLE_EQ(stats.scores[n], 2.25) << n;
    EXPECT_EQ(stats.bar_heights[n], 328) << n;
  }
  EXPECT_DOUBLE_EQ(stats.max, 2.25);
  EXPECT_EQ(stats.min, 0.0);
  // 331 / 2.25 = 147.1 is cut to 147. The bars are then 2.25 * 36.75 = 82.7, cut to 82 steps or
  // 328 pixels.
  EXPECT_EQ(stats.scale, 147);
  ExpectBarsInSteps(stats);
}

TEST(OverdueStats, OneDrawingMovesAScoreByWeightOverDivisor) {
  const struct {
    int row;
    double move;
  } cases[] = {
      {1, 1.0 / 104},  {104, 1.0 / 104}, {105, 2.0 / 52}, {156, 2.0 / 52}, {157, 3.0 / 26}, {182, 3.0 / 26},
      {183, 4.0 / 13}, {196, 4.0 / 13},  {197, 5.0 / 6},  {208, 5.0 / 6},  {209, 0.0},  // the new-draw row is not read
  };
  for (const auto& c : cases) {
    RecentDrawRows rows{};
    rows[c.row - 1] = Draw{17, 0, 0, 0, 0, 0};  // the empty places count for no number
    const ByNumber<double> raw = RawOverdueScores(rows);
    // A drawing counts in one window only, with no share from the longer periods that also contain
    // its row: row 208 moves the score by 5/6 alone, to 1.4167.
    EXPECT_NEAR(raw[17], 2.25 - c.move, 1e-12) << "row " << c.row;
    for (int n = 1; n <= 40; ++n) {
      if (n == 17) continue;
      EXPECT_DOUBLE_EQ(raw[n], 2.25) << "row " << c.row << " number " << n;
    }
  }
}

TEST(OverdueStats, ShiftPutsTheLowestScoreAtZero) {
  RecentDrawRows rows{};
  // These are the 12 rows of the newest window, where each drawing costs 5/6, so twelve of them
  // cost 10 points.
  for (int row = 197; row <= 208; ++row) rows[row - 1] = Draw{1, 2, 0, 0, 0, 0};
  const OverdueStats stats = ComputeOverdueStats(rows);
  // Numbers 1 and 2 score 2.25 - 10 = -7.75, the rest 2.25; shifted by 7.75.
  EXPECT_DOUBLE_EQ(stats.scores[1], 0.0);
  EXPECT_DOUBLE_EQ(stats.scores[40], 10.0);
  EXPECT_DOUBLE_EQ(stats.max, 10.0);
  EXPECT_EQ(stats.scale, 33);
  EXPECT_EQ(stats.bar_heights[40], 328);  // 4 * Trunc(10 * 8.25)
  EXPECT_EQ(stats.bar_heights[1], 0);
  ExpectBarsInSteps(stats);
}

TEST(OverdueStatsFromRawScores, EqualScoresGiveAFiniteScaleAndNoBars) {
  ByNumber<double> all_negative{};
  ByNumber<double> all_zero{};
  ByNumber<double> nearly_equal{};  // equal but for the last bit, as rounding can leave them
  for (int n = 1; n <= 40; ++n) {
    all_negative[n] = -0.5;
    nearly_equal[n] = -0.5;
  }
  // Moves one score by the smallest possible amount, so the span after the shift is tiny but not
  // 0. A test for exactly 0 would miss it, and 331 divided by it would be far too large for a
  // pixel scale.
  nearly_equal[9] = std::nextafter(-0.5, 0.0);
  for (const ByNumber<double>& raw : {all_negative, all_zero, nearly_equal}) {
    const OverdueStats stats = OverdueStatsFromRawScores(raw);
    // A span this small is treated as 1, which gives 331 / 1; the scores themselves stay
    // practically 0 and yield no bars.
    EXPECT_EQ(stats.scale, 331);
    EXPECT_LT(stats.max, 1e-9);
    EXPECT_EQ(stats.min, 0.0);
    for (int n = 1; n <= 40; ++n) EXPECT_EQ(stats.bar_heights[n], 0) << n;
    ExpectBarsInSteps(stats);
  }
}

TEST(OverdueStatsFromRawScores, SpanWiderThanTheChartGetsScaleOne) {
  ByNumber<double> raw{};
  raw[1] = -400.0;
  const OverdueStats stats = OverdueStatsFromRawScores(raw);
  EXPECT_DOUBLE_EQ(stats.max, 400.0);
  // Number 1 shifts to 0 and the others to 400. 331 / 400 would be cut to 0, so the scale is held
  // at 1.
  EXPECT_EQ(stats.scale, 1);
}

TEST(OverdueStatsFromRawScores, BarsAreCutDownToFourPixelSteps) {
  ByNumber<double> raw{};
  // The lowest score is -4.0 at number 40, so the shift adds 4.0.
  for (int n = 1; n <= 40; ++n) raw[n] = -0.1 * n;  // shifted: 3.9 for number 1 down to 0 for 40
  const OverdueStats stats = OverdueStatsFromRawScores(raw);
  EXPECT_DOUBLE_EQ(stats.max, 3.9);
  // A quarter of 84 gives the 21 steps per point used below. Steps are cut and not rounded, so
  // 81.9 becomes 81 and not 82.
  EXPECT_EQ(stats.scale, 84);  // Trunc(331 / 3.9)
  // Number 1 scores 3.9: 3.9 * 21 = 81.9, cut to 81 steps of 4.
  EXPECT_EQ(stats.bar_heights[1], 324);
  // Number 39 scores 0.1: 0.1 * 21 = 2.1, cut to 2 steps.
  EXPECT_EQ(stats.bar_heights[39], 8);
  EXPECT_EQ(stats.bar_heights[40], 0);
  ExpectBarsInSteps(stats);
}

}  // namespace
}  // namespace goldfinch
