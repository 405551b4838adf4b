// The Frequency Analyzer's statistics: counts, scale, label spacing, ticks and bars, on the
// shipped history and on small fixtures for the edges of the scaling.
#include "analyses/frequency_stats.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <numeric>

#include "history/history_block.h"
#include "history/history_store.h"

namespace goldfinch {
namespace {

// Entry 0 is part of the sum, so empty places that were counted by mistake would show up in the
// total.
int CountSum(const ByNumber<int>& counts) { return std::accumulate(counts.begin(), counts.end(), 0); }

TEST(FrequencyStatsShipped, TwoYears) {
  const FrequencyStats stats = ComputeFrequencyStats(ShippedRows(), 1);
  EXPECT_EQ(stats.title, "Past 2 Years (208 Draws)");
  // Six numbers in each of 208 draws make 1248, so every place has been counted once.
  EXPECT_EQ(CountSum(stats.counts), 1248);
  EXPECT_EQ(stats.min, 19);
  EXPECT_EQ(stats.counts[39], 19);
  EXPECT_EQ(stats.max, 39);
  // The span is 39 - 19 = 20, and 331 / 20 = 16.55 is cut to 16 pixels a count.
  EXPECT_EQ(stats.scale, 16);
  // The spacing follows from the scale as 16 / 16 + 1 = 2, so every second value carries a label.
  EXPECT_EQ(stats.label_every, 2);

  ASSERT_EQ(stats.ticks.size(), 20u);  // k = 21 (height 336) is not drawn
  for (int k = 1; k <= 20; ++k) {
    const CountTick& tick = stats.ticks[k - 1];
    EXPECT_EQ(tick.value, 19 + k);
    EXPECT_EQ(tick.height, 16 * k);
    // The label depends on the value itself, not on the tick's position: the first tick, 20, is
    // labelled and the second, 21, is not.
    EXPECT_EQ(tick.labelled, tick.value % 2 == 0) << tick.value;
  }

  for (int n : {4, 11, 26, 33}) {
    EXPECT_EQ(stats.counts[n], 39) << n;
    // Heights are measured from the minimum, not from 0: (39 - 19) * 16 = 320, which puts the top
    // at 355 - 320 = 35.
    EXPECT_EQ(stats.bar_heights[n], 320) << n;
    EXPECT_EQ(stats.bar_tops[n], 35) << n;
    EXPECT_TRUE(stats.has_guide[n]) << n;
  }
  EXPECT_EQ(stats.bar_heights[39], 0);
  // The least drawn number has height 0 although it was drawn 19 times, and is shown as a stub at
  // 356.
  EXPECT_EQ(stats.bar_tops[39], 356);
  EXPECT_FALSE(stats.has_guide[39]);
}

TEST(FrequencyStatsShipped, SixWeeks) {
  const FrequencyStats stats = ComputeFrequencyStats(ShippedRows(), 5);
  EXPECT_EQ(stats.title, "Past 6 Weeks (12 Draws)");
  EXPECT_EQ(CountSum(stats.counts), 72);
  EXPECT_EQ(stats.min, 0);
  for (int n : {10, 30, 37, 38}) {
    EXPECT_EQ(stats.counts[n], 0) << n;
    EXPECT_EQ(stats.bar_tops[n], 356) << n;
    EXPECT_FALSE(stats.has_guide[n]) << n;
  }
  EXPECT_EQ(stats.max, 6);
  EXPECT_EQ(stats.counts[26], 6);
  EXPECT_EQ(stats.bar_heights[26], 330);
  // 331 / 6 = 55.2 is cut to 55, so the tallest bar is 6 * 55 = 330 pixels. A seventh tick would
  // stand at 385, beyond the limit of 335.
  EXPECT_EQ(stats.scale, 55);
  EXPECT_EQ(stats.label_every, 1);
  ASSERT_EQ(stats.ticks.size(), 6u);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(stats.ticks[k - 1].value, k);
    EXPECT_EQ(stats.ticks[k - 1].height, 55 * k);
    EXPECT_TRUE(stats.ticks[k - 1].labelled);
  }
}

TEST(FrequencyStatsShipped, EveryPeriodCountsItsDrawsAndFitsTheChart) {
  const RecentDrawRows rows = ShippedRows();
  const struct {
    int period;
    const char* title;
    int sum;
  } cases[] = {
      {1, "Past 2 Years (208 Draws)", 1248}, {2, "Past Year (104 Draws)", 624},  {3, "Past 6 Months (52 Draws)", 312},
      {4, "Past 3 Months (26 Draws)", 156},  {5, "Past 6 Weeks (12 Draws)", 72},
  };
  for (const auto& c : cases) {
    const FrequencyStats stats = ComputeFrequencyStats(rows, c.period);
    EXPECT_EQ(stats.title, c.title);
    EXPECT_EQ(CountSum(stats.counts), c.sum) << c.period;
    for (int n = 1; n <= 40; ++n) {
      // The cut scale times the span cannot exceed 331, and ticks are kept below 335, so the tick
      // at the maximum is among those drawn.
      EXPECT_LE(stats.bar_heights[n], 331) << c.period << " " << n;
      EXPECT_EQ(stats.bar_tops[n], stats.bar_heights[n] == 0 ? 356 : 355 - stats.bar_heights[n]);
    }
    ASSERT_FALSE(stats.ticks.empty());
    EXPECT_GE(stats.ticks.back().value, stats.max) << c.period;  // the ticks reach Max
  }
}

TEST(FrequencyStats, EntryZeroCountsForNoNumber) {
  RecentDrawRows rows{};
  rows[207] = Draw{5, 0, 7, 0, 0, 0};  // row 208
  // Were this row read too, number 5 would count twice and the sum would be 8 instead of 2.
  rows[208] = Draw{1, 2, 3, 4, 5, 6};  // row 209, the new-draw row, is not read
  const FrequencyStats stats = ComputeFrequencyStats(rows, 5);
  EXPECT_EQ(stats.counts[0], 0);
  EXPECT_EQ(stats.counts[5], 1);
  EXPECT_EQ(stats.counts[7], 1);
  EXPECT_EQ(CountSum(stats.counts), 2);
  EXPECT_EQ(stats.min, 0);
  EXPECT_EQ(stats.max, 1);
}

TEST(FrequencyStats, EmptyRowsGiveMaxOneAndNoBars) {
  const FrequencyStats stats = ComputeFrequencyStats(RecentDrawRows{}, 1);
  EXPECT_EQ(stats.min, 0);
  // With no drawing at all the maximum is raised to 1. The span is then 1 and the scale 331 / 1,
  // which avoids a division by zero.
  EXPECT_EQ(stats.max, 1);
  EXPECT_EQ(stats.scale, 331);
  EXPECT_EQ(stats.label_every, 1);
  ASSERT_EQ(stats.ticks.size(), 1u);
  EXPECT_EQ(stats.ticks[0].value, 1);
  EXPECT_EQ(stats.ticks[0].height, 331);
  for (int n = 1; n <= 40; ++n) EXPECT_EQ(stats.bar_tops[n], 356);
}

TEST(FrequencyStats, AllCountsEqualAreScaledAsASpanOfOne) {
  // Numbers 1..40 once each in the latest 12 rows, the other places empty.
  RecentDrawRows rows{};
  // Six numbers go into each row from index 196, which is row 197, the first of the 12-draw
  // period. The last four land at index 202, row 203.
  for (int i = 0; i < 40; ++i) rows[196 + i / 6][i % 6] = static_cast<std::uint8_t>(i + 1);
  const FrequencyStats stats = ComputeFrequencyStats(rows, 5);
  EXPECT_EQ(stats.min, 1);
  EXPECT_EQ(stats.max, 1);
  EXPECT_EQ(stats.scale, 331);
  EXPECT_EQ(stats.label_every, 1);
  ASSERT_EQ(stats.ticks.size(), 1u);
  // The span of 0 is taken as 1, so the single tick is one above the common count of 1; the next
  // would stand at 662 pixels.
  EXPECT_EQ(stats.ticks[0].value, 2);
  EXPECT_EQ(stats.ticks[0].height, 331);
  for (int n = 1; n <= 40; ++n) {
    // Each number was drawn once, but no count rises above the minimum, so all bars are stubs.
    EXPECT_EQ(stats.bar_heights[n], 0);
    EXPECT_EQ(stats.bar_tops[n], 356);
    EXPECT_FALSE(stats.has_guide[n]);
  }
}

TEST(FrequencyStats, PeriodSixCountsNothing) {
  const FrequencyStats stats = ComputeFrequencyStats(ShippedRows(), 6);
  EXPECT_EQ(CountSum(stats.counts), 0);
  EXPECT_EQ(stats.max, 1);
}

// Counts from 5 (number 1) to 5 + span (number 40), the others in between.
ByNumber<int> CountsWithSpan(int span) {
  ByNumber<int> counts{};
  // The fill comes first because it also writes entries 1 and 40, which the next two lines then
  // set to the ends. Entry 0 stays 0, below the expected minimum of 5, so it must not take part in
  // the minimum.
  for (int n = 1; n <= 40; ++n) counts[n] = 5 + span / 2;
  counts[1] = 5;
  counts[40] = 5 + span;
  return counts;
}

TEST(FrequencyStatsFromCounts, ScaleLabelsAndTicksFollowTheSpan) {
  const struct {
    int span;
    int scale;
    int label_every;
    int ticks_drawn;
  } cases[] = {
      {1, 331, 1, 1},  {2, 165, 1, 2}, {9, 36, 1, 9},     {10, 33, 1, 10},   {17, 19, 1, 17},   {20, 16, 2, 20},
      {21, 15, 2, 22}, {40, 8, 3, 41}, {331, 1, 17, 334}, {332, 1, 17, 334}, {400, 1, 17, 334},
  };
  for (const auto& c : cases) {
    const FrequencyStats stats = FrequencyStatsFromCounts(1, CountsWithSpan(c.span));
    EXPECT_EQ(stats.min, 5) << c.span;
    EXPECT_EQ(stats.max, 5 + c.span) << c.span;
    // The scale is 331 / span cut to a whole number but at least 1: a span of 21 gives 15, while
    // 332 and 400 would give 0 and are held at 1.
    EXPECT_EQ(stats.scale, c.scale) << c.span;
    EXPECT_EQ(stats.label_every, c.label_every) << c.span;
    // The number of ticks is the largest k with k * scale below 335. For a scale of 15 that is 22,
    // at 330 pixels. The assertion stops the test before the loop could index past the list.
    ASSERT_EQ(static_cast<int>(stats.ticks.size()), c.ticks_drawn) << c.span;
    for (int k = 1; k <= c.ticks_drawn; ++k) {
      const CountTick& tick = stats.ticks[k - 1];
      EXPECT_EQ(tick.value, 5 + k);
      EXPECT_EQ(tick.height, k * c.scale);
      EXPECT_EQ(tick.labelled, tick.value % c.label_every == 0);
    }
    EXPECT_LT(stats.ticks.back().height, 335);
    EXPECT_GE((c.ticks_drawn + 1) * c.scale, 335) << c.span;  // the next tick is not drawn
    // The height is not cut to the chart: a span of 400 at one pixel a count gives 400.
    EXPECT_EQ(stats.bar_heights[40], c.span * c.scale);
    EXPECT_EQ(stats.bar_heights[1], 0);
  }
}

TEST(FrequencyStatsFromCounts, SpanOfFortyRunsTicksOneValueBeyondMax) {
  const FrequencyStats stats = FrequencyStatsFromCounts(1, CountsWithSpan(40));
  EXPECT_EQ(stats.ticks.back().value, stats.max + 1);
  // The limit for ticks is 335 pixels and not the maximum: tick 41 stands at 41 * 8 = 328 and is
  // kept, though the tallest bar ends at 40 * 8 = 320.
  EXPECT_EQ(stats.ticks.back().height, 328);
  EXPECT_EQ(stats.bar_tops[40], 355 - 320);
}

TEST(FrequencyStatsFromCounts, SpanWiderThanTheChartLabelsEverySeventeenth) {
  const FrequencyStats stats = FrequencyStatsFromCounts(1, CountsWithSpan(400));
  EXPECT_EQ(stats.scale, 1);
  // Tick k is stored at index k - 1 and has the value 5 + k, so index 11 holds 17 and index 28
  // holds 34, the first two multiples of 17 above 5.
  EXPECT_EQ(stats.ticks[11].value, 17);  // 5 + 12
  EXPECT_TRUE(stats.ticks[11].labelled);
  EXPECT_FALSE(stats.ticks[12].labelled);
  EXPECT_TRUE(stats.ticks[28].labelled);  // 34
}

}  // namespace
}  // namespace goldfinch
