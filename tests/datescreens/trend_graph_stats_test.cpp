// The Trend Graph's statistics: the span text, the end draw and the walk of the tested
// number, on the shipped history and on small fixtures.
#include "datescreens/trend_graph_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "calendar/draw_calendar.h"
#include "fixtures.h"

namespace goldfinch {
namespace {

// The date is dereferenced unchecked, so the index must be one that has a draw date.
std::string WideDateOf(int draw_index) { return DateTextWide(*DrawDateOf(draw_index)); }

// The walk again, one draw at a time, from the draws themselves.
void ExpectWalkOf(const TrendGraph& graph, const std::vector<Draw>& draws, int tested_number) {
  // The sum stays a double and is cut to an int only for the comparison. Four hits in a row from
  // 222 give 199.32, shown as 199; cutting after each step would give 198.
  double y = 220.0;
  for (std::size_t k = 0; k < graph.points.size(); ++k) {
    // Nothing checks this index, so the graph must not hold more points than there are draws from
    // its start draw on.
    const Draw& draw = draws[static_cast<std::size_t>(graph.start_draw) + k];
    y += std::find(draw.begin(), draw.end(), tested_number) != draw.end() ? -5.67 : 1.0;
    // A failed ASSERT leaves only this helper, at the first wrong point; the calling test goes on.
    ASSERT_EQ(graph.points[k].x, 8 + static_cast<int>(k));
    ASSERT_EQ(graph.points[k].y, static_cast<int>(y)) << "point " << k;
  }
}

TEST(TrendGraphShipped, FromTheFirstDrawNumberOneOverSixHundredDraws) {
  const std::vector<Draw> draws = ShippedDraws();
  const TrendGraph graph = TrendGraphOf(0, 955, 1, draws);
  // The span keeps the full distance to the limit, while the text, the end draw and the points
  // stop at 600 draws.
  EXPECT_EQ(graph.span, 955);
  EXPECT_EQ(graph.span_text, "600  Draws");
  EXPECT_EQ(graph.end_draw, 599);
  EXPECT_EQ(graph.from_text, "Saturday September 14, 1985");
  EXPECT_EQ(graph.to_text, WideDateOf(599));
  ASSERT_EQ(graph.points.size(), 600u);
  EXPECT_EQ(graph.points[0].x, 8);
  EXPECT_EQ(graph.points[0].y, 221);
  EXPECT_EQ(graph.points[1].x, 9);
  EXPECT_EQ(graph.points[1].y, 222);
  EXPECT_EQ(graph.points[2].x, 10);
  EXPECT_EQ(graph.points[2].y, 216);  // number 1 is drawn in the third draw
  EXPECT_EQ(graph.points.back().x, 607);
  // 93 hits and 507 misses give 220 + 507 - 93 * 5.67 = 199.69, cut to 199.
  EXPECT_EQ(graph.points.back().y, 199);
  ExpectWalkOf(graph, draws, 1);
}

TEST(TrendGraphShipped, NumberThirtyNineFallsBelowTheBox) {
  const TrendGraph graph = TrendGraphOf(0, 955, 39, ShippedDraws());
  ASSERT_EQ(graph.points.size(), 600u);
  int lowest = 0;
  // Misses add to y, so the lowest point is the one with the largest y.
  for (const TrendPoint& point : graph.points) lowest = std::max(lowest, point.y);
  EXPECT_EQ(lowest, 452);
}

TEST(TrendGraphShipped, StartDrawsNearTheEnd) {
  const std::vector<Draw> draws = ShippedDraws();
  const struct {
    int start;
    int number;
    const char* span_text;
    int points;
    // A negative value means the last height is not pinned here; the walk below still checks it.
    int last_y;
  } cases[] = {
      {900, 11, "55  Draws", 55, 194},
      {954, 1, "1 Draw", 1, 221},  // 1 is not in draw 954
      {954, 6, "1 Draw", 1, 214},  // 6 is
      {355, 1, "600  Draws", 600, -1},
  };
  for (const auto& test : cases) {
    const TrendGraph graph = TrendGraphOf(test.start, 955, test.number, draws);
    EXPECT_EQ(graph.span, 955 - test.start) << test.start;
    EXPECT_EQ(graph.span_text, test.span_text) << test.start;
    // Each start is 355 or later, so at most 600 draws remain and the cap cuts none off.
    EXPECT_EQ(graph.end_draw, 954) << test.start;
    EXPECT_EQ(graph.to_text, "Wednesday  February 26, 1997") << test.start;
    ASSERT_EQ(static_cast<int>(graph.points.size()), test.points) << test.start;
    // The first point is at x 8, so 55 points end at 62.
    EXPECT_EQ(graph.points.back().x, 7 + test.points) << test.start;
    if (test.last_y >= 0) {
      EXPECT_EQ(graph.points.back().y, test.last_y) << test.start;
    }
    ExpectWalkOf(graph, draws, test.number);
  }
}

// With 700 draws the cap stops mattering at start 100, where exactly 600 remain. The singular text
// has one space, the others two.
TEST(TrendGraph, SpanTexts) {
  const std::vector<Draw> draws = CyclicDraws(700);
  const struct {
    int start;
    const char* text;
    int end_draw;
  } cases[] = {
      {0, "600  Draws", 599},   {98, "600  Draws", 697},  {99, "600  Draws", 698},
      {100, "600  Draws", 699}, {101, "599  Draws", 699}, {690, "10  Draws", 699},
      {697, "3  Draws", 699},   {698, "2  Draws", 699},   {699, "1 Draw", 699},
  };
  for (const auto& test : cases) {
    const TrendGraph graph = TrendGraphOf(test.start, 700, 1, draws);
    EXPECT_EQ(graph.span_text, test.text) << test.start;
    EXPECT_EQ(graph.end_draw, test.end_draw) << test.start;
    EXPECT_EQ(static_cast<int>(graph.points.size()), test.end_draw - test.start + 1) << test.start;
  }
}

TEST(TrendGraph, ANumberStoredOutOfOrderIsFoundAsInASortedDraw) {
  std::vector<Draw> draws = ShippedDraws();
  ASSERT_EQ(draws[522], (Draw{1, 14, 4, 33, 34, 40}));
  for (const int number : {4, 14, 40, 2}) {
    // A limit of 523 leaves draw 522 alone: a hit gives 214.33, cut to 214, and a miss 221. The 4
    // stored after the 14 would be missed by a search that stops at the first larger number.
    const TrendGraph as_stored = TrendGraphOf(522, 523, number, draws);
    ASSERT_EQ(as_stored.points.size(), 1u);
    EXPECT_EQ(as_stored.points[0].y, number == 2 ? 221 : 214) << number;
  }
}

// The walk reads no draw past the limit or past the end of the history it is given.
TEST(TrendGraph, DrawsPastTheLimitOrTheHistoryAreNotPlotted) {
  const std::vector<Draw> draws = CyclicDraws(30);
  EXPECT_EQ(TrendGraphOf(10, 20, 1, draws).points.size(), 10u);
  const TrendGraph past_end = TrendGraphOf(10, 50, 1, draws);
  // The text counts to the limit, 50 - 10, but the points end with the history, 30 - 10, so the
  // two may differ.
  EXPECT_EQ(past_end.span_text, "40  Draws");
  EXPECT_EQ(past_end.points.size(), 20u);
}

}  // namespace
}  // namespace goldfinch
