// The shared count axis: the scales that a span of counts or scores gets (no span, rounding
// noise, spans wider than the chart, the least real scale), the label step, and the walk
// of the ticks with its two limits and its running sum.
#include "charts/count_axis.h"

#include <gtest/gtest.h>

#include <vector>

namespace goldfinch {
namespace {

struct ScaleCase {
  const char* what;
  double span;
  int whole;    // WholePixelScale(kCountSpanHeight, span)
  double real;  // PixelScale(kCountSpanHeight, span, 0.1)
};

TEST(CountAxis, ScaleOfASpan) {
  const ScaleCase cases[] = {
      {"no span is scaled as a span of one", 0.0, 331, 331.0},
      {"rounding noise between equal scores is no span", 1e-12, 331, 331.0},
      {"the whole scale truncates", 2.0, 165, 165.5},
      {"a span wider than the chart still gets one pixel", 400.0, 1, 331.0 / 400.0},
      {"the real scale keeps to its least", 10000.0, 1, 0.1},
      {"a small real span of scores", 0.5, 662, 662.0},
  };
  for (const ScaleCase& test : cases) {
    EXPECT_EQ(WholePixelScale(kCountSpanHeight, test.span), test.whole) << test.what;
    EXPECT_DOUBLE_EQ(PixelScale(kCountSpanHeight, test.span, 0.1), test.real) << test.what;
  }
}

TEST(CountAxis, LabelsStandAtLeastTheSpacingApart) {
  const struct {
    double scale;
    int every;
  } cases[] = {{16.0, 2}, {17.0, 1}, {331.0, 1}, {1.0, 17}, {0.5, 33}, {8.0, 3}};
  for (const auto& test : cases) {
    EXPECT_EQ(LabelEvery(kAxisLabelSpacing, test.scale), test.every) << test.scale;
    EXPECT_GE(test.every * test.scale, kAxisLabelSpacing) << test.scale;
  }
}

TEST(CountAxis, CountHeightTruncatesFromTheAxisStart) {
  EXPECT_EQ(CountHeight(20, 20, 16.0), 0);
  EXPECT_EQ(CountHeight(39, 19, 16.0), 320);
  EXPECT_EQ(CountHeight(7, 0, 0.9), 6);  // 6.3
}

TEST(CountAxis, TicksAreWalkedToOneLimitAndKeptBelowTheOther) {
  // Whole scale 100 from count 5: heights 100, 200, 300; 400 is not walked.
  const std::vector<CountTick> ticks = CountTicks(5, 100.0, 2, 350.0, 335);
  ASSERT_EQ(ticks.size(), 3u);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(ticks[k - 1].value, 5 + k);
    EXPECT_EQ(ticks[k - 1].height, 100 * k);
    EXPECT_EQ(ticks[k - 1].labelled, (5 + k) % 2 == 0);
  }
  // A span of one: the one tick at the top is kept; a scale past the draw limit is walked
  // but drawn nowhere.
  EXPECT_EQ(CountTicks(0, 331.0, 1, 350.0, 335).size(), 1u);
  EXPECT_TRUE(CountTicks(0, 340.0, 1, 350.0, 335).empty());
  EXPECT_TRUE(CountTicks(0, 350.0, 1, 350.0, 335).empty());
}

TEST(CountAxis, RealTicksComeFromARunningSum) {
  // Ten steps of 0.1 sum to just under 1, so the tenth tick is still at height 0 where the
  // product would give 1.
  const std::vector<CountTick> ticks = CountTicks(0, 0.1, 5, 2.0, 335);
  ASSERT_GE(ticks.size(), 11u);
  EXPECT_EQ(ticks[9].value, 10);
  EXPECT_EQ(ticks[9].height, 0);
  EXPECT_EQ(ticks[10].height, 1);
  EXPECT_TRUE(ticks[9].labelled);
}

}  // namespace
}  // namespace goldfinch
