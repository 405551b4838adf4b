// The Conjunction Analyzer's statistics: counts, Drawn, scaling, labelled ticks and bars
// on the shipped history and on small fixtures, and the map from a click to a number.
#include "analyses/conjunction_stats.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <numeric>

#include "history/history_block.h"
#include "history/history_csv.h"
#include "history/history_store.h"

namespace goldfinch {
namespace {

// Builds a history block from the draws, loads it into a fresh local store and reads the latest
// rows back, so no state passes from one fixture to the next. The result is indexed from 0, which
// puts row r at index r - 1.
RecentDrawRows RowsOf(const std::vector<Draw>& draws) {
  HistoryStore store;
  store.LoadHistory(BlockFromDraws(draws));
  return store.RecentDraws();
}

// 208 draws in which number 40 is drawn in each of the latest 39, each time with five of
// the numbers 1..39 so that every one of them stands with it exactly five times; the
// older draws hold only numbers 1..39.
std::vector<Draw> EvenlyAccompaniedForty() {
  std::vector<Draw> draws;
  for (int row = 1; row <= 208; ++row) {
    Draw draw{};
    if (row >= 170) {
      // Over the 39 rows k runs from 0 to 38, so 5 * k + j takes each value from 0 to 194 once.
      // That is 195 = 5 * 39 consecutive values, so each remainder of 39, and with it each number
      // 1..39, comes up exactly five times. The five values of one draw are consecutive and
      // therefore distinct.
      const int k = row - 170;
      draw[0] = 40;
      for (int j = 0; j < 5; ++j) draw[j + 1] = static_cast<std::uint8_t>((5 * k + j) % 39 + 1);
    } else {
      // Six consecutive remainders of 39 are distinct, and adding 1 keeps them within 1..39, so 40
      // cannot slip into an older draw.
      for (int j = 0; j < 6; ++j) draw[j] = static_cast<std::uint8_t>((6 * row + j) % 39 + 1);
    }
    draws.push_back(draw);
  }
  return draws;
}

TEST(ConjunctionStatsShipped, NumberOneOverTwoYears) {
  const ConjunctionStats stats = ComputeConjunctionStats(ShippedRows(), 1, 1);
  EXPECT_EQ(stats.title, "Past 2 Years - 208 Draws");
  EXPECT_EQ(stats.drawn, 30);
  EXPECT_EQ(stats.max, 8);
  EXPECT_EQ(stats.counts[23], 8);
  EXPECT_EQ(stats.min, 0);
  EXPECT_EQ(stats.counts[35], 0);
  // The counts span 8 - 0, and 317 / 8 = 39.6 is cut to 39 pixels a count.
  EXPECT_EQ(stats.scale, 39);
  EXPECT_EQ(stats.label_every, 1);
  ASSERT_EQ(stats.ticks.size(), 8u);  // the ninth, at 351 pixels, is computed but not drawn
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(stats.ticks[k - 1].value, k);
    EXPECT_EQ(stats.ticks[k - 1].height, 39 * k);
  }
  // The base line lies at y 355 and y grows downwards, so a count of 8 ends 8 * 39 = 312 pixels
  // higher, at 43.
  EXPECT_EQ(stats.bar_tops[23], 355 - 312);
  EXPECT_TRUE(stats.has_guide[23]);
  // A bar without height gets 356, one pixel below the base, so that it still shows as a stub; it
  // has no guide line.
  EXPECT_EQ(stats.bar_tops[35], 356);
  EXPECT_FALSE(stats.has_guide[35]);
  EXPECT_FALSE(stats.has_bar[1]);
  EXPECT_EQ(stats.counts[1], 0) << "the selected number's own count is not shown";
}

TEST(ConjunctionStatsShipped, EveryNumberAndPeriodFitsTheChart) {
  const RecentDrawRows rows = ShippedRows();
  for (int period = 1; period <= 5; ++period) {
    for (int number = 1; number <= 40; ++number) {
      const ConjunctionStats stats = ComputeConjunctionStats(rows, period, number);
      const std::string what = "period " + std::to_string(period) + ", number " + std::to_string(number);
      int drawn = 0;
      // Counts the draws afresh from the rows, as a check independent of the computed statistics.
      // Rows are numbered from 1, hence the index row - 1.
      for (int row = PeriodFirstRow(period); row <= 208; ++row) drawn += DrawHolds(rows[row - 1], number);
      // The sum also runs over entry 0 and the selected number's entry, so a stray count in either
      // would break the equality.
      EXPECT_EQ(stats.drawn, drawn) << what;
      // Each draw of the number brings five others with it.
      EXPECT_EQ(std::accumulate(stats.counts.begin(), stats.counts.end(), 0), 5 * drawn) << what;
      EXPECT_GE(stats.max, 1) << what;
      // The scale is the whole part of 317 divided by the span, so the tallest bar stays within
      // 317 pixels; equal counts give a product of 0.
      EXPECT_LE((stats.max - stats.min) * stats.scale, 317) << what;
      // Labels spread out as the scale shrinks: 39 pixels a count gives 16 / 39 + 1 = 1, 16 pixels
      // gives 2, and 1 pixel gives 17.
      EXPECT_EQ(stats.label_every, 16 / stats.scale + 1) << what;
      for (const CountTick& tick : stats.ticks) {
        // Here the tick list holds only labelled values, unlike the Frequency Analyzer's, which
        // holds every tick and flags the labelled ones.
        EXPECT_EQ(tick.value % stats.label_every, 0) << what;
        EXPECT_EQ(tick.height, (tick.value - stats.min) * stats.scale) << what;
        EXPECT_LT(tick.height, 340) << what;
      }
      for (int n = 1; n <= 40; ++n) {
        EXPECT_EQ(stats.has_bar[n], n != number) << what;
        // The selected number has no bar, and its count of 0 may lie below the minimum, which is
        // taken over the other numbers only.
        if (n == number) continue;
        EXPECT_GE(stats.counts[n], stats.min) << what;
        const int height = (stats.counts[n] - stats.min) * stats.scale;
        EXPECT_EQ(stats.bar_tops[n], height == 0 ? 356 : 355 - height) << what << ", bar " << n;
        EXPECT_EQ(stats.has_guide[n], stats.counts[n] != stats.min) << what << ", bar " << n;
      }
    }
  }
}

TEST(ConjunctionStatsShipped, TitlesOfThePeriods) {
  const RecentDrawRows rows = ShippedRows();
  const char* const titles[] = {"Past 2 Years - 208 Draws", "Past Year - 104 Draws",   "Past 6 Months - 52 Draws",
                                "Past 3 Months - 26 Draws", "Past 6 Weeks - 12 Draws", ""};
  for (int period = 1; period <= 6; ++period) {
    EXPECT_EQ(ComputeConjunctionStats(rows, period, 1).title, titles[period - 1]) << period;
  }
}

TEST(ConjunctionStatsEdges, NumberNeverDrawnHasOneTickAndStubs) {
  // Number 40 is never drawn in the sparse history; period 6 reads no row at all.
  const struct {
    std::vector<Draw> draws;
    int period;
    int number;
  } cases[] = {{SparseDraws(), 1, 40}, {SparseDraws(), 5, 40}, {std::vector<Draw>(208, {1, 2, 3, 4, 5, 6}), 6, 1}};
  for (const auto& test : cases) {
    const ConjunctionStats stats = ComputeConjunctionStats(RowsOf(test.draws), test.period, test.number);
    EXPECT_EQ(stats.drawn, 0);
    // All counts are 0, yet the maximum is reported as 1. This keeps the span at 1, so the scale
    // is 317 / 1 and no division by zero arises.
    EXPECT_EQ(stats.max, 1);
    EXPECT_EQ(stats.min, 0);
    EXPECT_EQ(stats.scale, 317);
    EXPECT_EQ(stats.label_every, 1);
    // The second tick would stand at 2 * 317 = 634 pixels, beyond the limit of 340.
    ASSERT_EQ(stats.ticks.size(), 1u);
    EXPECT_EQ(stats.ticks[0].value, 1);
    EXPECT_EQ(stats.ticks[0].height, 317);
    for (int n = 1; n <= 40; ++n) {
      if (n == test.number) continue;
      EXPECT_EQ(stats.bar_tops[n], 356) << n;
      EXPECT_FALSE(stats.has_guide[n]) << n;
    }
  }
}

TEST(ConjunctionStatsEdges, EqualCountsOfTheOtherNumbersAreScaledAsASpanOfOne) {
  const RecentDrawRows rows = RowsOf(EvenlyAccompaniedForty());
  // These periods begin at rows 1, 105 and 157, so each takes in all of rows 170..208, where 40 is
  // drawn, and the counts come out the same.
  for (int period : {1, 2, 3}) {
    const ConjunctionStats stats = ComputeConjunctionStats(rows, period, 40);
    EXPECT_EQ(stats.drawn, 39) << period;
    EXPECT_EQ(stats.max, 5) << period;
    EXPECT_EQ(stats.min, 5) << period;
    EXPECT_EQ(stats.scale, 317) << period;
    EXPECT_EQ(stats.label_every, 1) << period;
    ASSERT_EQ(stats.ticks.size(), 1u) << period;
    // With minimum and maximum both 5 the span is taken as 1, so the only tick stands one count
    // above the minimum, at 5 + 1.
    EXPECT_EQ(stats.ticks[0].value, 6) << period;
    EXPECT_EQ(stats.ticks[0].height, 317) << period;
    for (int n = 1; n <= 39; ++n) {
      EXPECT_EQ(stats.counts[n], 5) << n;
      EXPECT_EQ(stats.bar_tops[n], 356) << n;
      EXPECT_FALSE(stats.has_guide[n]) << n;
    }
  }
  // Over the latest 26 draws the counts differ again (26 draws of 40, 130 places).
  const ConjunctionStats six_months = ComputeConjunctionStats(rows, 4, 40);
  // The 130 places cannot be shared evenly among 39 numbers: 130 = 3 * 39 + 13, so thirteen
  // numbers stand with 40 four times and the others three times.
  EXPECT_EQ(six_months.drawn, 26);
  EXPECT_LT(six_months.min, six_months.max);
}

TEST(ConjunctionStatsEdges, AWideSpanGetsOnePixelACountAndALabelEverySeventeenth) {
  // Numbers 1 and 2 are drawn in every row, numbers 19..40 in none: a span of 208 counts
  // over the other numbers gives one pixel a count and a label every 17th count.
  std::vector<Draw> draws;
  for (int row = 1; row <= 208; ++row) {
    draws.push_back({1, 2, static_cast<std::uint8_t>(3 + row % 4), static_cast<std::uint8_t>(7 + row % 4),
                     static_cast<std::uint8_t>(11 + row % 4), static_cast<std::uint8_t>(15 + row % 4)});
  }
  const ConjunctionStats stats = ComputeConjunctionStats(RowsOf(draws), 1, 1);
  EXPECT_EQ(stats.drawn, 208);
  EXPECT_EQ(stats.max, 208);
  EXPECT_EQ(stats.min, 0);
  EXPECT_EQ(stats.scale, 1);
  EXPECT_EQ(stats.label_every, 17);
  ASSERT_FALSE(stats.ticks.empty());
  EXPECT_EQ(stats.ticks.front().value, 17);
  // Ticks come at multiples of 17: the 19th is 323, and the 20th would be 340, which is no longer
  // below the limit.
  EXPECT_EQ(stats.ticks.back().value, 323);  // the last below 340 pixels
  EXPECT_EQ(stats.bar_tops[2], 355 - 208);
  // Number 3 is drawn when row % 4 is 0, which holds for 208 / 4 = 52 rows.
  EXPECT_EQ(stats.bar_tops[3], 355 - 52);
}

TEST(ConjunctionStatsEdges, EmptyEntriesCountForNoNumber) {
  std::vector<Draw> draws = SparseDraws();
  HistoryStore store;
  store.LoadHistory(BlockFromDraws(draws));
  // Replaces the newest row by one that holds number 1 and five empty places.
  store.StoreRow(208, Draw{1, 0, 0, 0, 0, 0});
  const ConjunctionStats stats = ComputeConjunctionStats(store.RecentDraws(), 5, 1);
  EXPECT_EQ(stats.drawn, 12);
  // The replaced row counts as a drawing of number 1 but brings no companions, so only the other
  // 11 of the 12 draws add five each.
  EXPECT_EQ(std::accumulate(stats.counts.begin(), stats.counts.end(), 0), 5 * 11);
}

TEST(ConjunctionClicks, AcceptedAreaAndColumns) {
  const struct {
    int x;
    int y;
    bool accepted;
    int number;  // for an accepted press
  } cases[] = {
      {55, 200, true, 1},   {68, 200, true, 1},   {69, 200, true, 2},  {600, 200, true, 39},
      {601, 200, true, 40}, {614, 200, true, 40}, {55, 31, true, 1},   {614, 392, true, 40},
      {54, 200, false, 0},  {615, 200, false, 0}, {300, 30, false, 0}, {300, 393, false, 0},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(IsConjunctionClick(test.x, test.y), test.accepted) << test.x << "," << test.y;
    // A rejected press has no number to compare; the 0 in its row of the table is only a filler.
    if (test.accepted) {
      EXPECT_EQ(ConjunctionNumberAt(test.x), test.number) << test.x;
    }
  }
  for (int n = 1; n <= 40; ++n) {
    // Each column is 14 pixels wide, from 14n + 41 to 14n + 54. Number 1 thus covers 55..68 and
    // number 40 covers 601..614, which are also the outer limits of the accepted area.
    EXPECT_EQ(ConjunctionNumberAt(14 * n + 41), n);
    EXPECT_EQ(ConjunctionNumberAt(14 * n + 54), n);
  }
}

}  // namespace
}  // namespace goldfinch
