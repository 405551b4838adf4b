// Dates as history files write them: YYYY-MM-DD, YYYY/MM/DD (as Gnumeric writes),
// DD.MM.YYYY, and DD/MM/YYYY or MM/DD/YYYY; the last three also with a two-digit year
// (as LibreOffice may write 9/14/85), which can only mean 1985 to 2084 since every draw
// is from 1985 on. Which of day and month comes first in a slashed date is a property of the
// whole file, found from its own dates (a first number above 12 can only be a day, so can
// a second), never from the locale; where the file cannot tell, the user says.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"

namespace goldfinch {

enum class DateOrder { kDayFirst, kMonthFirst };

// "dmy" or "mdy", the names the user gives.
std::optional<DateOrder> DateOrderNamed(std::string_view name);
std::string_view DateOrderName(DateOrder order);

struct CalendarDay {
  int year = 0;
  int month = 0;  // 1 = January
  int day = 0;
};

// "1985-09-14".
std::string IsoText(const CalendarDay& day);

struct WrittenDate {
  enum class Form { kIso, kDotted, kSlashed };
  Form form = Form::kIso;  // YYYY/MM/DD is read as kIso: the year first, then the month
  int year = 0;            // in full, a two-digit year made 1985..2084
  int first = 0;           // the first of month and day as written
  int second = 0;          // the other one
  bool two_digit_year = false;
};

// The date in one of the forms (day and month of one or two digits, the year of four,
// or of two after the day and month), or none.
std::optional<WrittenDate> ReadWrittenDate(std::string_view text);

// The day the date names, a slashed one read in the given order, or none when the
// calendar has no such day.
std::optional<CalendarDay> DayOfWrittenDate(const WrittenDate& date, DateOrder order);

// A slashed date of the file, for finding the file's order.
struct SlashedDate {
  int line = 0;
  std::string_view text;
  WrittenDate date;
};

// The order that every slashed date fits: the asked one, else the one the file's dates
// show. A message naming the first line that fits no order, or not the one the file or
// the user gives, or, when neither tells, the first ambiguous date; slashed dates with a
// two-digit year are read only when the file's own dates tell the order.
Result<DateOrder> DateOrderOfFile(std::span<const SlashedDate> dates, std::optional<DateOrder> asked);

}  // namespace goldfinch
