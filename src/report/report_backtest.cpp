// The ways of picking and the walk that scores them. Ties are broken toward the lower
// number throughout, and the 'OVERDUE' score is ranked by an exact whole number, so that
// a pick never depends on how a double happened to round.
#include "report/report_backtest.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "analyses/overdue_stats.h"
#include "charts/periods.h"
#include "report/report_battery.h"
#include "report/report_walk.h"

namespace goldfinch {

namespace {

// The lowest common multiple of the 'OVERDUE' divisors: 312 times a score is a whole number.
constexpr int kOverdueCommonMultiple = 312;

using Ranking = ByNumber<long>;  // a key for each number; the six lowest keys are picked

// Each number's count in draws[first .. last-1].
ByNumber<long> CountsIn(const std::vector<Draw>& draws, int first, int last) {
  ByNumber<long> counts{};
  for (int i = std::max(first, 0); i < last; ++i) {
    for (std::uint8_t n : draws[i]) {
      if (IsNumberEntry(n)) ++counts[n];
    }
  }
  return counts;
}

// 702 - 312 times the score: the sum over windows k of (312 k / divisor k) times the count.
Ranking OverdueKeys(const std::vector<Draw>& draws, int t) {
  Ranking keys{};
  for (int k = 1; k <= kOverdueWindowCount; ++k) {
    const OverdueWindow window = OverdueWindowOf(k);
    const ByNumber<long> counts = CountsIn(draws, t - kRingSize + window.first, t - kRingSize + window.last);
    for (int n = 1; n <= kHighestNumber; ++n) keys[n] += window.weight * counts[n];
  }
  return keys;
}

// Minus the draws since each number was last drawn (t when never), over all draws before t.
Ranking AbsenceKeys(const std::vector<Draw>& draws, int t) {
  Ranking keys{};
  for (int n = 1; n <= kHighestNumber; ++n) {
    int last_seen = -1;
    for (int i = t - 1; i >= 0; --i) {
      if (DrawHolds(draws[i], n)) {
        last_seen = i;
        break;
      }
    }
    keys[n] = -(t - 1 - last_seen);
  }
  return keys;
}

// The numbers of a draw, ascending; zeros first for a draw with empty places.
std::array<int, kNumbersPerDraw> Ascending(const Draw& draw) {
  std::array<int, kNumbersPerDraw> six{};
  std::copy(draw.begin(), draw.end(), six.begin());
  std::sort(six.begin(), six.end());
  return six;
}

StrategyResult Score(PickingWay way, const std::array<int, kNumbersPerDraw + 1>& hits, int tested) {
  StrategyResult result{PickingWayName(way), hits};
  result.yardstick = way == PickingWay::Random;
  long total = 0;
  for (int k = 0; k <= kNumbersPerDraw; ++k) {
    total += static_cast<long>(k) * hits[k];
    if (k >= 3) result.three_or_more += hits[k];
  }
  double three_or_more_chance = 0;
  for (int k = 3; k <= kNumbersPerDraw; ++k) three_or_more_chance += HitProbability(k);
  result.mean_hits = static_cast<double>(total) / tested;
  result.expected_three_or_more = tested * three_or_more_chance;
  result.z = (total - kExpectedHits * tested) / std::sqrt(tested * kHitsVariance);
  result.p_value = std::erfc(std::abs(result.z) / std::sqrt(2.0));
  return result;
}

}  // namespace

std::array<int, kNumbersPerDraw> LowestSix(const Ranking& keys) {
  std::array<int, kHighestNumber> numbers{};
  std::iota(numbers.begin(), numbers.end(), 1);
  // Ordered by key and then by number, the order a stable sort by key would give.
  std::partial_sort(numbers.begin(), numbers.begin() + kNumbersPerDraw, numbers.end(),
                    [&](int a, int b) { return keys[a] != keys[b] ? keys[a] < keys[b] : a < b; });
  std::array<int, kNumbersPerDraw> six{};
  std::copy_n(numbers.begin(), kNumbersPerDraw, six.begin());
  std::sort(six.begin(), six.end());
  return six;
}

OverdueWindow OverdueWindowOf(int k) {
  return {PeriodFirstRow(k) - 1, PeriodFirstRow(k + 1) - 1, kOverdueCommonMultiple * k / kOverdueDivisors[k]};
}

std::string PickingWayName(PickingWay way) {
  switch (way) {
    case PickingWay::Hot:
      return "hot";
    case PickingWay::Cold:
      return "cold";
    case PickingWay::Overdue:
      return "overdue";
    case PickingWay::Absent:
      return "absent";
    case PickingWay::Repeat:
      return "repeat";
    case PickingWay::Random:
      return "random";
  }
  return {};
}

std::array<int, kNumbersPerDraw> PickFor(PickingWay way, const std::vector<Draw>& draws, int t, FairDraws& random) {
  switch (way) {
    case PickingWay::Hot: {
      Ranking keys = CountsIn(draws, t - kRingSize, t);
      for (int n = 1; n <= kHighestNumber; ++n) keys[n] = -keys[n];
      return LowestSix(keys);
    }
    case PickingWay::Cold:
      return LowestSix(CountsIn(draws, t - kRingSize, t));
    case PickingWay::Overdue:
      return LowestSix(OverdueKeys(draws, t));
    case PickingWay::Absent:
      return LowestSix(AbsenceKeys(draws, t));
    case PickingWay::Repeat:
      return Ascending(draws[t - 1]);
    case PickingWay::Random:
      return Ascending(random.Next());
  }
  return {};
}

BacktestReport RunBacktest(const std::vector<Draw>& draws, std::uint64_t seed) {
  BacktestReport report;
  const int count = static_cast<int>(draws.size());
  report.tested_draws = std::max(count - kBacktestFirstDraw, 0);
  if (report.tested_draws == 0) return report;
  FairDraws random(seed, kRandomPickStream);
  std::array<std::array<int, kNumbersPerDraw + 1>, kPickingWays.size()> hits{};
  // One walk for all ways; the random way still takes its draws in the order of the walk.
  std::vector<std::array<int, kNumbersPerDraw>> random_picks;
  for (Walk walk(draws);; walk.Advance()) {
    const int t = walk.Current();
    for (std::size_t w = 0; w < kPickingWays.size(); ++w) {
      if (kPickingWays[w] == PickingWay::Random) continue;
      const std::array<int, kNumbersPerDraw> picked = walk.Pick(kPickingWays[w], random);
      ++hits[w][std::count_if(picked.begin(), picked.end(), [&](int n) { return n >= 1 && DrawHolds(draws[t], n); })];
    }
    if (t + 1 == count) break;
  }
  for (std::size_t w = 0; w < kPickingWays.size(); ++w) {
    if (kPickingWays[w] != PickingWay::Random) continue;
    for (int t = kBacktestFirstDraw; t < count; ++t) {
      const std::array<int, kNumbersPerDraw> picked = PickFor(PickingWay::Random, draws, t, random);
      ++hits[w][std::count_if(picked.begin(), picked.end(), [&](int n) { return n >= 1 && DrawHolds(draws[t], n); })];
    }
  }
  for (std::size_t w = 0; w < kPickingWays.size(); ++w)
    report.strategies.push_back(Score(kPickingWays[w], hits[w], report.tested_draws));
  return report;
}

}  // namespace goldfinch
