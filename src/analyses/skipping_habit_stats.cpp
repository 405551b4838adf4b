// The skip tally of the Skipping Habit Table.
#include "analyses/skipping_habit_stats.h"

namespace goldfinch {

namespace {

// Measures the gaps between a number's drawings in one pass over the whole history, tallying those
// whose closing drawing falls in the chosen period, and then adds the gap still open. IsTimePeriod
// guards the lookups by period in ComputeSkipTally and SkipPeriodTitle; SkipPeriodLength itself
// does not check.
constexpr std::array<int, 6> kSkipPeriodLengths{0, 208, 104, 52, 26, 12};

constexpr std::array<std::string_view, 7> kSkipPeriodTitles{"",
                                                            "  Past 2 Years - 208 draws             ",
                                                            "     Past Year - 104 draws               ",
                                                            "  Past 6 Months - 52 draws             ",
                                                            "  Past 3 Months - 26 draws             ",
                                                            "  Past 6 Weeks - 12 draws             ",
                                                            "  Draws since September 14, 1985"};

bool IsTimePeriod(int time_period) { return time_period >= 1 && time_period <= kAllDrawsPeriod; }

// A skip of 98 goes to cell 98; 99 and 130 both go to cell 99.
void Count(SkipTally& tally, int skip) { ++tally[skip < kLongSkipCell ? skip : kLongSkipCell]; }

}  // namespace

int SkipPeriodLength(int time_period, int history_count) {
  return time_period == kAllDrawsPeriod ? history_count - 1 : kSkipPeriodLengths[time_period];
}

SkipTally ComputeSkipTally(std::span<const Draw> all_draws, int tested_number, int time_period) {
  SkipTally tally{};
  if (!IsTimePeriod(time_period)) return tally;
  const int last = static_cast<int>(all_draws.size()) - 1;
  // With 1000 draws and period 5 this is 999 - 12 + 1 = 988. Period 6 gives 1, so a drawing at
  // index 0 is not tallied.
  const int first_counted = last - SkipPeriodLength(time_period, last + 1) + 1;

  int next = 0;  // the index in all_draws after the previous drawing
  for (int i = 0; i <= last; ++i) {
    if (!DrawHolds(all_draws[static_cast<std::size_t>(i)], tested_number)) continue;
    const int skip = i - next;
    // Moved on even for drawings before the period, so that the first counted skip keeps its full
    // length.
    next = i + 1;
    if (i >= first_counted) Count(tally, skip);
  }
  // The skip still open after the latest drawing, whatever the period.
  if (last + 1 > next) Count(tally, last + 1 - next);
  return tally;
}

std::string_view SkipPeriodTitle(int time_period) {
  return IsTimePeriod(time_period) ? kSkipPeriodTitles[time_period] : std::string_view{};
}

}  // namespace goldfinch
