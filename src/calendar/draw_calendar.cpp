// The draw calendar's arithmetic. The date of a draw is found as the schedule's original
// program found it: a count of days from the end of the month before the schedule's
// start, folded by whole eight- and four-year blocks, then walked month by month.
#include "calendar/draw_calendar.h"

#include <tuple>

namespace goldfinch {

namespace {

constexpr int kFirstTwiceWeeklyDraw = 242;
constexpr int kDaysInEightYears = 2922;
constexpr int kDaysInFourYears = 1461;

// Days of each month with a 28-day February; element 0 is unused.
constexpr std::array<int, 13> kMonthDays{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int MonthLength(int month, int february_days) { return month == 2 ? february_days : kMonthDays[month]; }

std::string DayText(int day) { return (day < 10 ? " " : "") + std::to_string(day); }

std::string DateTextWithGap(const DrawDate& date, std::string_view gap) {
  std::string text(date.weekday_name);
  text += gap;
  text += kMonthNames[date.month];
  text += ' ';
  text += DayText(date.day) + ", " + std::to_string(date.year);
  return text;
}

}  // namespace

std::optional<DrawDate> DrawDateOf(int draw_index) {
  if (draw_index < 0 || draw_index > kMaxDrawIndex) return std::nullopt;
  DrawDate date;
  int days = 0;
  if (draw_index < kFirstTwiceWeeklyDraw) {
    days = 7 * draw_index + 14;
    date.month = 9;
    date.year = 1985;
    date.weekday_name = "Saturday";
  } else {
    const int offset = draw_index - kFirstTwiceWeeklyDraw;
    days = 7 * (offset / 2) + 2;
    date.month = 5;
    date.year = 1990;
    date.weekday_name = offset % 2 == 1 ? "Saturday" : "Wednesday";
    if (offset % 2 == 1) days += 3;
  }
  while (days > kDaysInEightYears) {
    days -= kDaysInEightYears;
    date.year += 8;
  }
  while (days > kDaysInFourYears) {
    days -= kDaysInFourYears;
    date.year += 4;
  }
  // The walk's own February rule: every fourth year from 1984, which is the Gregorian
  // rule for 1901..2099.
  int february_days = 28;
  do {
    february_days = (date.year - 1984) % 4 == 0 ? 29 : 28;
    if (days > MonthLength(date.month, february_days)) {
      days -= MonthLength(date.month, february_days);
      ++date.month;
    }
    if (date.month > 12) {
      date.month = 1;
      ++date.year;
    }
  } while (days > MonthLength(date.month, february_days));
  date.day = days;
  return date;
}

bool IsCalendarDay(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1) return false;
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return day <= MonthLength(month, leap ? 29 : 28);
}

int DrawsBeforeDay(int year, int month, int day) {
  // The draw dates rise with the index, so the count is where the day would go among them.
  const auto before = [&](int draw_index) {
    const DrawDate date = *DrawDateOf(draw_index);
    return std::tie(date.year, date.month, date.day) < std::tie(year, month, day);
  };
  int low = 0;
  int high = kMaxDrawIndex + 1;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (before(middle)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

std::optional<int> DrawIndexOnDay(int year, int month, int day) {
  const int index = DrawsBeforeDay(year, month, day);
  if (index > kMaxDrawIndex) return std::nullopt;
  const DrawDate date = *DrawDateOf(index);
  if (date.year != year || date.month != month || date.day != day) return std::nullopt;
  return index;
}

std::string DateText(const DrawDate& date) { return DateTextWithGap(date, " "); }

std::string DateTextWide(const DrawDate& date) { return DateTextWithGap(date, "  "); }

std::string CountedDateText(int draw_index) {
  const std::optional<DrawDate> date = DrawDateOf(draw_index);
  if (!date) return {};
  std::string text = DateText(*date);
  if (text.size() < 29) text.resize(29, ' ');
  text += " (" + std::to_string(draw_index + 1) + (draw_index == 0 ? " Draw)" : " Draws)");
  return text;
}

std::string CentredText(std::string text, int length) {
  while (static_cast<int>(text.size()) < length) text = " " + text + " ";
  return text;
}

int CalendarFebruaryDays(int year) {
  if (year == 2000) return 29;
  return year % 4 == 0 && year % 100 != 0 ? 29 : 28;
}

int FirstWeekdayOfMonth(int year, int month) {
  // January and February count as months 13 and 14 of the year before.
  int y = year;
  int m = month;
  if (month < 3) {
    y = year - 1;
    m = month + 12;
  }
  const int after_2000 = y > 2000 ? 1 : 0;
  // The real products are cut toward zero; 2.59 (not 2.6) gives the right days for
  // every month, and 0.01 is stored a trifle above a hundredth, so neither cut falls
  // a whole number short.
  const int w =
      static_cast<int>(1.25 * y) + static_cast<int>(2.59 * (m - 2)) - after_2000 * static_cast<int>(0.01 * (y - 2000));
  return w % 7 + 1;
}

MonthGridCells MonthGrid(int year, int month) {
  const int length = MonthLength(month, CalendarFebruaryDays(year));
  const int first = FirstWeekdayOfMonth(year, month);
  MonthGridCells grid;
  for (int week = 1; week <= 6; ++week) {
    for (int column = 1; column <= 7; ++column) {
      const int day = 7 * week + column - first - 6;
      grid[week - 1][column - 1] = day >= 1 && day <= length ? DayText(day) : "  ";
    }
  }
  return grid;
}

std::string MonthTitle(int year, int month) {
  return CentredText(std::string(kMonthNames[month]) + "  " + std::to_string(year), 30);
}

std::string_view WeekdayAbbreviation(int k) { return kWeekdayNames[k].substr(0, 3); }

}  // namespace goldfinch
