// Reading the date forms and finding a file's order of day and month.
#include "history/written_dates.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "calendar/draw_calendar.h"
#include "history/quoted_text.h"

namespace goldfinch {

namespace {

// Digits only, min_digits to max_digits of them.
std::optional<int> Digits(std::string_view text, std::size_t min_digits, std::size_t max_digits) {
  // The callers ask for at least one digit and at most four, so an empty part is refused and value
  // cannot overflow.
  if (text.size() < min_digits || text.size() > max_digits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The three parts of text split at `separator`, or none when there are not three.
std::optional<std::array<std::string_view, 3>> ThreeParts(std::string_view text, char separator) {
  std::array<std::string_view, 3> parts;
  for (std::size_t k = 0; k < 2; ++k) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    parts[k] = text.substr(0, at);
    text.remove_prefix(at + 1);
  }
  parts[2] = text;
  // A separator left in the third part means four parts or more, as in 1-2-3-4. Empty parts pass
  // here and are refused by Digits.
  if (text.find(separator) != std::string_view::npos) return std::nullopt;
  return parts;
}

// The first two-digit year of the 1900s: no draw is older than 1985.
constexpr int kFirstYearOf1900s = 85;

// Checks the shape and the digits but not the calendar, so 45/99/2001 is read here and fails later
// in DayOfWrittenDate. For 9/14/85 the result has first 9, second 14 and year 1985.
std::optional<WrittenDate> DateOf(std::string_view text, char separator, bool year_first, WrittenDate::Form form) {
  const auto parts = ThreeParts(text, separator);
  if (!parts) return std::nullopt;
  const std::string_view year_text = year_first ? (*parts)[0] : (*parts)[2];
  // A year in front must have four digits. A last part of any length but two is also held to four,
  // so a three-digit year is refused.
  const bool two_digit_year = !year_first && year_text.size() == 2;
  std::optional<int> year = Digits(year_text, two_digit_year ? 2 : 4, two_digit_year ? 2 : 4);
  const std::optional<int> first = Digits((*parts)[year_first ? 1 : 0], 1, 2);
  const std::optional<int> second = Digits((*parts)[year_first ? 2 : 1], 1, 2);
  if (!year || !first || !second) return std::nullopt;
  // 85 to 99 become 1985 to 1999, and 00 to 84 become 2000 to 2084.
  if (two_digit_year) *year += *year >= kFirstYearOf1900s ? 1900 : 2000;
  return WrittenDate{form, *year, *first, *second, two_digit_year};
}

// The order matters for slashed dates alone; the other forms give the same answer for both orders.
bool Fits(const WrittenDate& date, DateOrder order) { return DayOfWrittenDate(date, order).has_value(); }

Failure AtLine(int line, const std::string& what) { return {"line " + std::to_string(line) + ": " + what}; }

std::string_view OrderWords(DateOrder order) { return order == DateOrder::kDayFirst ? "day first" : "month first"; }

DateOrder Other(DateOrder order) {
  return order == DateOrder::kDayFirst ? DateOrder::kMonthFirst : DateOrder::kDayFirst;
}

// The first date that fits only one order, which tells the file's; none when every
// date fits both.
const SlashedDate* DecisiveDate(std::span<const SlashedDate> dates) {
  for (const SlashedDate& date : dates) {
    // 14/9/1985 fits day first alone and so decides, while 5/9/1985 fits both and tells nothing. A
    // date that fits neither would be passed over too, but DateOrderOfFile has refused those
    // before it calls this. The pointer returned points into the caller's span.
    if (Fits(date.date, DateOrder::kDayFirst) != Fits(date.date, DateOrder::kMonthFirst)) return &date;
  }
  return nullptr;
}

// The order the user asked for, when every date fits it.
Result<DateOrder> FitsAskedOrder(std::span<const SlashedDate> dates, DateOrder asked) {
  for (const SlashedDate& date : dates) {
    if (!Fits(date.date, asked)) {
      return AtLine(date.line, "the date " + QuotedFileText(date.text) + " cannot be read " +
                                   std::string(OrderWords(asked)) + ", as the date order " +
                                   std::string(DateOrderName(asked)) + " asks");
    }
  }
  return asked;
}

}  // namespace

std::optional<DateOrder> DateOrderNamed(std::string_view name) {
  if (name == "dmy") return DateOrder::kDayFirst;
  if (name == "mdy") return DateOrder::kMonthFirst;
  return std::nullopt;
}

std::string_view DateOrderName(DateOrder order) { return order == DateOrder::kDayFirst ? "dmy" : "mdy"; }

std::string IsoText(const CalendarDay& day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
  return text;
}

std::optional<WrittenDate> ReadWrittenDate(std::string_view text) {
  // At most one of these forms can match a text. The two slashed attempts exclude each other
  // because the first part needs four digits in one and at most two in the other. YYYY/MM/DD is
  // marked kIso, which keeps it out of the question of day and month order.
  if (auto iso = DateOf(text, '-', true, WrittenDate::Form::kIso)) return iso;
  if (auto year_first = DateOf(text, '/', true, WrittenDate::Form::kIso)) return year_first;
  if (auto dotted = DateOf(text, '.', false, WrittenDate::Form::kDotted)) return dotted;
  return DateOf(text, '/', false, WrittenDate::Form::kSlashed);
}

std::optional<CalendarDay> DayOfWrittenDate(const WrittenDate& date, DateOrder order) {
  // Dotted dates are day first whatever the order given. 9/14/1985 gives month 9 and day 14 when
  // read month first, but month 14, and so no day, when read day first.
  const bool month_first = date.form == WrittenDate::Form::kIso ||
                           (date.form == WrittenDate::Form::kSlashed && order == DateOrder::kMonthFirst);
  const CalendarDay day{date.year, month_first ? date.first : date.second, month_first ? date.second : date.first};
  if (!IsCalendarDay(day.year, day.month, day.day)) return std::nullopt;
  return day;
}

Result<DateOrder> DateOrderOfFile(std::span<const SlashedDate> dates, std::optional<DateOrder> asked) {
  // This check comes first because the later steps rely on it: once it has passed, a date that
  // does not fit one order is certain to fit the other.
  for (const SlashedDate& date : dates) {
    if (!Fits(date.date, DateOrder::kDayFirst) && !Fits(date.date, DateOrder::kMonthFirst)) {
      return AtLine(date.line, "the date " + QuotedFileText(date.text) + " is no day of the calendar");
    }
  }
  const SlashedDate* decisive = DecisiveDate(dates);
  // Tested before the asked order is looked at, so naming an order does not make two-digit years
  // acceptable in a file that leaves the order open.
  if (decisive == nullptr) {
    if (const auto two_digit =
            std::find_if(dates.begin(), dates.end(), [](const SlashedDate& date) { return date.date.two_digit_year; });
        two_digit != dates.end()) {
      return AtLine(two_digit->line, "the date " + QuotedFileText(two_digit->text) +
                                         " has a two-digit year, which is read only in a file whose own dates "
                                         "tell the day from the month, and no date of this one does");
    }
  }
  // When no date is decisive, each one fits both orders and the asked one is accepted. Otherwise
  // the first date that contradicts it is reported.
  if (asked) return FitsAskedOrder(dates, *asked);
  if (decisive == nullptr) {
    // With no slashed dates there is nothing to apply the order to, so either value would do and
    // no question is put to the user.
    if (dates.empty()) return DateOrder::kDayFirst;
    return AtLine(dates.front().line, "the date " + QuotedFileText(dates.front().text) +
                                          " may be day first or month first, and no date of the file tells "
                                          "which; say which with --date-order dmy or mdy");
  }
  // The decisive date fits exactly one order, so testing day first is enough to know which.
  const DateOrder order = Fits(decisive->date, DateOrder::kDayFirst) ? DateOrder::kDayFirst : DateOrder::kMonthFirst;
  for (const SlashedDate& date : dates) {
    if (!Fits(date.date, order)) {
      return AtLine(date.line,
                    "the date " + QuotedFileText(date.text) + " can only be " + std::string(OrderWords(Other(order))) +
                        ", but line " + std::to_string(decisive->line) + " has " + QuotedFileText(decisive->text) +
                        ", which can only be " + std::string(OrderWords(order)) + ": the file mixes the two orders");
    }
  }
  return order;
}

}  // namespace goldfinch
