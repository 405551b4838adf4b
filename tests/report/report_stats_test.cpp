// The report's statistics on small hand-made histories where every figure can be worked
// out by hand, the count test against known points of its distribution, and the test
// itself on fair and on loaded random histories.
#include "report/report_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "analyses/frequency_stats.h"
#include "fixtures.h"

namespace goldfinch {
namespace {

// Oldest first. Numbers 1 and 2 stand together three times, 3 with each of them twice.
const std::vector<Draw> kFourDraws{
    {1, 2, 3, 4, 5, 6},
    {1, 2, 7, 8, 9, 10},
    {11, 12, 13, 14, 15, 16},
    {3, 17, 2, 1, 18, 19},  // stored out of order: counts the same
};

std::vector<int> NumbersFrom(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

TEST(ReportPeriod, CountsEveryNumber) {
  const PeriodReport report = ReportPeriod("All Draws", kFourDraws);
  EXPECT_EQ(report.draws, 4);
  EXPECT_EQ(report.counts[1], 3);
  EXPECT_EQ(report.counts[2], 3);
  EXPECT_EQ(report.counts[3], 2);
  EXPECT_EQ(report.counts[19], 1);
  EXPECT_EQ(report.counts[40], 0);
  EXPECT_DOUBLE_EQ(report.expected, 0.6);
}

// Hot and cold lists hold five numbers and every number tied with the fifth, ties in
// order of the numbers.
TEST(ReportPeriod, RanksKeepEveryNumberTiedWithTheFifth) {
  const struct {
    const char* what;
    std::vector<Draw> draws;
    std::vector<int> hot;
    std::vector<int> cold;
  } cases[] = {
      // 1, 2: 3 times, 3: twice, 4..19 once, 20..40 never.
      {"ties after the third", kFourDraws, NumbersFrom(1, 19), NumbersFrom(20, 40)},
      {"no draws: all forty tied", {}, NumbersFrom(1, 40), NumbersFrom(1, 40)},
      // 1..5 five times, 6..10 once each, the rest never.
      {"no tie with the fifth of the hot",
       {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 5, 8}, {1, 2, 3, 4, 5, 9}, {1, 2, 3, 4, 5, 10}},
       {1, 2, 3, 4, 5},
       NumbersFrom(11, 40)},
      // 1 three times, 2..35 twice, 36 once, 37..40 never.
      {"no tie with the fifth of the cold",
       {{1, 2, 3, 4, 5, 6},
        {7, 8, 9, 10, 11, 12},
        {13, 14, 15, 16, 17, 18},
        {19, 20, 21, 22, 23, 24},
        {25, 26, 27, 28, 29, 30},
        {31, 32, 33, 34, 35, 36},
        {1, 2, 3, 4, 5, 6},
        {7, 8, 9, 10, 11, 12},
        {13, 14, 15, 16, 17, 18},
        {19, 20, 21, 22, 23, 24},
        {25, 26, 27, 28, 29, 30},
        {31, 32, 33, 34, 35, 1}},
       NumbersFrom(1, 35),
       {37, 38, 39, 40, 36}},
  };
  for (const auto& c : cases) {
    const PeriodReport report = ReportPeriod("All Draws", c.draws);
    EXPECT_EQ(report.hot, c.hot) << c.what;
    EXPECT_EQ(report.cold, c.cold) << c.what;
  }
}

TEST(MostFrequentPairs, OrdersByCountThenByTheNumbers) {
  const std::vector<PairCount> pairs = MostFrequentPairs(kFourDraws, 10);
  ASSERT_EQ(pairs.size(), 10u);
  const std::vector<std::array<int, 3>> expected{{1, 2, 3}, {1, 3, 2}, {2, 3, 2}, {1, 4, 1}, {1, 5, 1},
                                                 {1, 6, 1}, {1, 7, 1}, {1, 8, 1}, {1, 9, 1}, {1, 10, 1}};
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    EXPECT_EQ((std::array<int, 3>{pairs[i].low, pairs[i].high, pairs[i].count}), expected[i]) << i;
  }
  EXPECT_TRUE(MostFrequentPairs({}, 10).front().count == 0);
}

TEST(NumberGaps, CountTheRunsBeforeTheFirstDrawingBetweenAndAfterTheLast) {
  const std::vector<NumberGap> gaps = NumberGaps(kFourDraws);
  ASSERT_EQ(gaps.size(), 40u);
  struct Case {
    int number;
    int current;
    int longest;
  };
  const Case cases[] = {
      {1, 0, 1},   // drawn at 0, 1 and 3: one draw without it between 1 and 3
      {4, 3, 3},   // drawn first and never since
      {11, 1, 2},  // two draws before its only drawing, one after
      {17, 0, 3},  // first drawn in the latest draw
      {40, 4, 4},  // never drawn: every draw
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gaps[c.number - 1].number, c.number);
    EXPECT_EQ(gaps[c.number - 1].current, c.current) << c.number;
    EXPECT_EQ(gaps[c.number - 1].longest, c.longest) << c.number;
  }
}

TEST(CountTest, StatisticByHandAndKnownPointsOfTheDistribution) {
  ByNumber<int> counts{};
  std::fill(counts.begin() + 1, counts.end(), 3);
  EXPECT_EQ(CountChiSquare(counts, 20), 0.0);  // every count at its average of 3
  counts[1] = 5;
  counts[2] = 1;
  EXPECT_NEAR(CountChiSquare(counts, 20), (4.0 / 3 + 4.0 / 3) * 39 / 34, 1e-12);
  EXPECT_EQ(CountChiSquare(counts, 0), 0.0);

  EXPECT_NEAR(CountTestPValue(54.572), 0.05, 5e-5);  // the 0.95 quantile of 39 degrees
  EXPECT_NEAR(CountTestPValue(38.335), 0.5, 5e-4);   // about the median
  EXPECT_NEAR(CountTestPValue(62.428), 0.01, 5e-5);  // the 0.99 quantile
  EXPECT_EQ(CountTestPValue(0), 1.0);
}

// A draw of six different numbers in which `favoured` stands with the given chance.
Draw RandomDraw(std::mt19937& random, int favoured, double favoured_chance) {
  std::vector<int> others;
  for (int n = 1; n <= 40; ++n) {
    if (n != favoured) others.push_back(n);
  }
  std::shuffle(others.begin(), others.end(), random);
  Draw draw{};
  std::size_t place = 0;
  if (favoured != 0 && std::bernoulli_distribution(favoured_chance)(random)) {
    draw[place++] = static_cast<std::uint8_t>(favoured);
  }
  for (std::size_t k = 0; place < draw.size(); ++k) draw[place++] = static_cast<std::uint8_t>(others[k]);
  return draw;
}

TEST(CountTest, FairHistoriesFallBelowFivePercentAboutOneTimeInTwenty) {
  std::mt19937 random(20261222);
  constexpr int kHistories = 400;
  int below = 0;
  double statistic_sum = 0;
  for (int h = 0; h < kHistories; ++h) {
    std::vector<Draw> draws;
    for (int i = 0; i < 500; ++i) draws.push_back(RandomDraw(random, 0, 0));
    const PeriodReport report = ReportPeriod("All Draws", draws);
    if (report.p_value < 0.05) ++below;
    statistic_sum += report.chi_square;
  }
  EXPECT_NEAR(static_cast<double>(below) / kHistories, 0.05, 0.03);
  // Without the correction for six different numbers the mean would be about 34.
  EXPECT_NEAR(statistic_sum / kHistories, 39.0, 1.5);
}

TEST(CountTest, ANumberDrawnTwiceAsOftenIsFound) {
  std::mt19937 random(7);
  // With chance 12/41 for number 1 and six places a draw, each other number stands with
  // chance 6/41: half as often.
  std::vector<Draw> draws;
  for (int i = 0; i < 3000; ++i) draws.push_back(RandomDraw(random, 1, 12.0 / 41));
  const PeriodReport report = ReportPeriod("All Draws", draws);
  EXPECT_LT(report.p_value, 0.001);
  EXPECT_EQ(report.hot[0], 1);
}

TEST(HolmAdjusted, StepsDownFromTheSmallestAndNeverFallsBack) {
  const struct {
    std::vector<double> p;
    std::vector<double> adjusted;
  } cases[] = {
      {{}, {}},
      {{0.2}, {0.2}},
      // Sorted 0.01, 0.03, 0.04, 0.5: times 4, 3, 2, 1, each at least the one before.
      {{0.01, 0.04, 0.03, 0.5}, {0.04, 0.09, 0.09, 0.5}},
      {{0.6, 0.7}, {1, 1}},
      {{0.02, 0.02, 0.02}, {0.06, 0.06, 0.06}},
  };
  for (const auto& c : cases) {
    const std::vector<double> adjusted = HolmAdjusted(c.p);
    ASSERT_EQ(adjusted.size(), c.adjusted.size());
    for (std::size_t i = 0; i < adjusted.size(); ++i) EXPECT_NEAR(adjusted[i], c.adjusted[i], 1e-15) << i;
  }
}

TEST(ComputeHistoryReport, EveryPValueIsAdjustedTogether) {
  const struct {
    std::vector<Draw> draws;
    std::size_t questions;
  } cases[] = {{CyclicDraws(300), 19}, {CyclicDraws(208), 14}};
  for (const auto& c : cases) {
    RecentDrawRows rows{};
    std::copy(c.draws.end() - 208, c.draws.end(), rows.begin());
    const HistoryReport report = ComputeHistoryReport(c.draws, rows, {100, 1, 0, {}});
    std::vector<double> raw;
    std::vector<double> adjusted;
    for (const PeriodReport& period : report.periods) {
      raw.push_back(period.p_value);
      adjusted.push_back(period.adjusted_p);
    }
    for (const BatteryTest& test : report.tests) {
      raw.push_back(test.p_value);
      adjusted.push_back(test.adjusted_p);
    }
    for (const StrategyResult& strategy : report.backtest.strategies) {
      // The random way is the yardstick: no question of its own.
      EXPECT_EQ(strategy.yardstick, strategy.name == "random") << strategy.name;
      EXPECT_EQ(strategy.adjusted_p.has_value(), !strategy.yardstick) << strategy.name;
      if (strategy.yardstick) continue;
      raw.push_back(strategy.p_value);
      adjusted.push_back(*strategy.adjusted_p);
    }
    EXPECT_EQ(raw.size(), c.questions);
    EXPECT_EQ(QuestionCount(report), static_cast<int>(c.questions));
    EXPECT_DOUBLE_EQ(report.smallest_p, 1.0 / 101);
    EXPECT_DOUBLE_EQ(report.detectable.level, 0.05 / static_cast<double>(c.questions));
    EXPECT_EQ(adjusted, HolmAdjusted(raw));
    EXPECT_EQ(report.simulations, 100);
    EXPECT_EQ(report.seed, 1u);
  }
}

TEST(ComputeHistoryReport, PeriodsOfTheShippedHistoryAgreeWithTheFrequencyAnalyzer) {
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  const HistoryReport report = ComputeHistoryReport(store.AllDraws(), store.RecentDraws());
  EXPECT_EQ(report.draws, 955);
  ASSERT_EQ(report.periods.size(), 6u);
  const int lengths[] = {208, 104, 52, 26, 12};
  for (int period = 1; period <= 5; ++period) {
    const PeriodReport& shown = report.periods[period - 1];
    EXPECT_EQ(shown.name, PeriodName(period));
    EXPECT_EQ(shown.draws, lengths[period - 1]);
    const ByNumber<int> counts = CountFrequencies(store.RecentDraws(), period);
    EXPECT_TRUE(std::equal(counts.begin() + 1, counts.end(), shown.counts.begin() + 1)) << period;
  }
  const PeriodReport& all = report.periods[5];
  EXPECT_EQ(all.name, "All Draws");
  EXPECT_EQ(all.draws, 955);
  EXPECT_EQ(std::accumulate(all.counts.begin(), all.counts.end(), 0), 955 * 6);
  EXPECT_DOUBLE_EQ(report.pair_expected, 955.0 * 30 / 1560);
  EXPECT_EQ(report.pairs.size(), 10u);
  EXPECT_EQ(report.gaps.size(), 40u);
}

}  // namespace
}  // namespace goldfinch
