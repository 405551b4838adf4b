// The walk through the history: each way's picks on hand-made histories (ties, an
// absence still open, a number never drawn), the 'OVERDUE' pick against the chart's own
// scores, the edges of 208 and 209 draws, the figures of a result by hand, and the walk
// on fair histories and on one where the hot numbers really are drawn more often.
#include "report/report_backtest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "analyses/overdue_stats.h"
#include "charts/periods.h"
#include "fixtures.h"
#include "report/report_walk.h"

namespace goldfinch {
namespace {

using Six = std::array<int, 6>;

// Draw i holds the block of six numbers 6 (i mod 6) + 1 .. 6 (i mod 6) + 6 of 1..36; draw
// 0 holds 37, 38 and 39 in place of 1, 2, 3, and 40 is never drawn.
std::vector<Draw> BlockHistory(int count) {
  std::vector<Draw> draws;
  for (int i = 0; i < count; ++i) {
    Draw draw{};
    for (int k = 0; k < 6; ++k) draw[k] = static_cast<std::uint8_t>(6 * (i % 6) + k + 1);
    draws.push_back(draw);
  }
  draws[0][0] = 37;
  draws[0][1] = 38;
  draws[0][2] = 39;
  return draws;
}

Six Pick(PickingWay way, const std::vector<Draw>& draws, int t) {
  FairDraws random(1, kRandomPickStream);
  return PickFor(way, draws, t, random);
}

TEST(PickFor, EachWayOnAHistoryOfBlocks) {
  // At t = 300 the 208 draws before are 92..299: blocks 2 to 5 (13..36) 35 times each,
  // blocks 0 and 1 (1..12) 34 times; 37..40 not at all. The absences: 40 never drawn
  // (300 draws), 37..39 since draw 0 (299), 1..6 since draw 294 (5).
  const std::vector<Draw> draws = BlockHistory(301);
  const struct {
    PickingWay way;
    Six picked;
  } cases[] = {
      {PickingWay::Hot, {13, 14, 15, 16, 17, 18}},     // ties among 24 numbers: the lowest
      {PickingWay::Cold, {1, 2, 37, 38, 39, 40}},      // the four never in the 208, then ties
      {PickingWay::Absent, {1, 2, 37, 38, 39, 40}},    // the open absences, whole history
      {PickingWay::Repeat, {31, 32, 33, 34, 35, 36}},  // draw 299: block 5
  };
  for (const auto& c : cases) EXPECT_EQ(Pick(c.way, draws, 300), c.picked) << PickingWayName(c.way);
  // Never drawn in the 208 draws: the highest 'OVERDUE' scores.
  const Six overdue = Pick(PickingWay::Overdue, draws, 300);
  for (int n : {37, 38, 39, 40}) EXPECT_NE(std::find(overdue.begin(), overdue.end(), n), overdue.end()) << n;
}

TEST(PickFor, AbsentCountsANumberNeverDrawnAsAwayForEveryDraw) {
  // At t = 6 of the block history, 1..3 and 40 were never drawn: away 6 draws, longer
  // than 4..6 and 37..39, away 5 since draw 0, of which the lower two are picked.
  const std::vector<Draw> draws = BlockHistory(7);
  EXPECT_EQ(Pick(PickingWay::Absent, draws, 6), (Six{1, 2, 3, 4, 5, 40}));
}

TEST(PickFor, OverdueTakesTheHighestScoresOfTheChart) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    const std::vector<Draw> draws = RandomHistory(260, seed);
    const int t = 250;
    RecentDrawRows rows{};
    std::copy(draws.begin() + t - 208, draws.begin() + t, rows.begin());
    const ByNumber<double> scores = RawOverdueScores(rows);
    const Six picked = Pick(PickingWay::Overdue, draws, t);
    double lowest_picked = 1e9;
    for (int n : picked) lowest_picked = std::min(lowest_picked, scores[n]);
    for (int n = 1; n <= 40; ++n) {
      if (std::find(picked.begin(), picked.end(), n) != picked.end()) continue;
      EXPECT_LE(scores[n], lowest_picked + 1e-12) << "seed " << seed << ", number " << n;
      // A number left out at the same score is a higher number than one picked.
      if (std::abs(scores[n] - lowest_picked) < 1e-9) {
        for (int p : picked) {
          if (std::abs(scores[p] - lowest_picked) < 1e-9) {
            EXPECT_LT(p, n);
          }
        }
      }
    }
  }
}

TEST(PickFor, OverdueScoresThatAreEqualTieByTheLowerNumber) {
  // Over the 208 draws before t: 1..4 are never drawn; 5 and 26..30 are drawn four times
  // in the second window, 9, 12 and 31..34 once in the second and once in the third, so
  // all of them have 312 x score = 702 - 48. In doubles the second kind comes out a
  // little higher, which would pick 9 and 12 over 5. Every other number is drawn in the
  // latest twelve draws and scores far lower.
  std::vector<Draw> draws(208, Draw{20, 21, 22, 23, 24, 25});
  for (int i = 104; i < 108; ++i) draws[i] = Draw{5, 26, 27, 28, 29, 30};
  draws[110] = Draw{9, 12, 31, 32, 33, 34};
  draws[160] = Draw{9, 12, 31, 32, 33, 34};
  draws[200] = Draw{6, 7, 8, 10, 11, 13};
  draws[201] = Draw{14, 15, 16, 17, 18, 19};
  draws[202] = Draw{35, 36, 37, 38, 39, 40};
  draws.push_back(Draw{1, 2, 3, 4, 5, 9});
  RecentDrawRows rows{};
  std::copy(draws.begin(), draws.begin() + 208, rows.begin());
  const ByNumber<double> scores = RawOverdueScores(rows);
  ASSERT_LT(scores[5], scores[9]);  // the rounding the whole-number ranking steps around
  EXPECT_EQ(Pick(PickingWay::Overdue, draws, 208), (Six{1, 2, 3, 4, 5, 9}));
}

TEST(RunBacktest, NeedsTwoYearsBeforeTheFirstDrawItTests) {
  EXPECT_EQ(RunBacktest(RandomHistory(208, 1), 1).tested_draws, 0);
  EXPECT_TRUE(RunBacktest(RandomHistory(208, 1), 1).strategies.empty());
  EXPECT_TRUE(RunBacktest({}, 1).strategies.empty());

  std::vector<Draw> draws = RandomHistory(209, 1);
  draws[208] = draws[207];  // the repeat way hits all six
  const BacktestReport walk = RunBacktest(draws, 1);
  EXPECT_EQ(walk.tested_draws, 1);
  ASSERT_EQ(walk.strategies.size(), 6u);
  const char* names[] = {"hot", "cold", "overdue", "absent", "repeat", "random"};
  for (std::size_t s = 0; s < 6; ++s) {
    EXPECT_EQ(walk.strategies[s].name, names[s]);
    EXPECT_EQ(std::accumulate(walk.strategies[s].hits.begin(), walk.strategies[s].hits.end(), 0), 1);
  }
  EXPECT_EQ(walk.strategies[4].hits[6], 1);
  EXPECT_EQ(walk.strategies[4].three_or_more, 1);
  EXPECT_DOUBLE_EQ(walk.strategies[4].mean_hits, 6);
}

TEST(RunBacktest, FiguresOfAResultByHand) {
  const std::vector<Draw> draws = RandomHistory(900, 8);
  const BacktestReport walk = RunBacktest(draws, 3);
  const double variance = 6 * 0.15 * 0.85 * 34.0 / 39;
  double three_or_more_chance = 0;
  for (int k = 3; k <= 6; ++k) {
    double ways = 1;
    for (int i = 0; i < k; ++i) ways = ways * (6 - i) / (i + 1);
    double rest = 1;
    for (int i = 0; i < 6 - k; ++i) rest = rest * (34 - i) / (i + 1);
    three_or_more_chance += ways * rest / 3838380;
  }
  for (const StrategyResult& result : walk.strategies) {
    SCOPED_TRACE(result.name);
    int total = 0;
    int three = 0;
    for (int k = 0; k <= 6; ++k) {
      total += k * result.hits[k];
      three += k >= 3 ? result.hits[k] : 0;
    }
    EXPECT_DOUBLE_EQ(result.mean_hits, total / 692.0);
    EXPECT_EQ(result.three_or_more, three);
    EXPECT_NEAR(result.expected_three_or_more, 692 * three_or_more_chance, 1e-9);
    const double z = (total - 0.9 * 692) / std::sqrt(692 * variance);
    EXPECT_NEAR(result.z, z, 1e-12);
    EXPECT_NEAR(result.p_value, std::erfc(std::abs(z) / std::sqrt(2.0)), 1e-12);
  }
  // The random way depends on the seed alone.
  EXPECT_EQ(RunBacktest(draws, 3).strategies[5].hits, walk.strategies[5].hits);
}

TEST(RunBacktest, FairHistoriesFallBelowFivePercentAboutOneTimeInTwenty) {
  constexpr int kHistories = 200;
  std::array<int, 6> below{};
  for (int h = 0; h < kHistories; ++h) {
    const BacktestReport walk = RunBacktest(RandomHistory(400, 500 + h), h);
    for (std::size_t s = 0; s < 6; ++s) below[s] += walk.strategies[s].p_value < 0.05;
  }
  // Three standard deviations of a share of 200 around 0.05 are 0.046.
  for (std::size_t s = 0; s < 6; ++s) {
    EXPECT_NEAR(static_cast<double>(below[s]) / kHistories, 0.05, 0.046) << PickingWayName(kPickingWays[s]);
  }
}

TEST(RunBacktest, HotNumbersThatAreReallyDrawnMoreOftenAreFound) {
  std::mt19937 random(12);
  std::vector<Draw> draws = RandomHistory(208, 12);
  std::vector<int> numbers(40);
  std::iota(numbers.begin(), numbers.end(), 1);
  // From then on, one draw in two holds the hottest number of the two years before it.
  for (int t = 208; t < 900; ++t) {
    std::shuffle(numbers.begin(), numbers.end(), random);
    Draw draw{};
    std::copy_n(numbers.begin(), 6, draw.begin());
    std::array<int, 41> counts{};
    for (int i = t - 208; i < t; ++i) {
      for (int n : draws[i]) ++counts[n];
    }
    const int hottest = static_cast<int>(std::max_element(counts.begin() + 1, counts.end()) - counts.begin());
    if (t % 2 == 0 && std::find(draw.begin(), draw.end(), hottest) == draw.end())
      draw[0] = static_cast<std::uint8_t>(hottest);
    draws.push_back(draw);
  }
  const BacktestReport walk = RunBacktest(draws, 1);
  EXPECT_LT(walk.strategies[0].p_value, 0.001);
  EXPECT_GT(walk.strategies[0].mean_hits, 0.9);
}

// The walk keeps its counts as it moves; at every draw its picks must be those that
// PickFor works out afresh from the draws before it.
TEST(Walk, PicksAsPickForDoesAtEveryDraw) {
  std::vector<Draw> gapped = RandomHistory(300, 41);
  for (std::size_t i = 0; i < gapped.size(); i += 7) gapped[i][i % 6] = 0;  // empty places count nowhere
  const struct {
    const char* what;
    std::vector<Draw> draws;
  } cases[] = {{"fair", RandomHistory(420, 40)},
               {"with empty places", gapped},
               {"cyclic", CyclicDraws(260)},
               {"one more than the first tested", RandomHistory(209, 42)}};
  for (const auto& c : cases) {
    FairDraws unused(1, 1);
    for (Walk walk(c.draws);; walk.Advance()) {
      const int t = walk.Current();
      for (PickingWay way :
           {PickingWay::Hot, PickingWay::Cold, PickingWay::Overdue, PickingWay::Absent, PickingWay::Repeat}) {
        ASSERT_EQ(walk.Pick(way, unused), PickFor(way, c.draws, t, unused))
            << c.what << " " << PickingWayName(way) << " " << t;
      }
      if (t + 1 == static_cast<int>(c.draws.size())) break;
    }
  }
}

}  // namespace
}  // namespace goldfinch
