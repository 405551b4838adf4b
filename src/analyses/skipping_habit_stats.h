// The Skipping Habit Table: how many draws the tested number skipped between its
// drawings, over every draw of the history. A skip is counted in a period when the
// drawing that ends it lies among the period's latest draws; the skip still open after
// the latest drawing is counted in every period. Cells 0..98 hold skips of that length,
// cell 99 those of 99 draws and more.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "charts/periods.h"

namespace goldfinch {

inline constexpr int kSkipCellCount = 100;
inline constexpr int kLongSkipCell = 99;  // skips of 99 draws and more

// Element k counts the skips of k draws (k < 99); element 99 those of 99 and more.
using SkipTally = std::array<int, kSkipCellCount>;

// The draws a period spans, counted back from the newest: 208, 104, 52, 26, 12 for
// periods 1..5 and every draw but the first (history_count - 1) for period 6.
int SkipPeriodLength(int time_period, int history_count);

// The tally of tested_number over all_draws (element i is the draw of index i, the first
// draw 0). A period outside 1..6 leaves the table empty.
SkipTally ComputeSkipTally(std::span<const Draw> all_draws, int tested_number, int time_period);

// The title of each period with the blanks that cover a longer one drawn before it;
// empty outside 1..6.
std::string_view SkipPeriodTitle(int time_period);

}  // namespace goldfinch
