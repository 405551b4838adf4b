// The draw calendar: the date of every draw from its index and the fixed draw schedule
// (Saturdays from September 14, 1985 to April 28, 1990, then Wednesdays and Saturdays
// from May 2, 1990), the date texts the date-based screens show, and the month-calendar
// pieces the date selection screens draw. Pure functions; no state.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace goldfinch {

// The highest draw index the calendar covers: beyond it the working day count of the
// schedule would pass what the date arithmetic was built for. It is also the last index
// a history at its capacity of 9,604 draws holds.
inline constexpr int kMaxDrawIndex = 9603;

struct DrawDate {
  std::string_view weekday_name;  // "Wednesday" or "Saturday"
  int day = 1;                    // 1..31
  int month = 1;                  // 1 = January
  int year = 1985;
};

inline constexpr std::array<std::string_view, 7> kWeekdayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                               "Thursday", "Friday", "Saturday"};
// Element 0 is unused.
inline constexpr std::array<std::string_view, 13> kMonthNames{"",        "January",  "February", "March",  "April",
                                                              "May",     "June",     "July",     "August", "September",
                                                              "October", "November", "December"};

// The date of draw `draw_index`, or none for an index outside 0..kMaxDrawIndex.
std::optional<DrawDate> DrawDateOf(int draw_index);

// True for a day of the Gregorian calendar: month 1..12, day within the month.
bool IsCalendarDay(int year, int month, int day);
// How many draws of the calendar fall before the day: 0 up to the first draw, and
// kMaxDrawIndex + 1 after the last. The draw before a day is this count less one.
int DrawsBeforeDay(int year, int month, int day);
// The index of the draw held on the day, or none when the schedule has no draw then.
std::optional<int> DrawIndexOnDay(int year, int month, int day);

// "Saturday September 14, 1985", "Wednesday May  2, 1990": the day right-aligned in two.
std::string DateText(const DrawDate& date);
// As DateText with two blanks after the weekday: "Wednesday  February 26, 1997".
std::string DateTextWide(const DrawDate& date);
// DateText filled to 29 characters, then the count of draws up to and including this
// one: "Saturday September 14, 1985   (1 Draw)". Empty for an index outside the calendar.
std::string CountedDateText(int draw_index);

// `text` with a blank added on both sides until it has at least `length` characters.
std::string CentredText(std::string text, int length);

// 28 or 29: the Gregorian rule for the years the calendar covers (2000 is a leap year,
// other multiples of 100 are not).
int CalendarFebruaryDays(int year);
// The weekday column of the first of the month, 1 = Sunday .. 7 = Saturday.
int FirstWeekdayOfMonth(int year, int month);

// Six weeks by seven days (Sunday first) of two-character cells: the day right-aligned,
// or two blanks outside the month.
using MonthGridCells = std::array<std::array<std::string, 7>, 6>;
MonthGridCells MonthGrid(int year, int month);

// "        September  1985        ": month, two blanks, year, centred in at least 30.
std::string MonthTitle(int year, int month);

// "Sun" .. "Sat" for k = 0..6.
std::string_view WeekdayAbbreviation(int k);

}  // namespace goldfinch
