// The two statistics of the battery that look for one number drawn too often and for
// pairs drawn together: the pairs statistic and the extreme number against plain
// computations and hand-made histories, and both tests on histories made unfair on
// purpose, one number favoured without any pull between two, and two numbers drawn
// together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "fixtures.h"
#include "report/report_battery.h"

namespace goldfinch {
namespace {

// Oldest first: 1, 2 and 3 twice, the rest at most once.
const std::vector<Draw> kThreeDraws{
    {1, 2, 3, 4, 5, 6},
    {11, 1, 9, 2, 7, 3},
    {21, 23, 25, 27, 29, 31},
};

// The pairs statistic as plainly as it can be written: each pair against 15 D c_i c_j
// over the sum of c_k c_l for k < l.
double PlainPairsStatistic(const std::vector<Draw>& draws) {
  std::vector<std::vector<double>> together(41, std::vector<double>(41, 0));
  std::vector<double> counts(41, 0);
  for (const Draw& draw : draws) {
    for (int a : draw) {
      ++counts[a];
      for (int b : draw) together[a][b] += a < b;
    }
  }
  double products = 0;
  for (int k = 1; k <= 40; ++k) {
    for (int l = k + 1; l <= 40; ++l) products += counts[k] * counts[l];
  }
  double statistic = 0;
  for (int i = 1; i <= 40; ++i) {
    for (int j = i + 1; j <= 40; ++j) {
      const double expected = 15.0 * static_cast<double>(draws.size()) * counts[i] * counts[j] / products;
      if (expected > 0) statistic += (together[i][j] - expected) * (together[i][j] - expected) / expected;
    }
  }
  return statistic;
}

// A history in which `favoured` is in each draw with chance (6/40)(1 + bias), the rest
// of each draw fair over the other 39 numbers.
std::vector<Draw> FavouredHistory(int draws, int favoured, double bias, unsigned seed) {
  std::mt19937 random(seed);
  std::bernoulli_distribution holds(6.0 / 40 * (1 + bias));
  std::vector<Draw> history;
  for (int i = 0; i < draws; ++i) {
    std::vector<int> others;
    for (int n = 1; n <= 40; ++n) {
      if (n != favoured) others.push_back(n);
    }
    std::shuffle(others.begin(), others.end(), random);
    Draw draw{};
    const bool with = holds(random);
    for (int k = 0; k < 6; ++k) draw[k] = static_cast<std::uint8_t>(with && k == 0 ? favoured : others[k]);
    history.push_back(draw);
  }
  return history;
}

TEST(PairsStatistic, MeasuresPairsAgainstWhatTheNumbersOwnCountsPredict) {
  const struct {
    const char* what;
    std::vector<Draw> draws;
    double statistic;  // negative: the plain computation's
  } cases[] = {
      {"no draws", {}, 0},
      // Six numbers once each: every one of their 15 pairs is what the counts predict.
      {"one draw", {{1, 2, 3, 4, 5, 6}}, 0},
      {"one draw over and over", std::vector<Draw>(50, Draw{3, 9, 14, 22, 31, 40}), 0},
      {"fair draws", RandomHistory(400, 11), -1},
      {"one number favoured", FavouredHistory(500, 7, 1.0, 4), -1},
  };
  for (const auto& c : cases) {
    const double expected = c.statistic < 0 ? PlainPairsStatistic(c.draws) : c.statistic;
    EXPECT_NEAR(PairsStatistic(c.draws), expected, 1e-9 * std::max(1.0, expected)) << c.what;
  }
}

TEST(ExtremeNumberOf, IsTheNumberFurthestFromItsAverageTheLowerOfEqualOnes) {
  // Ten draws: 1 never, 30 three times, 2..20 twice, the rest once; 6 D / 40 = 1.5, so
  // 1 and 30 are equally far from it and 1 stands.
  std::vector<int> sequence{30, 30, 30};
  for (int round = 0; round < 2; ++round) {
    for (int n = 2; n <= 20; ++n) sequence.push_back(n);
  }
  for (int n = 21; n <= 40; ++n) {
    if (n != 30) sequence.push_back(n);
  }
  std::vector<Draw> ten(10);
  for (std::size_t i = 0; i < sequence.size(); ++i) ten[i % 10][i / 10] = static_cast<std::uint8_t>(sequence[i]);
  const struct {
    const char* what;
    std::vector<Draw> draws;
    ExtremeNumber extreme;
  } cases[] = {
      {"above", kThreeDraws, {1, 2, 0.45}},  // 1, 2 and 3 twice
      {"below and above equally far", ten, {1, 0, 1.5}},
      {"no draws", {}, {1, 0, 0}},
      {"one draw over and over", std::vector<Draw>(20, Draw{9, 3, 14, 22, 31, 40}), {3, 20, 3}},
  };
  for (const auto& c : cases) {
    const ExtremeNumber extreme = ExtremeNumberOf(c.draws);
    EXPECT_EQ(extreme.number, c.extreme.number) << c.what;
    EXPECT_EQ(extreme.count, c.extreme.count) << c.what;
    EXPECT_DOUBLE_EQ(extreme.expected, c.extreme.expected) << c.what;
  }
}

// One number favoured and no pull between any two: the extreme test finds the number,
// the pairs test, which allows for the numbers' own counts, stays quiet in most seeds.
TEST(Battery, OneFavouredNumberWithoutPairEffectLeavesThePairsTestQuiet) {
  const struct {
    int favoured;
    double bias;
    unsigned seed;
  } cases[] = {{7, 0.3, 1}, {7, 0.3, 2}, {7, 0.3, 3}, {22, 0.3, 4}, {22, 0.3, 5}, {40, 0.3, 6}};
  int quiet = 0;
  for (const auto& c : cases) {
    const std::vector<Draw> draws = FavouredHistory(9604, c.favoured, c.bias, c.seed);
    const auto tests = SimulatedTests(draws, {200, c.seed, 0, {}});
    quiet += tests[0].p_value > 0.05;
    EXPECT_EQ(tests[2].extreme->number, c.favoured) << c.seed;
    EXPECT_DOUBLE_EQ(tests[2].p_value, 1.0 / 201) << c.seed;
  }
  EXPECT_GE(quiet, 5);
}

// Two numbers drawn together too often: the pairs test finds them at 9,604 draws, though
// it allows for how often each of them is drawn.
TEST(Battery, TwoNumbersDrawnTogetherAreFoundByThePairsTest) {
  const struct {
    int first;
    int second;
    double together;  // chance that a draw holding `first` is given `second` too
  } cases[] = {{3, 17, 0.2}, {12, 13, 0.5}};
  for (const auto& c : cases) {
    std::vector<Draw> draws = RandomHistory(9604, 21);
    std::mt19937 random(5);
    std::bernoulli_distribution joined(c.together);
    for (Draw& draw : draws) {
      const bool has_first = std::find(draw.begin(), draw.end(), c.first) != draw.end();
      const bool has_second = std::find(draw.begin(), draw.end(), c.second) != draw.end();
      if (!has_first || has_second || !joined(random)) continue;
      *std::find_if(draw.begin(), draw.end(), [&](int n) { return n != c.first; }) =
          static_cast<std::uint8_t>(c.second);
    }
    const auto tests = SimulatedTests(draws, {1000, 3, 0, {}});
    EXPECT_LT(tests[0].p_value, 0.001) << c.first << " and " << c.second;
  }
}

}  // namespace
}  // namespace goldfinch
