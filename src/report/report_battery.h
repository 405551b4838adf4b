// The battery of tests that statisticians run on lottery draws, each on every draw of a
// history: repeats from the draw before, odd and low numbers, the sum of a draw, pairs of
// neighbours, pairs drawn together beyond what the numbers' own counts predict, how long
// numbers stay away, and the one number furthest from its average. Five are chi-square
// tests against exact probabilities; pairs, gaps and extreme have no simple distribution
// (the counts of one history hang together) and are judged against fair histories
// simulated for the purpose.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "history/draw.h"

namespace goldfinch {

inline constexpr int kDefaultSimulations = 10000;
inline constexpr int kFewestSimulations = 100;
inline constexpr int kMostSimulations = 1000000;
inline constexpr std::uint64_t kDefaultReportSeed = 20260914;
// A simulated statistic counts as at least the observed one unless it is below it by
// more than this share of it: equal values computed in different orders differ in the
// last bits.
inline constexpr double kSimulationTieTolerance = 1e-9;
inline constexpr int kLongestGapBin = 20;  // absences of 20 draws or more share the last bin

struct TestBin {
  std::string label;    // "0", "3+", "93-102", "with"
  double observed = 0;  // draws (or absences) that fell in the bin
  double expected = 0;  // the same on average under a fair draw
};

enum class TestMethod { ChiSquare, Simulation };

// The number whose count over all draws lies furthest from its average, the lower of
// equally far ones.
struct ExtremeNumber {
  int number = 0;
  int count = 0;
  double expected = 0;  // 6 D / 40
};

struct BatteryTest {
  std::string name;           // "repeats", "odd", "low", "sum", "consecutive", "pairs", "gaps", "extreme"
  std::vector<TestBin> bins;  // empty for pairs and extreme, which have only their statistic
  double statistic = 0;       // chi-square form: sum of (observed - expected)^2 / expected
  std::optional<int> df;      // degrees of freedom of a chi-square test; none when simulated
  double p_value = 1;         // chance of a statistic at least this large under a fair draw
  TestMethod method = TestMethod::ChiSquare;
  double adjusted_p = 1;                   // p_value adjusted for every question the report asks
  std::optional<ExtremeNumber> extreme{};  // the extreme test's number; none for the others
};

// How the simulated tests are run: how many fair histories, from which seed, on how many
// threads (0: one on each core the process may use), and whom to tell how far they are
// (called on the calling thread only).
struct SimulationSettings {
  int simulations = kDefaultSimulations;
  std::uint64_t seed = kDefaultReportSeed;
  int workers = 0;
  std::function<void(int done, int total)> progress;
};

// The cores this process may run on, at least 1.
int UsableCores();

// C(n, k) as a double, exact for every figure used here; 0 outside 0 <= k <= n.
double Binomial(int n, int k);
// The chance that a fair draw of six of forty holds exactly k of six given numbers.
double HitProbability(int k);

// For each sum s of six different numbers of 1..40, how many of the C(40,6) sets have it.
// Element s, 0..240.
const std::array<std::int64_t, 241>& SixNumberSumCounts();

// The chi-square statistic of bins and its p-value with `df` degrees of freedom; bins
// with nothing expected add nothing, and a test with nothing expected at all has p 1.
double ChiSquareStatistic(const std::vector<TestBin>& bins);
double ChiSquarePValue(double statistic, int df);

// The five exactly known tests.
BatteryTest RepeatsTest(const std::vector<Draw>& draws);
BatteryTest OddTest(const std::vector<Draw>& draws);
BatteryTest LowTest(const std::vector<Draw>& draws);
BatteryTest SumTest(const std::vector<Draw>& draws);
BatteryTest ConsecutiveTest(const std::vector<Draw>& draws);

// The statistics of the three simulated tests, for any history. The pairs statistic is
// the sum over the pairs of (count - E)^2 / E, where E = 15 D c_i c_j / (the sum of c_k c_l
// over all pairs k < l) is what the numbers' own counts c predict for pair {i, j}; a pair
// with E 0 adds nothing. The extreme statistic is the largest |count - 6 D / 40|.
double PairsStatistic(const std::vector<Draw>& draws);
std::vector<TestBin> GapBins(const std::vector<Draw>& draws);
ExtremeNumber ExtremeNumberOf(const std::vector<Draw>& draws);

// The pairs, gaps and extreme tests with p-values from `settings.simulations` fair
// histories of as many draws, each history judged by its own counts; the same seed gives
// the same p-values whatever the number of workers.
std::array<BatteryTest, 3> SimulatedTests(const std::vector<Draw>& draws, const SimulationSettings& settings);

// The smallest p-value a simulated test can have: 1 / (simulations + 1).
double SmallestSimulatedP(int simulations);

// All eight, in the order repeats, odd, low, sum, consecutive, pairs, gaps, extreme.
std::vector<BatteryTest> RunBattery(const std::vector<Draw>& draws, const SimulationSettings& settings);

}  // namespace goldfinch
