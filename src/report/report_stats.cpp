// The report's statistics. The count test compares the forty counts of a period with
// their average under a fair draw; because a draw holds six different numbers, the
// counts are not independent multinomial cells, and the plain statistic is scaled by
// (40 - 1) / (40 - 6) to follow the chi-square distribution with 39 degrees of freedom.
#include "report/report_stats.h"

#include <boost/math/special_functions/gamma.hpp>

#include <algorithm>
#include <functional>
#include <numeric>

namespace goldfinch {

namespace {

constexpr double kSixOfFortyCorrection = static_cast<double>(kHighestNumber - 1) / (kHighestNumber - kNumbersPerDraw);

// Numbers 1..40 ordered by `before`: the first five and every number after them that
// is not after the fifth, so that no number tied with the fifth is cut off.
template <typename Before>
std::vector<int> FirstNumbers(Before before) {
  std::vector<int> numbers(kHighestNumber);
  std::iota(numbers.begin(), numbers.end(), 1);
  std::stable_sort(numbers.begin(), numbers.end(), before);
  std::size_t length = kReportRankLength;
  while (length < numbers.size() && !before(numbers[kReportRankLength - 1], numbers[length])) ++length;
  numbers.resize(length);
  return numbers;
}

}  // namespace

double CountChiSquare(const ByNumber<int>& counts, int draws) {
  if (draws <= 0) return 0;
  const double expected = static_cast<double>(draws) * kNumbersPerDraw / kHighestNumber;
  double sum = 0;
  for (int n = 1; n <= kHighestNumber; ++n) {
    const double difference = counts[n] - expected;
    sum += difference * difference / expected;
  }
  return sum * kSixOfFortyCorrection;
}

double CountTestPValue(double chi_square) {
  if (chi_square <= 0) return 1;
  return boost::math::gamma_q(kCountTestDegreesOfFreedom / 2.0, chi_square / 2);
}

PeriodReport ReportPeriod(std::string_view name, const std::vector<Draw>& draws) {
  PeriodReport report;
  report.name = name;
  report.draws = static_cast<int>(draws.size());
  for (const Draw& draw : draws) {
    for (std::uint8_t entry : draw) {
      if (IsNumberEntry(entry)) ++report.counts[entry];
    }
  }
  report.expected = static_cast<double>(report.draws) * kNumbersPerDraw / kHighestNumber;
  report.chi_square = CountChiSquare(report.counts, report.draws);
  report.p_value = CountTestPValue(report.chi_square);
  const ByNumber<int>& counts = report.counts;
  report.hot = FirstNumbers([&](int a, int b) { return counts[a] > counts[b]; });
  report.cold = FirstNumbers([&](int a, int b) { return counts[a] < counts[b]; });
  return report;
}

std::vector<PairCount> MostFrequentPairs(const std::vector<Draw>& draws, int length) {
  std::array<ByNumber<int>, kHighestNumber + 1> together{};
  for (const Draw& draw : draws) {
    for (std::size_t i = 0; i < draw.size(); ++i) {
      for (std::size_t j = i + 1; j < draw.size(); ++j) {
        const int a = draw[i];
        const int b = draw[j];
        if (!IsNumberEntry(a) || !IsNumberEntry(b) || a == b) continue;
        ++together[std::min(a, b)][std::max(a, b)];
      }
    }
  }
  std::vector<PairCount> pairs;
  for (int low = 1; low <= kHighestNumber; ++low) {
    for (int high = low + 1; high <= kHighestNumber; ++high) {
      pairs.push_back({low, high, together[low][high]});
    }
  }
  // Already in order of the numbers, so a stable sort by count keeps that order for ties.
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const PairCount& a, const PairCount& b) { return a.count > b.count; });
  pairs.resize(std::min<std::size_t>(pairs.size(), static_cast<std::size_t>(std::max(length, 0))));
  return pairs;
}

std::vector<NumberGap> NumberGaps(const std::vector<Draw>& draws) {
  const int count = static_cast<int>(draws.size());
  std::vector<NumberGap> gaps;
  for (int n = 1; n <= kHighestNumber; ++n) {
    NumberGap gap{n, 0, 0};
    int last_seen = -1;  // the run before the first drawing counts from draw 0
    for (int i = 0; i < count; ++i) {
      if (!DrawHolds(draws[i], n)) continue;
      gap.longest = std::max(gap.longest, i - last_seen - 1);
      last_seen = i;
    }
    gap.current = count - 1 - last_seen;
    gap.longest = std::max(gap.longest, gap.current);
    gaps.push_back(gap);
  }
  return gaps;
}

int QuestionCount(const HistoryReport& report) {
  const auto ways = std::count_if(report.backtest.strategies.begin(), report.backtest.strategies.end(),
                                  [](const StrategyResult& strategy) { return !strategy.yardstick; });
  return static_cast<int>(report.periods.size() + report.tests.size()) + static_cast<int>(ways);
}

std::vector<double> HolmAdjusted(const std::vector<double>& p_values) {
  const std::size_t m = p_values.size();
  std::vector<std::size_t> order(m);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return p_values[a] < p_values[b]; });
  std::vector<double> adjusted(m);
  double running = 0;
  for (std::size_t i = 0; i < m; ++i) {
    running = std::max(running, std::min(1.0, static_cast<double>(m - i) * p_values[order[i]]));
    adjusted[order[i]] = running;
  }
  return adjusted;
}

namespace {

// Holm's adjustment over the periods' tests, the battery and the ways of picking at once;
// the yardstick is no question and keeps no adjusted p.
void AdjustEveryPValue(HistoryReport& report) {
  std::vector<std::function<void(double)>> store;
  std::vector<double> raw;
  for (PeriodReport& period : report.periods) {
    raw.push_back(period.p_value);
    store.emplace_back([&period](double p) { period.adjusted_p = p; });
  }
  for (BatteryTest& test : report.tests) {
    raw.push_back(test.p_value);
    store.emplace_back([&test](double p) { test.adjusted_p = p; });
  }
  for (StrategyResult& strategy : report.backtest.strategies) {
    strategy.adjusted_p.reset();
    if (strategy.yardstick) continue;
    raw.push_back(strategy.p_value);
    store.emplace_back([&strategy](double p) { strategy.adjusted_p = p; });
  }
  const std::vector<double> holm = HolmAdjusted(raw);
  for (std::size_t i = 0; i < holm.size(); ++i) store[i](holm[i]);
}

}  // namespace

HistoryReport ComputeHistoryReport(const std::vector<Draw>& all_draws, const RecentDrawRows& recent,
                                   const SimulationSettings& settings) {
  HistoryReport report;
  report.draws = static_cast<int>(all_draws.size());
  for (int period = 1; period <= kPeriodCount; ++period) {
    const std::vector<Draw> rows(recent.begin() + PeriodFirstRow(period) - 1, recent.begin() + kRingSize);
    report.periods.push_back(ReportPeriod(PeriodName(period), rows));
  }
  report.periods.push_back(ReportPeriod("All Draws", all_draws));
  report.pairs = MostFrequentPairs(all_draws, kReportPairLength);
  report.pair_expected = static_cast<double>(report.draws) * kNumbersPerDraw * (kNumbersPerDraw - 1) /
                         (kHighestNumber * (kHighestNumber - 1));
  report.gaps = NumberGaps(all_draws);
  report.tests = RunBattery(all_draws, settings);
  report.backtest = RunBacktest(all_draws, settings.seed);
  report.simulations = settings.simulations;
  report.smallest_p = SmallestSimulatedP(settings.simulations);
  report.seed = settings.seed;
  AdjustEveryPValue(report);
  report.detectable = WhatTheDrawsCouldShow(report.draws, report.backtest.tested_draws, QuestionCount(report));
  return report;
}

}  // namespace goldfinch
