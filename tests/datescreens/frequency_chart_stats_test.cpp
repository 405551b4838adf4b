// The Frequency Chart's statistics: counts up to the chosen draw, scale, label step,
// ticks from the running sum and bars from the product, on the shipped history and on
// small fixtures for the edges of the scaling.
#include "datescreens/frequency_chart_stats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "fixtures.h"

namespace goldfinch {
namespace {

int CountSum(const ByNumber<int>& counts) { return std::accumulate(counts.begin() + 1, counts.end(), 0); }

TEST(FrequencyChartShipped, NewestDrawCountsAllDrawsFromNinetyThreeToOneHundredSixtyTwo) {
  const FrequencyChart chart = FrequencyChartOf(954, ShippedDraws());
  EXPECT_EQ(chart.end_draw, 954);
  EXPECT_EQ(CountSum(chart.counts), 955 * 6);
  EXPECT_EQ(chart.min, 93);
  EXPECT_EQ(chart.counts[39], 93);
  EXPECT_EQ(chart.max, 162);
  EXPECT_EQ(chart.counts[11], 162);
  EXPECT_EQ(chart.counts[31], 162);
  EXPECT_DOUBLE_EQ(chart.scale, 331.0 / 69.0);
  EXPECT_EQ(chart.label_every, 4);

  // One tick for each count 94..162; the labelled ones are 96, 100, ..., 160.
  ASSERT_EQ(chart.ticks.size(), 69u);
  std::vector<int> labelled_heights;
  for (std::size_t k = 0; k < chart.ticks.size(); ++k) {
    const CountTick& tick = chart.ticks[k];
    EXPECT_EQ(tick.value, 94 + static_cast<int>(k));
    EXPECT_EQ(tick.labelled, tick.value % 4 == 0) << tick.value;
    if (tick.labelled) labelled_heights.push_back(tick.height);
  }
  ASSERT_EQ(labelled_heights.size(), 17u);
  EXPECT_EQ(labelled_heights[0], 14);
  EXPECT_EQ(labelled_heights[1], 33);
  EXPECT_EQ(labelled_heights[2], 52);
  EXPECT_EQ(labelled_heights.back(), 321);
  EXPECT_EQ(chart.ticks.back().value, 162);
  EXPECT_EQ(chart.ticks.back().height, 331);

  EXPECT_EQ(chart.bar_tops[39], 356);
  EXPECT_FALSE(chart.has_guide[39]);
  for (int n : {11, 31}) {
    EXPECT_EQ(chart.bar_heights[n], 331) << n;
    EXPECT_EQ(chart.bar_tops[n], 24) << n;
    EXPECT_TRUE(chart.has_guide[n]) << n;
  }
}

TEST(FrequencyChartShipped, FirstDrawAloneGivesSixFullBarsAndOneTick) {
  const FrequencyChart chart = FrequencyChartOf(0, ShippedDraws());
  EXPECT_EQ(chart.max, 1);
  EXPECT_EQ(chart.min, 0);
  EXPECT_DOUBLE_EQ(chart.scale, 331.0);
  EXPECT_EQ(chart.label_every, 1);
  ASSERT_EQ(chart.ticks.size(), 1u);
  EXPECT_EQ(chart.ticks[0].value, 1);
  EXPECT_EQ(chart.ticks[0].height, 331);
  EXPECT_TRUE(chart.ticks[0].labelled);
  for (int n = 1; n <= 40; ++n) {
    const bool drawn = n == 4 || n == 5 || n == 6 || n == 15 || n == 20 || n == 24;
    EXPECT_EQ(chart.counts[n], drawn ? 1 : 0) << n;
    EXPECT_EQ(chart.bar_tops[n], drawn ? 24 : 356) << n;
    EXPECT_EQ(chart.has_guide[n], drawn) << n;
  }
}

// Over the whole history the counts add up, the highest bar fills the chart (or falls
// a pixel short where the product rounds down), and every drawn tick stands below 335
// pixels, rising, labelled by the step.
TEST(FrequencyChartShipped, EveryDrawFitsTheChart) {
  const std::vector<Draw> draws = ShippedDraws();
  for (int end = 0; end < static_cast<int>(draws.size()); ++end) {
    const FrequencyChart chart = FrequencyChartOf(end, draws);
    ASSERT_EQ(CountSum(chart.counts), 6 * (end + 1)) << end;
    ASSERT_GT(chart.max, chart.min) << end;
    int highest = 0;
    for (int n = 1; n <= 40; ++n) {
      highest = std::max(highest, chart.bar_heights[n]);
      ASSERT_EQ(chart.bar_heights[n], static_cast<int>((chart.counts[n] - chart.min) * chart.scale)) << end << " " << n;
    }
    EXPECT_GE(highest, 330) << end;
    EXPECT_LE(highest, 331) << end;
    EXPECT_EQ(chart.label_every, static_cast<int>(16.0 / chart.scale) + 1) << end;
    int previous = 0;
    for (const CountTick& tick : chart.ticks) {
      ASSERT_GE(tick.height, previous) << end;
      ASSERT_LT(tick.height, 335) << end;
      ASSERT_EQ(tick.labelled, tick.value % chart.label_every == 0) << end;
      previous = tick.height;
    }
  }
}

// The tick of a count comes from a running sum of the scale, its bar from one product:
// the sum may come out a pixel lower.
TEST(FrequencyChartShipped, TickHeightsAreTheRunningSumOfTheScale) {
  const FrequencyChart chart = FrequencyChartOf(954, ShippedDraws());
  double sum = 0.0;
  for (const CountTick& tick : chart.ticks) {
    sum += chart.scale;
    EXPECT_EQ(tick.height, static_cast<int>(sum)) << tick.value;
    const int product = static_cast<int>((tick.value - chart.min) * chart.scale);
    EXPECT_LE(std::abs(tick.height - product), 1) << tick.value;
  }
}

TEST(FrequencyChart, ANumberStoredOutOfOrderCountsAsSorted) {
  std::vector<Draw> draws = ShippedDraws();
  const FrequencyChart as_stored = FrequencyChartOf(522, draws);
  ASSERT_EQ(draws[522], (Draw{1, 14, 4, 33, 34, 40}));
  draws[522] = Draw{1, 4, 14, 33, 34, 40};
  const FrequencyChart sorted = FrequencyChartOf(522, draws);
  EXPECT_EQ(as_stored.counts, sorted.counts);
  EXPECT_EQ(as_stored.bar_tops, sorted.bar_tops);
}

// Forty equal counts leave no span to divide by: scaled as a span of one count, every
// bar is a stub without a guide and the axis shows one tick above Min.
TEST(FrequencyChart, FortyEqualCountsAreScaledAsASpanOfOne) {
  const std::vector<Draw> draws = CyclicDraws(40);
  for (const int end : {19, 39}) {
    const FrequencyChart chart = FrequencyChartOf(end, draws);
    const int each = (end + 1) * 6 / 40;
    EXPECT_EQ(chart.min, each) << end;
    EXPECT_EQ(chart.max, each) << end;
    EXPECT_TRUE(std::isfinite(chart.scale)) << end;
    EXPECT_DOUBLE_EQ(chart.scale, 331.0) << end;
    EXPECT_EQ(chart.label_every, 1) << end;
    ASSERT_EQ(chart.ticks.size(), 1u) << end;
    EXPECT_EQ(chart.ticks[0].value, each + 1) << end;
    EXPECT_EQ(chart.ticks[0].height, 331) << end;
    EXPECT_TRUE(chart.ticks[0].labelled) << end;
    for (int n = 1; n <= 40; ++n) {
      EXPECT_EQ(chart.bar_heights[n], 0) << end << " " << n;
      EXPECT_EQ(chart.bar_tops[n], 356) << end << " " << n;
      EXPECT_FALSE(chart.has_guide[n]) << end << " " << n;
    }
  }
  // One draw later the counts differ again and the chart is scaled as usual.
  const FrequencyChart after = FrequencyChartOf(20, draws);
  EXPECT_EQ(after.max - after.min, 1);
  EXPECT_EQ(after.bar_tops[1], 24);
}

// `draws` repeats {1..6}: those six numbers reach `times`, the other 34 stay at 0.
std::vector<Draw> SameDrawRepeated(int times) { return std::vector<Draw>(times, Draw{1, 2, 3, 4, 5, 6}); }

TEST(FrequencyChart, ScaleEdges) {
  const struct {
    int span;  // Max - Min
    double scale;
    int label_step;
    int top_bar;  // the height of the highest bar
  } cases[] = {
      {1, 331.0, 1, 331},    {41, 331.0 / 41, 2, 330},  // the product falls just below 331
      {331, 1.0, 17, 331},   {3310, 0.1, 161, 331},
      {3400, 0.1, 161, 340},  // the scale is held at 0.1, so the bar overshoots
  };
  for (const auto& test : cases) {
    const FrequencyChart chart = FrequencyChartOf(test.span - 1, SameDrawRepeated(test.span));
    EXPECT_EQ(chart.max - chart.min, test.span);
    EXPECT_DOUBLE_EQ(chart.scale, test.scale) << test.span;
    EXPECT_EQ(chart.label_every, test.label_step) << test.span;
    EXPECT_EQ(chart.bar_heights[1], test.top_bar) << test.span;
    EXPECT_EQ(chart.bar_heights[40], 0) << test.span;
    for (const CountTick& tick : chart.ticks) ASSERT_LT(tick.height, 335) << test.span;
  }
}

TEST(FrequencyChart, DrawsPastTheEndOfTheHistoryCountNowhere) {
  const std::vector<Draw> draws = CyclicDraws(3);
  const FrequencyChart chart = FrequencyChartOf(100, draws);
  EXPECT_EQ(CountSum(chart.counts), 18);
  EXPECT_EQ(chart.end_draw, 100);
  EXPECT_EQ(chart.bar_tops[1], 24);
  EXPECT_EQ(chart.bar_tops[40], 356);
}

// What a chart shows, field by field.
void ExpectSameChart(const FrequencyChart& kept, const FrequencyChart& counted, const std::string& what) {
  EXPECT_EQ(kept.end_draw, counted.end_draw) << what;
  EXPECT_EQ(kept.counts, counted.counts) << what;
  EXPECT_EQ(kept.min, counted.min) << what;
  EXPECT_EQ(kept.max, counted.max) << what;
  EXPECT_EQ(kept.bar_tops, counted.bar_tops) << what;
  EXPECT_EQ(kept.has_guide, counted.has_guide) << what;
  EXPECT_EQ(kept.ticks.size(), counted.ticks.size()) << what;
}

// The kept chart is the counted one after every kind of change between two askings:
// none, another end draw, a draw changed before, at or after the end draw, draws added,
// and a history cut short below the end draw.
TEST(FrequencyChartKeeper, GivesTheCountedChartWhateverChangedBetweenAskings) {
  const struct {
    const char* what;
    int end_draw;
    void (*change)(std::vector<Draw>&);
  } steps[] = {
      {"first asking", 500, [](std::vector<Draw>&) {}},
      {"the same again", 500, [](std::vector<Draw>&) {}},
      {"an earlier end draw", 20, [](std::vector<Draw>&) {}},
      {"a later end draw", 954, [](std::vector<Draw>&) {}},
      {"a draw changed in the counted part", 954, [](std::vector<Draw>& d) { d[3] = Draw{1, 2, 3, 4, 5, 6}; }},
      {"the end draw itself changed", 954, [](std::vector<Draw>& d) { d[954] = Draw{7, 8, 9, 10, 11, 12}; }},
      {"a draw after the end draw changed", 100, [](std::vector<Draw>& d) { d[600] = Draw{1, 2, 3, 4, 5, 6}; }},
      {"draws added", 100,
       [](std::vector<Draw>& d) {
         d.resize(2000, Draw{1, 2, 3, 4, 5, 6});
       }},
      {"an end draw in the added part", 1999, [](std::vector<Draw>&) {}},
      {"history cut short below the end draw", 1999, [](std::vector<Draw>& d) { d.resize(300); }},
      {"history emptied", 1999, [](std::vector<Draw>& d) { d.clear(); }},
  };
  std::vector<Draw> draws = ShippedDraws();
  FrequencyChartKeeper keeper;
  for (const auto& step : steps) {
    step.change(draws);
    ExpectSameChart(keeper.ChartOf(step.end_draw, draws), FrequencyChartOf(step.end_draw, draws), step.what);
  }
}

}  // namespace
}  // namespace goldfinch
