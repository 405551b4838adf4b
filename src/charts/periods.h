// The periods that end with the newest draw, by time_period, and the shapes of data that
// the period analyses share: the rows of RecentDraws they read and per-number tables.
#pragma once

#include <array>
#include <string_view>

#include "history/draw.h"

namespace goldfinch {

// RecentDraws as the store hands it out: element r-1 is row r, rows 1..209.
using RecentDrawRows = std::array<Draw, kRecentRows>;

// A value for each number: element n belongs to number n (1..40); element 0 is unused.
template <typename T>
using ByNumber = std::array<T, kHighestNumber + 1>;

// The periods a screen can choose, 1..5; time_period 6 (every draw since the first) reads
// no RecentDraws row.
inline constexpr int kPeriodCount = 5;
inline constexpr int kAllDrawsPeriod = 6;

// The first RecentDraws row of each period; a period runs from it to row 208, and 209
// selects no row. Element 0 is unused.
inline constexpr std::array<int, 7> kPeriodFirstRows{0, 1, 105, 157, 183, 197, 209};

// time_period 1..6.
constexpr int PeriodFirstRow(int time_period) { return kPeriodFirstRows[time_period]; }

// The draws of a period: 208, 104, 52, 26, 12 for periods 1..5 (0 for period 6).
constexpr int PeriodLength(int time_period) { return kRingSize + 1 - PeriodFirstRow(time_period); }

// The short names of periods 1..5, as the Regression Analyzer shows them. Element 0 and
// element 6 are empty.
inline constexpr std::array<std::string_view, 7> kPeriodNames{
    "", "Past 2 Years", "Past Year", "Past 6 Months", "Past 3 Months", "Past 6 Weeks", ""};

// The titles of periods 1..5 with their draw counts, as the Frequency Analyzer shows them.
inline constexpr std::array<std::string_view, 7> kPeriodTitles{"",
                                                               "Past 2 Years (208 Draws)",
                                                               "Past Year (104 Draws)",
                                                               "Past 6 Months (52 Draws)",
                                                               "Past 3 Months (26 Draws)",
                                                               "Past 6 Weeks (12 Draws)",
                                                               ""};

constexpr std::string_view PeriodName(int time_period) { return kPeriodNames[time_period]; }
constexpr std::string_view PeriodTitle(int time_period) { return kPeriodTitles[time_period]; }

// True for an entry that stands for a number; 0 marks an empty place and counts nowhere.
constexpr bool IsNumberEntry(int entry) { return entry >= 1 && entry <= kHighestNumber; }

}  // namespace goldfinch
