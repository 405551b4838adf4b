// The battery of the report on small hand-made histories whose bins can be counted by
// hand, the exact distribution of the sum, the simulated tests' independence of the
// number of threads, and the tests themselves on fair and on loaded random histories.
#include "report/report_battery.h"

#include <gtest/gtest.h>
#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <numeric>
#include <random>
#include <thread>

#include "fixtures.h"
#include "report/fair_draws.h"

namespace goldfinch {
namespace {

// Multiplying before dividing keeps every step a whole number, since after step i the value is the
// binomial of n over i + 1. For n = 6 and k = 2 it goes 6 / 1 = 6, then 6 * 5 / 2 = 15. With k = 0
// the loop does not run and the result is 1.
double PlainBinomial(int n, int k) {
  double value = 1;
  for (int i = 0; i < k; ++i) value = value * (n - i) / (i + 1);
  return value;
}

// The number of ways to choose six of 40 numbers, PlainBinomial(40, 6), the denominator of the
// exact chances below.
const double kAllSets = 3838380;

// Finds a bin by its label, so callers do not depend on the order of the bins. A missing label is
// a non-fatal failure, and the -1 returned then cannot equal a count.
double Observed(const BatteryTest& test, const std::string& label) {
  for (const TestBin& bin : test.bins) {
    if (bin.label == label) return bin.observed;
  }
  ADD_FAILURE() << test.name << " has no bin " << label;
  return -1;
}

// Oldest first: three draws whose every property is plain to see.
const std::vector<Draw> kThreeDraws{
    {1, 2, 3, 4, 5, 6},        // odd 3, low 6, sum 21, neighbours
    {11, 1, 9, 2, 7, 3},       // three of the draw before; odd 5, low 6, sum 33, neighbours
    {21, 23, 25, 27, 29, 31},  // none of the draw before; odd 6, low 0, sum 156, no neighbours
};

// The repeats row adds up to two while the others add up to three, because the oldest draw has no
// draw before it to be compared with. The second draw is deliberately out of order, so a count
// that relied on sorted numbers would miss its neighbours.
TEST(ExactTests, CountEachDrawIntoItsBin) {
  const struct {
    BatteryTest test;
    std::vector<std::pair<std::string, double>> bins;
  } cases[] = {
      {RepeatsTest(kThreeDraws), {{"0", 1}, {"1", 0}, {"2", 0}, {"3+", 1}}},
      {OddTest(kThreeDraws), {{"0-1", 0}, {"2", 0}, {"3", 1}, {"4", 0}, {"5-6", 2}}},
      {LowTest(kThreeDraws), {{"0-1", 1}, {"2", 0}, {"3", 0}, {"4", 0}, {"5-6", 2}}},
      {SumTest(kThreeDraws),
       {{"21-92", 2},
        {"93-102", 0},
        {"103-112", 0},
        {"113-122", 0},
        {"123-132", 0},
        {"133-142", 0},
        {"143-152", 0},
        {"153-225", 1}}},
      {ConsecutiveTest(kThreeDraws), {{"with", 2}, {"without", 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.test.name);
    // Fatal, so that an extra bin cannot go unnoticed: the loop below looks up only the labels
    // listed here.
    ASSERT_EQ(c.test.bins.size(), c.bins.size());
    for (const auto& [label, observed] : c.bins) EXPECT_EQ(Observed(c.test, label), observed) << label;
    // One degree of freedom is lost because the expected counts are made to add up to the observed
    // total: five bins give 4, the two of the neighbours test give 1.
    EXPECT_EQ(*c.test.df, static_cast<int>(c.bins.size()) - 1);
    EXPECT_EQ(c.test.method, TestMethod::ChiSquare);
  }
}

TEST(ExactTests, ExpectationsStatisticsAndPValuesByHand) {
  const std::vector<Draw> draws = RandomHistory(955, 5);
  const BatteryTest repeats = RepeatsTest(draws);
  // 955 draws make 954 neighbouring pairs. Sharing nothing means that all six come from the 34
  // numbers outside the draw before.
  EXPECT_NEAR(repeats.bins[0].expected, 954 * PlainBinomial(34, 6) / kAllSets, 1e-9);
  // 15 is the number of ways to choose which two of the six numbers return; the other four come
  // from the 34.
  EXPECT_NEAR(repeats.bins[2].expected, 954 * 15 * PlainBinomial(34, 4) / kAllSets, 1e-9);
  const BatteryTest odd = OddTest(draws);
  // The bin 0-1 joins two cases: all six from the 20 even numbers, or one of the 20 odd numbers
  // with five even ones.
  EXPECT_NEAR(odd.bins[0].expected, 955 * (PlainBinomial(20, 6) + 20 * PlainBinomial(20, 5)) / kAllSets, 1e-9);
  EXPECT_NEAR(odd.bins[2].expected, 955 * PlainBinomial(20, 3) * PlainBinomial(20, 3) / kAllSets, 1e-9);
  const BatteryTest consecutive = ConsecutiveTest(draws);
  // Taking 0, 1, .. 5 from the sorted numbers of a set without neighbours leaves six different
  // numbers of 1..35, and each such six leads back to one set, hence 35 over 6.
  EXPECT_NEAR(consecutive.bins[1].expected, 955 * PlainBinomial(35, 6) / kAllSets, 1e-9);

  for (const BatteryTest& test : {repeats, odd, LowTest(draws), SumTest(draws), consecutive}) {
    SCOPED_TRACE(test.name);
    double statistic = 0;
    double observed = 0;
    double expected = 0;
    for (const TestBin& bin : test.bins) {
      statistic += (bin.observed - bin.expected) * (bin.observed - bin.expected) / bin.expected;
      observed += bin.observed;
      expected += bin.expected;
    }
    EXPECT_NEAR(expected, observed, 1e-9);  // the bins cover every draw
    EXPECT_NEAR(test.statistic, statistic, 1e-12);
    // The complement gives the upper tail directly, without the digits that 1 - cdf would lose for
    // a small p.
    const double p = boost::math::cdf(boost::math::complement(boost::math::chi_squared(*test.df), statistic));
    EXPECT_NEAR(test.p_value, p, 1e-12);
  }
}

// With no pair of draws to compare, every expected count is 0. The statistic must then come out as
// 0 and p as 1, not as the NaN of 0 / 0.
TEST(ExactTests, NoDrawsOrOneDrawExpectNothingAndFindNothing) {
  for (const std::vector<Draw>& draws : {std::vector<Draw>{}, std::vector<Draw>{{1, 2, 3, 4, 5, 6}}}) {
    const BatteryTest repeats = RepeatsTest(draws);
    EXPECT_EQ(repeats.statistic, 0);
    EXPECT_EQ(repeats.p_value, 1);
  }
}

TEST(SumDistribution, CountsEverySetOnceAndIsSymmetricAround123) {
  const auto& sums = SixNumberSumCounts();
  EXPECT_EQ(std::accumulate(sums.begin(), sums.end(), std::int64_t{0}), 3838380);
  EXPECT_EQ(sums[20], 0);
  EXPECT_EQ(sums[21], 1);  // 1+2+3+4+5+6 only
  EXPECT_EQ(sums[22], 1);  // 1+2+3+4+5+7 only
  EXPECT_EQ(sums[23], 2);  // ...+8 and 1+2+3+4+6+7
  EXPECT_EQ(sums[225], 1);
  EXPECT_EQ(sums[226], 0);
  // Replacing each n by 41 - n turns a set of sum s into one of sum 246 - s. Starting at s = 6
  // makes 240 the highest index read.
  for (int s = 6; s <= 123; ++s) EXPECT_EQ(sums[s], sums[246 - s]) << s;
  EXPECT_EQ(*std::max_element(sums.begin(), sums.end()), sums[123]);
}

TEST(GapBins, CountOnlyCompletedAbsences) {
  const std::vector<Draw> draws{
      {1, 2, 3, 4, 5, 6},    {7, 8, 9, 10, 11, 12},    {1, 2, 3, 4, 5, 6},
      {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18}, {1, 2, 3, 4, 5, 6},
  };
  // 1..6 stay away 1 draw and then 2; 7..12 stay away 1 and are still away; 13..18 once only.
  const std::vector<TestBin> bins = GapBins(draws);
  ASSERT_EQ(bins.size(), 21u);
  // One absence of a single draw for each of 1..6 and each of 7..12. The wait of 7..12 before
  // their first draw is not counted.
  EXPECT_EQ(bins[1].observed, 12);
  EXPECT_EQ(bins[2].observed, 6);
  double absences = 0;
  for (const TestBin& bin : bins) absences += bin.observed;
  EXPECT_EQ(absences, 18);
  // A completed absence of s draws is s misses at 0.85 and then a hit at 0.15; for s = 0 that is
  // 18 * 0.15 = 2.7.
  for (int s = 0; s < 20; ++s) EXPECT_NEAR(bins[s].expected, 18 * std::pow(0.85, s) * 0.15, 1e-12) << s;
  // The last bin takes the whole tail, 20 misses in a row whatever follows, so the expected counts
  // add up to 18.
  EXPECT_NEAR(bins[20].expected, 18 * std::pow(0.85, 20), 1e-12);
  EXPECT_EQ(bins[20].label, "20+");

  // Away 24 draws: the last bin.
  std::vector<Draw> long_absence{{1, 2, 3, 4, 5, 6}};
  for (int i = 0; i < 24; ++i) long_absence.push_back({7, 8, 9, 10, 11, 12});
  long_absence.push_back({1, 13, 14, 15, 16, 17});
  const std::vector<TestBin> long_bins = GapBins(long_absence);
  EXPECT_EQ(long_bins[20].observed, 1);
  // 24 draws in a row of the same six numbers leave 23 steps between them, each an absence of 0
  // for six numbers.
  EXPECT_EQ(long_bins[0].observed, 23 * 6);
}

TEST(FairDraws, SixDifferentNumbersEachAboutEquallyOften) {
  FairDraws source(1, 2);
  std::array<int, 41> counts{};
  constexpr int kDraws = 40000;
  for (int i = 0; i < kDraws; ++i) {
    const auto drawn = source.Next();
    std::uint64_t seen = 0;
    for (std::uint8_t n : drawn) {
      ASSERT_TRUE(n >= 1 && n <= 40);
      // The range check above must come first, as it keeps the shift within the 64 bits of the
      // mask.
      ASSERT_FALSE(seen >> n & 1) << "drawn twice: " << int(n);
      seen |= std::uint64_t{1} << n;
      ++counts[n];
    }
  }
  double statistic = 0;
  for (int n = 1; n <= 40; ++n) statistic += (counts[n] - 6000.0) * (counts[n] - 6000.0) / 6000.0;
  // Six different numbers per draw make each count vary by 0.15 * 0.85 per draw, so the plain sum
  // averages 40 * 0.85 = 34. The factor brings it to the 39 of the chi-square distribution.
  statistic *= 39.0 / 34.0;
  EXPECT_GT(boost::math::cdf(boost::math::complement(boost::math::chi_squared(39), statistic)), 0.001);
  // Another stream of the same seed draws otherwise; the same stream again draws alike.
  EXPECT_NE(FairDraws(1, 2).Next(), FairDraws(1, 3).Next());
  EXPECT_EQ(FairDraws(1, 2).Next(), FairDraws(1, 2).Next());
}

TEST(SimulatedTests, SameFiguresWhateverTheNumberOfThreads) {
  const std::vector<Draw> draws = RandomHistory(300, 3);
  SimulationSettings one{200, 77, 1, {}};
  SimulationSettings many{200, 77, 5, {}};
  const auto alone = SimulatedTests(draws, one);
  const auto shared = SimulatedTests(draws, many);
  for (int t = 0; t < 3; ++t) {
    // Compared exactly, not nearly: the split of the work among threads may not change even the
    // last bit.
    EXPECT_EQ(alone[t].p_value, shared[t].p_value) << alone[t].name;
    EXPECT_EQ(alone[t].statistic, shared[t].statistic);
    EXPECT_FALSE(alone[t].df);
    EXPECT_EQ(alone[t].method, TestMethod::Simulation);
  }
  EXPECT_EQ(alone[0].name, "pairs");
  EXPECT_TRUE(alone[0].bins.empty());
  EXPECT_EQ(alone[1].name, "gaps");
  EXPECT_EQ(alone[1].bins.size(), 21u);
  EXPECT_EQ(alone[2].name, "extreme");
  ASSERT_TRUE(alone[2].extreme);
  // 300 draws of six numbers out of 40 give each number 300 * 6 / 40 = 45 on average.
  EXPECT_DOUBLE_EQ(alone[2].statistic, std::abs(alone[2].extreme->count - 45.0));
}

TEST(SimulatedTests, ProgressIsToldOnTheCallingThreadAndEndsComplete) {
  const std::thread::id caller = std::this_thread::get_id();
  // Starts below 0 so that a first report of 0 done passes. These locals need no lock as long as
  // the reports come on the calling thread.
  int last_done = -1;
  bool elsewhere = false;
  SimulationSettings settings{150, 1, 3, [&](int done, int total) {
                                elsewhere = elsewhere || std::this_thread::get_id() != caller;
                                EXPECT_EQ(total, 150);
                                EXPECT_GE(done, last_done);
                                last_done = done;
                              }};
  SimulatedTests(RandomHistory(100, 1), settings);
  EXPECT_FALSE(elsewhere);
  EXPECT_EQ(last_done, 150);
}

TEST(SimulatedTests, AHistoryOfOneDrawOverAndOverIsAsFarOutAsItsCountsAllow) {
  const std::vector<Draw> draws(200, Draw{3, 9, 14, 22, 31, 40});
  const auto tests = SimulatedTests(draws, {100, 5, 2, {}});
  // Its pairs are all that six numbers drawn 200 times each predict: nothing beyond.
  const struct {
    const char* name;
    // The p-values fit (k + 1) / (100 + 1), with k the simulated histories at least as far out:
    // all 100 give 1, none gives 1 / 101.
    double p_value;
  } cases[] = {{"pairs", 1}, {"gaps", 1.0 / 101}, {"extreme", 1.0 / 101}};
  for (std::size_t t = 0; t < tests.size(); ++t) {
    EXPECT_EQ(tests[t].name, cases[t].name);
    EXPECT_DOUBLE_EQ(tests[t].p_value, cases[t].p_value) << tests[t].name;
  }
  EXPECT_DOUBLE_EQ(SmallestSimulatedP(100), 1.0 / 101);
}

// Fair histories give p below 0.05 about one time in twenty, for every test.
TEST(Battery, FairHistoriesFallBelowFivePercentAboutOneTimeInTwenty) {
  constexpr int kHistories = 300;
  std::vector<int> below(8, 0);
  std::vector<std::string> names;
  for (int h = 0; h < kHistories; ++h) {
    const std::vector<BatteryTest> tests = RunBattery(RandomHistory(300, 1000 + h), {100, 40u + h, 0, {}});
    ASSERT_EQ(tests.size(), 8u);
    names.clear();
    for (std::size_t t = 0; t < tests.size(); ++t) {
      // Added up by position, so the tests must come in the same order for every history. A
      // simulated p moves in steps of 1 / 101, and below 0.05 means at most 5 / 101.
      below[t] += tests[t].p_value < 0.05;
      names.push_back(tests[t].name);
    }
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"repeats", "odd", "low", "sum", "consecutive", "pairs", "gaps", "extreme"}));
  // Three standard deviations of a share of 300 around 0.05 are 0.038.
  for (std::size_t t = 0; t < below.size(); ++t) {
    // The band is two-sided: 4 to 26 of the 300 histories pass, so a test that hardly ever gives a
    // small p fails too.
    EXPECT_NEAR(static_cast<double>(below[t]) / kHistories, 0.05, 0.038) << names[t];
  }
}

TEST(Battery, TooManyNumbersFromTheDrawBeforeAreFound) {
  std::vector<Draw> draws = RandomHistory(500, 9);
  // Every other draw keeps two numbers of the one before.
  for (std::size_t i = 1; i < draws.size(); i += 2) {
    Draw& draw = draws[i];
    for (int k = 0; k < 2; ++k) {
      const std::uint8_t kept = draws[i - 1][k];
      // A number already in the draw is skipped, since writing it again would leave the draw with
      // a duplicate.
      if (std::find(draw.begin(), draw.end(), kept) == draw.end()) draw[k] = kept;
    }
  }
  EXPECT_LT(RepeatsTest(draws).p_value, 0.001);
  // The kept numbers favour neither odd nor even, so this test should not react to the change.
  EXPECT_GT(OddTest(draws).p_value, 0.001);
}

}  // namespace
}  // namespace goldfinch
