// What the draws could have shown: the bias of one number that the All Draws count test
// finds four times in five, checked by simulating that very alternative with plain loops
// here; the extra hits a way of picking would need, against the formula worked by hand;
// and the level of Holm's strictest step.
#include "report/report_power.h"

#include <gtest/gtest.h>
#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace goldfinch {
namespace {

// The share of `histories` simulated histories of `draws` draws, one number in each draw
// with chance (6/40)(1 + bias) and the rest fair over the other 39, whose count test
// gives p below `level`.
double SimulatedPower(int draws, double bias, double level, int histories, unsigned seed) {
  std::mt19937_64 random(seed);
  std::bernoulli_distribution favoured(6.0 / 40 * (1 + bias));
  const boost::math::chi_squared chi_square(39);
  std::vector<int> others(39);
  std::iota(others.begin(), others.end(), 2);  // number 1 is the favoured one
  int found = 0;
  for (int h = 0; h < histories; ++h) {
    std::vector<double> counts(41, 0);
    for (int t = 0; t < draws; ++t) {
      const int rest = favoured(random) ? (++counts[1], 5) : 6;
      // The first `rest` places of a partial shuffle are a fair choice of the others.
      for (int k = 0; k < rest; ++k) {
        std::uniform_int_distribution<int> pick(k, 38);
        std::swap(others[k], others[pick(random)]);
        ++counts[others[k]];
      }
    }
    const double expected = draws * 6.0 / 40;
    double statistic = 0;
    for (int n = 1; n <= 40; ++n) statistic += (counts[n] - expected) * (counts[n] - expected) / expected;
    statistic *= 39.0 / 34.0;
    found += boost::math::cdf(boost::math::complement(chi_square, statistic)) < level;
  }
  return static_cast<double>(found) / histories;
}

TEST(DetectableNumberBias, IsFoundFourTimesInFiveWhenItsAlternativeIsSimulated) {
  const struct {
    int draws;
    int questions;
    int histories;
  } cases[] = {{208, 14, 2000}, {955, 19, 1000}, {3000, 19, 400}};
  for (const auto& c : cases) {
    const double level = 0.05 / c.questions;
    const std::optional<double> bias = DetectableNumberBias(c.draws, level);
    ASSERT_TRUE(bias) << c.draws;
    EXPECT_NEAR(CountTestPower(c.draws, *bias, level), 0.8, 1e-3) << c.draws;
    // Within 0.05 of 0.8 beyond the simulation's own spread (two standard deviations).
    const double spread = 2 * std::sqrt(0.16 / c.histories);
    EXPECT_NEAR(SimulatedPower(c.draws, *bias, level, c.histories, c.draws), 0.8, 0.05 + spread) << c.draws;
  }
}

TEST(DetectableNumberBias, IsNoneWhenNotEvenANumberInEveryDrawWouldBeFound) {
  const struct {
    int draws;
    bool found;
  } cases[] = {{0, false}, {1, false}, {3, false}, {60, true}};
  for (const auto& c : cases) EXPECT_EQ(DetectableNumberBias(c.draws, 0.05 / 14).has_value(), c.found) << c.draws;
}

TEST(CountTestPower, GrowsWithTheBiasAndTheDraws) {
  const double level = 0.05 / 19;
  EXPECT_NEAR(CountTestPower(955, 0, level), level, 0.5 * level);  // a fair draw: the level itself
  EXPECT_LT(CountTestPower(955, 0.2, level), CountTestPower(955, 0.4, level));
  EXPECT_LT(CountTestPower(955, 0.3, level), CountTestPower(9604, 0.3, level));
  EXPECT_GT(CountTestPower(9604, 0.5, level), 0.999);
}

TEST(DetectableExtraHits, IsTheTwoSidedZTestsFormula) {
  // z of 1 - 0.05/2 = 1.959964, z of 0.8 = 0.841621; the hits' variance of one draw is
  // 6 (6/40) (34/40) (34/39).
  const double variance = 6 * (6.0 / 40) * (34.0 / 40) * (34.0 / 39);
  const struct {
    int tested;
    double level;
    double extra;
  } cases[] = {
      {747, 0.05, (1.959964 + 0.841621) * std::sqrt(variance / 747)},
      {747, 0.05 / 19, (3.007787 + 0.841621) * std::sqrt(variance / 747)},  // z of 1 - 0.05/38
      {9396, 0.05 / 19, (3.007787 + 0.841621) * std::sqrt(variance / 9396)},
  };
  for (const auto& c : cases) EXPECT_NEAR(DetectableExtraHits(c.tested, c.level), c.extra, 1e-5) << c.tested;
}

TEST(WhatTheDrawsCouldShow, ReadsAtHolmsStrictestStepAndHasNoWalkFigureWithoutAWalk) {
  const struct {
    int draws;
    int tested;
    int questions;
    bool walk;
  } cases[] = {{955, 747, 19, true}, {208, 0, 14, false}};
  for (const auto& c : cases) {
    const Detectable detectable = WhatTheDrawsCouldShow(c.draws, c.tested, c.questions);
    EXPECT_DOUBLE_EQ(detectable.power, 0.8);
    EXPECT_DOUBLE_EQ(detectable.level, 0.05 / c.questions);
    EXPECT_EQ(detectable.extra_hits.has_value(), c.walk);
    EXPECT_EQ(detectable.number_bias, DetectableNumberBias(c.draws, 0.05 / c.questions));
  }
}

}  // namespace
}  // namespace goldfinch
