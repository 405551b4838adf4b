// The simulated histories' tally, and the pairs, gaps and extreme statistics worked out
// from the counts of any history, observed or simulated.
#include "report/simulated_tally.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace goldfinch {

namespace {

// The chance that a completed absence lasts s draws (20: 20 or more); a fair draw leaves
// a number out with chance 34/40 a draw.
const std::array<double, kLongestGapBin + 1>& GapChances() {
  static const std::array<double, kLongestGapBin + 1> chances = [] {
    constexpr double kMissed = static_cast<double>(kHighestNumber - kNumbersPerDraw) / kHighestNumber;
    std::array<double, kLongestGapBin + 1> by_length{};
    for (int s = 0; s <= kLongestGapBin; ++s) {
      by_length[s] = s < kLongestGapBin ? std::pow(kMissed, s) * (1 - kMissed) : std::pow(kMissed, s);
    }
    return by_length;
  }();
  return chances;
}

double AllAbsences(const HistoryCounts& counts) {
  double absences = 0;
  for (std::int64_t count : counts.absences) absences += static_cast<double>(count);
  return absences;
}

}  // namespace

SimulatedTally::SimulatedTally(int draws)
    : absence_counters_((static_cast<std::size_t>(std::max(draws, 0)) + kLongestGapBin) * kPlaces) {
  for (int n = 0; n < kNumberSlots; ++n) rows_[n] = together_.data() + n * kRowLength;
}

void SimulatedTally::Start() {
  together_.fill(0);
  place_clock_ = 0;
  // As if each number had last been drawn 20 draws before the first.
  next_clock_.fill(std::uint64_t{0} - kLongestGapBin * kPlaces);
  std::copy_n(absence_counters_.begin(), short_at_start_.size(), short_at_start_.begin());
}

void SimulatedTally::CountsInto(HistoryCounts& counts) const {
  counts.draws = static_cast<int>(place_clock_ / kPlaces);
  counts.drawn.fill(0);
  for (int low = 1; low <= kHighestNumber; ++low) {
    for (int high = low + 1; high <= kHighestNumber; ++high) {
      const std::uint32_t both = together_[low * kRowLength + high] + together_[high * kRowLength + low];
      counts.together[low * kNumberSlots + high] = both;
      counts.drawn[low] += static_cast<int>(both);
      counts.drawn[high] += static_cast<int>(both);
    }
  }
  std::int64_t completed = 0;
  for (int& drawn : counts.drawn) {
    drawn /= kNumbersPerDraw - 1;  // each drawing of a number pairs it with five others
    completed += std::max(drawn - 1, 0);
  }
  std::int64_t shorter = 0;
  for (int s = 0; s < kLongestGapBin; ++s) {
    std::int64_t length_s = 0;
    for (std::uint64_t place = 0; place < kPlaces; ++place) {
      const std::size_t at = s * kPlaces + place;
      length_s += static_cast<std::uint32_t>(absence_counters_[at] - short_at_start_[at]);
    }
    counts.absences[s] = length_s;
    shorter += length_s;
  }
  counts.absences[kLongestGapBin] = completed - shorter;
}

double PairsStatisticOf(const HistoryCounts& counts) {
  std::int64_t total = 0;
  std::int64_t squares = 0;
  for (int n = 1; n <= kHighestNumber; ++n) {
    total += counts.drawn[n];
    squares += static_cast<std::int64_t>(counts.drawn[n]) * counts.drawn[n];
  }
  const std::int64_t products = (total * total - squares) / 2;  // the sum of c_k c_l over k < l
  if (products <= 0) return 0;
  constexpr int kPairsPerDraw = kNumbersPerDraw * (kNumbersPerDraw - 1) / 2;
  const double scale = static_cast<double>(kPairsPerDraw) * counts.draws / static_cast<double>(products);
  // The terms of a row are independent and worked out side by side; they are summed in
  // the one order that makes the statistic the same to the last bit every time.
  std::array<double, kHighestNumber> terms{};
  double sum = 0;
  for (int low = 1; low <= kHighestNumber; ++low) {
    const double scaled_low = scale * counts.drawn[low];
    const int highs = kHighestNumber - low;
    for (int k = 0; k < highs; ++k) {
      const int high = low + 1 + k;
      const double expected = scaled_low * counts.drawn[high];
      const double difference = static_cast<double>(counts.together[low * kNumberSlots + high]) - expected;
      terms[k] = expected > 0 ? difference * difference / expected : 0.0;
    }
    for (int k = 0; k < highs; ++k) sum += terms[k];
  }
  return sum;
}

std::vector<TestBin> GapBinsOf(const HistoryCounts& counts) {
  const double absences = AllAbsences(counts);
  std::vector<TestBin> bins;
  for (int s = 0; s <= kLongestGapBin; ++s) {
    const std::string label = std::to_string(s) + (s < kLongestGapBin ? "" : "+");
    bins.push_back({label, static_cast<double>(counts.absences[s]), absences * GapChances()[s]});
  }
  return bins;
}

double GapStatisticOf(const HistoryCounts& counts) {
  const double absences = AllAbsences(counts);
  double sum = 0;
  for (int s = 0; s <= kLongestGapBin; ++s) {
    const double expected = absences * GapChances()[s];
    if (expected <= 0) continue;
    const double difference = static_cast<double>(counts.absences[s]) - expected;
    sum += difference * difference / expected;
  }
  return sum;
}

// The number furthest from 6 D / 40, compared in whole numbers (40 |count - 6 D / 40|)
// so that equally far ones are equal and the lower one stands.
ExtremeNumber ExtremeNumberOf(const HistoryCounts& counts) {
  const int expected_times_forty = kNumbersPerDraw * counts.draws;
  ExtremeNumber extreme{1, counts.drawn[1], static_cast<double>(expected_times_forty) / kHighestNumber};
  int furthest = -1;
  for (int n = 1; n <= kHighestNumber; ++n) {
    const int distance = std::abs(kHighestNumber * counts.drawn[n] - expected_times_forty);
    if (distance <= furthest) continue;
    furthest = distance;
    extreme.number = n;
    extreme.count = counts.drawn[n];
  }
  return extreme;
}

}  // namespace goldfinch
