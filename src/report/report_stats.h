// The statistics of `goldfinch report`: for each period, how often each number was drawn
// and whether those counts are plausible under a fair draw (a chi-square test), the
// hottest and coldest numbers; over all draws, the pairs drawn together most often, the
// gaps between a number's drawings, the battery of tests and the walk through the
// history; and every p-value adjusted for having asked all those questions at once.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "charts/periods.h"
#include "history/draw.h"
#include "report/report_backtest.h"
#include "report/report_battery.h"
#include "report/report_power.h"

namespace goldfinch {

inline constexpr int kReportRankLength = 5;   // numbers in each of the hot and cold lists, ties aside
inline constexpr int kReportPairLength = 10;  // pairs listed
// Degrees of freedom of the count test: forty counts with a fixed total.
inline constexpr int kCountTestDegreesOfFreedom = kHighestNumber - 1;

struct PeriodReport {
  std::string_view name;   // "Past 2 Years" .. "Past 6 Weeks", "All Draws"
  int draws = 0;           // draws the period counts
  ByNumber<int> counts{};  // drawings of each number in those draws
  double expected = 0;     // drawings of each number a fair draw gives on average
  double chi_square = 0;   // the count statistic, corrected for six different numbers a draw
  double p_value = 1;      // chance of a statistic at least this large under a fair draw
  double adjusted_p = 1;   // p_value adjusted by Holm's method over every p-value of the report
  // Highest counts first, ties by number: five, and every other number tied with the fifth.
  std::vector<int> hot;
  std::vector<int> cold;  // the same from the lowest counts
};

struct PairCount {
  int low = 0;    // the smaller number of the pair
  int high = 0;   // the larger one
  int count = 0;  // draws holding both
};

struct NumberGap {
  int number = 0;
  int current = 0;  // draws since it was last drawn; all draws when never drawn
  int longest = 0;  // the longest run of draws without it, first and current runs included
};

struct HistoryReport {
  int draws = 0;                      // every draw of the history
  std::vector<PeriodReport> periods;  // the five recent periods, then all draws
  std::vector<PairCount> pairs;       // the most frequent pairs, most frequent first
  double pair_expected = 0;           // draws holding a given pair, on average, when fair
  std::vector<NumberGap> gaps;        // numbers 1..40 in order
  std::vector<BatteryTest> tests;     // the battery over all draws
  BacktestReport backtest;            // the walk through the history
  int simulations = 0;                // fair histories simulated for the pairs, gaps and extreme tests
  double smallest_p = 1;              // the smallest p-value those tests can have: 1 / (simulations + 1)
  std::uint64_t seed = 0;             // the seed of those histories and of the random way of picking
  Detectable detectable;              // the smallest effects these draws could have shown
};

// The chi-square statistic of the counts of `draws` draws of six different numbers of
// forty, corrected so that it follows the chi-square distribution with 39 degrees of
// freedom under a fair draw; 0 for no draws.
double CountChiSquare(const ByNumber<int>& counts, int draws);
// The probability that a chi-square variable with 39 degrees of freedom is at least `chi_square`.
double CountTestPValue(double chi_square);

// The period report for the given draws (every draw counts once).
PeriodReport ReportPeriod(std::string_view name, const std::vector<Draw>& draws);

// The pairs of numbers drawn together most often, at most `length` of them.
std::vector<PairCount> MostFrequentPairs(const std::vector<Draw>& draws, int length);

// The gaps of every number over `draws`, oldest first.
std::vector<NumberGap> NumberGaps(const std::vector<Draw>& draws);

// The p-values adjusted together: the periods, the battery and every way of picking but
// the yardstick.
int QuestionCount(const HistoryReport& report);

// Holm's step-down adjustment of p-values, in their order: the i-th smallest of m gets
// the largest of min(1, (m - j + 1) p_j) over the j-th smallest for j up to i.
std::vector<double> HolmAdjusted(const std::vector<double>& p_values);

// The whole report for a history: `all_draws` oldest first and its latest 208 rows.
HistoryReport ComputeHistoryReport(const std::vector<Draw>& all_draws, const RecentDrawRows& recent,
                                   const SimulationSettings& settings = {});

}  // namespace goldfinch
