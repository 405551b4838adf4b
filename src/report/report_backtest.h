// The walk through the history: for every draw from the 209th on, each way of picking
// chooses six numbers from the draws before it only, and its hits are counted in the draw
// that followed. Whatever the picks, a fair draw gives each of them 0.9 hits on average,
// so the walk shows whether reading the history would have helped.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charts/periods.h"
#include "history/draw.h"
#include "report/fair_draws.h"

namespace goldfinch {

inline constexpr int kBacktestFirstDraw = 208;  // the first draw with two years of draws before it
inline constexpr double kExpectedHits = 6.0 * 6.0 / 40.0;
// The variance of one pick's hits in a fair draw (hypergeometric).
inline constexpr double kHitsVariance = 6.0 * (6.0 / 40.0) * (34.0 / 40.0) * (34.0 / 39.0);

enum class PickingWay { Hot, Cold, Overdue, Absent, Repeat, Random };
inline constexpr std::array<PickingWay, 6> kPickingWays{PickingWay::Hot,    PickingWay::Cold,   PickingWay::Overdue,
                                                        PickingWay::Absent, PickingWay::Repeat, PickingWay::Random};

struct StrategyResult {
  std::string name;                             // "hot", "cold", "overdue", "absent", "repeat", "random"
  std::array<int, kNumbersPerDraw + 1> hits{};  // draws with 0..6 hits
  double mean_hits = 0;                         // hits per tested draw
  int three_or_more = 0;                        // draws with at least three hits
  double expected_three_or_more = 0;            // the same on average in a fair draw
  double z = 0;                                 // total hits against 0.9 a draw, in standard deviations
  double p_value = 1;                           // two-sided chance of a z this far from 0
  // The random way reads no draw: its hits are what luck alone did on these draws, the
  // yardstick of the others, and it is no question of the report (no adjusted p).
  bool yardstick = false;
  std::optional<double> adjusted_p{};  // p_value adjusted for every question the report asks
};

struct BacktestReport {
  int tested_draws = 0;                    // draws 208 .. the newest; 0 with 208 draws or fewer
  std::vector<StrategyResult> strategies;  // in the order of kPickingWays; empty when nothing is tested
};

// The random way's stream of picks: its own, seeded by the report's seed alone.
inline constexpr std::uint64_t kRandomPickStream = ~std::uint64_t{0};

// The six numbers `way` picks for draw `t` (208 or later) from draws[0 .. t-1], in
// ascending order; `random` is the random way's stream, used for nothing else.
std::array<int, kNumbersPerDraw> PickFor(PickingWay way, const std::vector<Draw>& draws, int t, FairDraws& random);

// The six numbers with the lowest keys, ties to the lower number, in ascending order.
std::array<int, kNumbersPerDraw> LowestSix(const ByNumber<long>& keys);

// The 'OVERDUE' window k (1..5) of the 208 draws before draw t: draws[t - 208 + first ..
// t - 208 + last - 1], and the weight of its counts in 312 times the score.
struct OverdueWindow {
  int first = 0;
  int last = 0;
  int weight = 0;
};
OverdueWindow OverdueWindowOf(int k);

// The whole walk; the random way is seeded by `seed` alone.
BacktestReport RunBacktest(const std::vector<Draw>& draws, std::uint64_t seed);

// The number a way is called by.
std::string PickingWayName(PickingWay way);

}  // namespace goldfinch
