// The exactly known tests of the battery. Each counts one property of every draw into a
// few bins and compares them with what a fair draw gives: the probabilities come from
// counting the sets of six numbers that have the property (hypergeometric for repeats,
// odd and low numbers and neighbours, a count of all C(40,6) sets for the sum).
#include "report/report_battery.h"

#include <boost/math/special_functions/gamma.hpp>

#include <algorithm>
#include <numeric>

#include "charts/periods.h"

namespace goldfinch {

namespace {

constexpr int kHalf = kHighestNumber / 2;  // odd and even numbers, low and high ones
constexpr int kLowestSum = 1 + 2 + 3 + 4 + 5 + 6;
constexpr int kHighestSum = 35 + 36 + 37 + 38 + 39 + 40;

struct SumBand {
  int low;
  int high;
};
// The sum's bins: ten wide around the middle 123, the tails gathered in the outer two.
constexpr SumBand kSumBands[] = {{kLowestSum, 92}, {93, 102},  {103, 112}, {113, 122},
                                 {123, 132},       {133, 142}, {143, 152}, {153, kHighestSum}};

std::string RangeLabel(int low, int high) {
  return low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high);
}

double AllSets() { return Binomial(kHighestNumber, kNumbersPerDraw); }

// The numbers of a draw that stand for numbers.
int CountIf(const Draw& draw, auto holds) {
  return static_cast<int>(
      std::count_if(draw.begin(), draw.end(), [&](std::uint8_t n) { return IsNumberEntry(n) && holds(n); }));
}

// A test of how many of a draw's numbers fall in one half of 1..40, in five bins.
BatteryTest HalfTest(const char* name, const std::vector<Draw>& draws, auto in_half) {
  const SumBand bands[] = {{0, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}};
  BatteryTest test{name, {}, 0, 4, 1, TestMethod::ChiSquare};
  std::array<int, kNumbersPerDraw + 1> seen{};
  for (const Draw& draw : draws) ++seen[CountIf(draw, in_half)];
  for (const SumBand& band : bands) {
    TestBin bin{RangeLabel(band.low, band.high), 0, 0};
    for (int m = band.low; m <= band.high; ++m) {
      bin.observed += seen[m];
      bin.expected += draws.size() * Binomial(kHalf, m) * Binomial(kHalf, kNumbersPerDraw - m) / AllSets();
    }
    test.bins.push_back(bin);
  }
  test.statistic = ChiSquareStatistic(test.bins);
  test.p_value = ChiSquarePValue(test.statistic, *test.df);
  return test;
}

BatteryTest ChiSquareTest(const char* name, std::vector<TestBin> bins) {
  BatteryTest test{name, std::move(bins), 0, 0, 1, TestMethod::ChiSquare};
  test.df = static_cast<int>(test.bins.size()) - 1;
  test.statistic = ChiSquareStatistic(test.bins);
  test.p_value = ChiSquarePValue(test.statistic, *test.df);
  return test;
}

}  // namespace

double Binomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  double value = 1;
  for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
  return value;
}

double HitProbability(int k) {
  return Binomial(kNumbersPerDraw, k) * Binomial(kHighestNumber - kNumbersPerDraw, kNumbersPerDraw - k) / AllSets();
}

const std::array<std::int64_t, 241>& SixNumberSumCounts() {
  static const std::array<std::int64_t, 241> counts = [] {
    // sets[k][s]: the sets of k different numbers among those seen so far with sum s.
    std::array<std::array<std::int64_t, 241>, kNumbersPerDraw + 1> sets{};
    sets[0][0] = 1;
    for (int n = 1; n <= kHighestNumber; ++n) {
      for (int k = kNumbersPerDraw; k >= 1; --k) {
        for (int s = 240; s >= n; --s) sets[k][s] += sets[k - 1][s - n];
      }
    }
    return sets[kNumbersPerDraw];
  }();
  return counts;
}

double ChiSquareStatistic(const std::vector<TestBin>& bins) {
  double sum = 0;
  for (const TestBin& bin : bins) {
    if (bin.expected <= 0) continue;
    const double difference = bin.observed - bin.expected;
    sum += difference * difference / bin.expected;
  }
  return sum;
}

double ChiSquarePValue(double statistic, int df) {
  if (statistic <= 0 || df <= 0) return 1;
  return boost::math::gamma_q(df / 2.0, statistic / 2);
}

BatteryTest RepeatsTest(const std::vector<Draw>& draws) {
  std::array<int, 4> seen{};  // 0, 1, 2, 3 or more numbers of the draw before
  for (std::size_t i = 1; i < draws.size(); ++i) {
    const int repeated = CountIf(draws[i], [&](int n) { return DrawHolds(draws[i - 1], n); });
    ++seen[std::min(repeated, 3)];
  }
  const double pairs_of_draws = draws.empty() ? 0 : draws.size() - 1.0;
  std::vector<TestBin> bins;
  for (int k = 0; k < 3; ++k) bins.push_back({std::to_string(k), double(seen[k]), pairs_of_draws * HitProbability(k)});
  double three_or_more = 0;
  for (int k = 3; k <= kNumbersPerDraw; ++k) three_or_more += HitProbability(k);
  bins.push_back({"3+", double(seen[3]), pairs_of_draws * three_or_more});
  return ChiSquareTest("repeats", std::move(bins));
}

BatteryTest OddTest(const std::vector<Draw>& draws) {
  return HalfTest("odd", draws, [](int n) { return n % 2 == 1; });
}

BatteryTest LowTest(const std::vector<Draw>& draws) {
  return HalfTest("low", draws, [](int n) { return n <= kHalf; });
}

BatteryTest SumTest(const std::vector<Draw>& draws) {
  const std::array<std::int64_t, 241>& sets = SixNumberSumCounts();
  std::vector<TestBin> bins;
  for (const SumBand& band : kSumBands) {
    const std::int64_t in_band =
        std::accumulate(sets.begin() + band.low, sets.begin() + band.high + 1, std::int64_t{0});
    bins.push_back({RangeLabel(band.low, band.high), 0, draws.size() * (in_band / AllSets())});
  }
  for (const Draw& draw : draws) {
    int sum = 0;
    for (std::uint8_t n : draw) sum += IsNumberEntry(n) ? n : 0;
    for (std::size_t b = 0; b < std::size(kSumBands); ++b) {
      if (sum <= kSumBands[b].high || b + 1 == std::size(kSumBands)) {
        ++bins[b].observed;
        break;
      }
    }
  }
  return ChiSquareTest("sum", std::move(bins));
}

BatteryTest ConsecutiveTest(const std::vector<Draw>& draws) {
  // Six numbers without neighbours among 1..40 are six of 35 with a gap opened after each.
  const double without = Binomial(kHighestNumber - kNumbersPerDraw + 1, kNumbersPerDraw) / AllSets();
  std::vector<TestBin> bins{{"with", 0, draws.size() * (1 - without)}, {"without", 0, draws.size() * without}};
  for (const Draw& draw : draws) {
    const bool has_neighbours = CountIf(draw, [&](int n) { return DrawHolds(draw, n + 1); }) > 0;
    ++bins[has_neighbours ? 0 : 1].observed;
  }
  return ChiSquareTest("consecutive", std::move(bins));
}

std::vector<BatteryTest> RunBattery(const std::vector<Draw>& draws, const SimulationSettings& settings) {
  std::vector<BatteryTest> tests{RepeatsTest(draws), OddTest(draws), LowTest(draws), SumTest(draws),
                                 ConsecutiveTest(draws)};
  for (BatteryTest& test : SimulatedTests(draws, settings)) tests.push_back(std::move(test));
  return tests;
}

}  // namespace goldfinch
