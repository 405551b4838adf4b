// What a history of these draws could have shown at all: the smallest effects that the
// report's tests would find four times in five at the strictest step of Holm's method.
// A test short of significance on a history too short to see a plausible effect says
// nothing of the effect; these figures say how large an effect it would have seen.
#pragma once

#include <optional>

namespace goldfinch {

inline constexpr double kDetectionPower = 0.8;  // "four times in five"
inline constexpr double kFamilyLevel = 0.05;    // the level the adjusted p-values are read at

struct Detectable {
  double power = kDetectionPower;
  double level = kFamilyLevel;  // 0.05 / the number of questions
  // The b for which the All Draws count test, at p below `level`, finds with chance
  // `power` a history in which one number is in each draw with chance (6/40)(1 + b)
  // and the rest of each draw is fair over the other 39; none when not even a number in
  // every draw would be found so often.
  std::optional<double> number_bias;
  // The hits a draw above 0.9 that a way of picking would need for the walk's two-sided
  // z-test to find it with chance `power` at `level`; none without a walk.
  std::optional<double> extra_hits;
};

// The chance that the All Draws count test of `draws` draws gives p below `level` when
// one number is in each draw with chance (6/40)(1 + bias). The favoured number's count
// is summed over exactly (binomial); given it, the spread of the other 39 counts is
// taken as a scaled chi-square with 38 degrees of freedom with its exact mean, which
// holds where the non-central chi-square alone is off by several hundredths.
double CountTestPower(int draws, double bias, double level);

// The bias whose CountTestPower is `power`, to 1e-4.
std::optional<double> DetectableNumberBias(int draws, double level, double power = kDetectionPower);

// (z of 1 - level/2 + z of power) times the standard deviation of the mean hits of a way
// over `tested_draws` draws.
double DetectableExtraHits(int tested_draws, double level, double power = kDetectionPower);

// All of it for a history of `draws` draws, `tested_draws` of them walked (0: no walk),
// and `questions` questions adjusted together.
Detectable WhatTheDrawsCouldShow(int draws, int tested_draws, int questions);

}  // namespace goldfinch
