// The power of the report's count test and walk. The count test's statistic is
// X = (39/34) sum (c_n - e)^2 / e with e = 6D/40. With number f favoured, its count c_f is
// binomial (D, q) with q = (6/40)(1 + b); the other 39 counts then have the mean
// m = (6D - c_f) / 39, and sum over them (c_n - e)^2 = sum (c_n - m)^2 + 39 (m - e)^2. A
// draw of k of the 39 others adds exactly k (39 - k) / 39 to the expected spread
// sum (c_n - m)^2, which is taken as s times a chi-square variable with 38 degrees of
// freedom of that mean. The power is then a sum over c_f of chi-square tails.
#include "report/report_power.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <algorithm>
#include <cmath>

#include "history/draw.h"
#include "report/report_backtest.h"
#include "report/report_stats.h"

namespace goldfinch {

namespace {

constexpr double kFairChance = static_cast<double>(kNumbersPerDraw) / kHighestNumber;
constexpr int kOthers = kHighestNumber - 1;
constexpr double kCorrection = static_cast<double>(kHighestNumber - 1) / (kHighestNumber - kNumbersPerDraw);
constexpr double kBinomialReach = 12;  // standard deviations of c_f summed over either side

// The z of a standard normal distribution above which lies `p`.
double NormalUpperQuantile(double p) { return std::sqrt(2.0) * boost::math::erfc_inv(2 * p); }

// The chance, given the favoured count, that X reaches `critical`.
double PowerGivenFavouredCount(int draws, int favoured, double critical) {
  const double expected = draws * kFairChance;
  const double others_mean = (kNumbersPerDraw * static_cast<double>(draws) - favoured) / kOthers;
  const double spread_mean = ((draws - favoured) * kNumbersPerDraw * (kOthers - kNumbersPerDraw) +
                              favoured * (kNumbersPerDraw - 1.0) * (kOthers - kNumbersPerDraw + 1)) /
                             kOthers;
  const double scale = spread_mean / (kOthers - 1);
  const double fixed =
      (favoured - expected) * (favoured - expected) + kOthers * (others_mean - expected) * (others_mean - expected);
  const double spread_needed = critical * expected / kCorrection - fixed;
  if (spread_needed <= 0 || scale <= 0) return spread_needed <= 0 ? 1 : 0;
  return boost::math::gamma_q((kOthers - 1) / 2.0, spread_needed / scale / 2);
}

}  // namespace

double CountTestPower(int draws, double bias, double level) {
  if (draws <= 0) return 0;
  const double chance = std::clamp(kFairChance * (1 + bias), 0.0, 1.0);
  const double critical = 2 * boost::math::gamma_q_inv(kCountTestDegreesOfFreedom / 2.0, level);
  const boost::math::binomial_distribution<double> favoured_count(draws, chance);
  const double mean = draws * chance;
  const double reach = kBinomialReach * std::sqrt(draws * chance * (1 - chance)) + 1;
  const int low = std::max(0, static_cast<int>(std::floor(mean - reach)));
  const int high = std::min(draws, static_cast<int>(std::ceil(mean + reach)));
  double power = 0;
  for (int c = low; c <= high; ++c)
    power += boost::math::pdf(favoured_count, c) * PowerGivenFavouredCount(draws, c, critical);
  return std::min(power, 1.0);
}

std::optional<double> DetectableNumberBias(int draws, double level, double power) {
  double low = 0;
  double high = 1 / kFairChance - 1;  // the number in every draw
  if (draws <= 0 || CountTestPower(draws, high, level) < power) return std::nullopt;
  while (high - low > 1e-4) {
    const double middle = (low + high) / 2;
    (CountTestPower(draws, middle, level) < power ? low : high) = middle;
  }
  return (low + high) / 2;
}

double DetectableExtraHits(int tested_draws, double level, double power) {
  return (NormalUpperQuantile(level / 2) + NormalUpperQuantile(1 - power)) * std::sqrt(kHitsVariance / tested_draws);
}

Detectable WhatTheDrawsCouldShow(int draws, int tested_draws, int questions) {
  Detectable detectable;
  detectable.level = kFamilyLevel / std::max(questions, 1);
  detectable.number_bias = DetectableNumberBias(draws, detectable.level, detectable.power);
  if (tested_draws > 0) detectable.extra_hits = DetectableExtraHits(tested_draws, detectable.level, detectable.power);
  return detectable;
}

}  // namespace goldfinch
