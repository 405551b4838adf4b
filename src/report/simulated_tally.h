// The counts that the pairs, gaps and extreme statistics take from a history, and the
// tally that gathers them from simulated fair draws. A simulated history is drawn
// millions of times over, so its tally does the least work a draw can take: fifteen
// pair counters, and for each of the six numbers one subtraction and one counter for the
// absence it ends; every statistic is worked out from the counts once, at the end.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "history/draw.h"
#include "report/report_battery.h"

namespace goldfinch {

inline constexpr int kNumberSlots = kHighestNumber + 1;

// Whole numbers only; the statistics made from them are the same, bit for bit, however
// the counts were gathered.
struct HistoryCounts {
  int draws = 0;
  std::array<int, kNumberSlots> drawn{};  // drawings of each number
  // Draws holding both low and high, at [low * kNumberSlots + high] with low < high.
  std::array<std::uint32_t, kNumberSlots * kNumberSlots> together{};
  std::array<std::int64_t, kLongestGapBin + 1> absences{};  // completed absences by length
};

// The counts of one simulated history at a time, reused from history to history: no
// allocation once it stands, and nothing cleared but the pair counters. Each draw must
// hold six different numbers of 1..40, as every fair draw does.
class SimulatedTally {
 public:
  // For histories of `draws` draws.
  explicit SimulatedTally(int draws);

  void Start();

  void Add(const std::array<std::uint8_t, kNumbersPerDraw>& draw) {
    const std::size_t n0 = draw[0], n1 = draw[1], n2 = draw[2], n3 = draw[3], n4 = draw[4], n5 = draw[5];
    // Pair {a, b} is counted in a's row or b's, whichever order the draw gives.
    std::uint32_t* row0 = rows_[n0];
    std::uint32_t* row1 = rows_[n1];
    std::uint32_t* row2 = rows_[n2];
    std::uint32_t* row3 = rows_[n3];
    ++row0[n1], ++row0[n2], ++row0[n3], ++row0[n4], ++row0[n5];
    ++row1[n2], ++row1[n3], ++row1[n4], ++row1[n5];
    ++row2[n3], ++row2[n4], ++row2[n5];
    ++row3[n4], ++row3[n5];
    ++rows_[n4][n5];
    EndAbsence(0, n0), EndAbsence(1, n1), EndAbsence(2, n2);
    EndAbsence(3, n3), EndAbsence(4, n4), EndAbsence(5, n5);
    place_clock_ += kNumbersPerDraw;
  }

  // The counts of the history added since Start.
  void CountsInto(HistoryCounts& counts) const;

 private:
  static constexpr int kRowLength = 64;  // a row of pair counters, 41 used
  static constexpr std::uint64_t kPlaces = kNumbersPerDraw;

  // The absence counters stand at [length * 6 + place]: apart for each place of a draw,
  // so that six numbers never wait on one counter. The clock counts draws times six and
  // `next_clock_` holds the clock of the draw after each number's last: their difference
  // is the absence's length times six, with no bound to check. A number's first
  // sighting lands at length 20 or more too; lengths from 20 on are never read (their
  // count comes from the numbers' counts), so those counters are never cleared, and the
  // first twenty are read as what they gained since Start.
  void EndAbsence(std::uint64_t place, std::size_t number) {
    ++absence_counters_[place_clock_ - next_clock_[number] + place];
    next_clock_[number] = place_clock_ + kPlaces;
  }

  std::array<std::uint32_t, kNumberSlots * kRowLength> together_{};
  std::array<std::uint32_t*, kNumberSlots> rows_{};
  std::uint64_t place_clock_ = 0;
  std::array<std::uint64_t, kNumberSlots> next_clock_{};
  std::vector<std::uint32_t> absence_counters_;
  std::array<std::uint32_t, kLongestGapBin * kPlaces> short_at_start_{};
};

// Pairs against what the numbers' own counts predict: a history in which some numbers
// are drawn more often has more pairs of them too, and that alone says nothing of pairs.
double PairsStatisticOf(const HistoryCounts& counts);

// The absences binned 0..19 and 20 or more, each with its expected count.
std::vector<TestBin> GapBinsOf(const HistoryCounts& counts);

// ChiSquareStatistic(GapBinsOf(counts)) to the last bit, without making the bins.
double GapStatisticOf(const HistoryCounts& counts);

ExtremeNumber ExtremeNumberOf(const HistoryCounts& counts);

// The extreme statistic itself: max |count - 6 D / 40|.
inline double ExtremeStatisticOf(const ExtremeNumber& extreme) { return std::abs(extreme.count - extreme.expected); }

}  // namespace goldfinch
