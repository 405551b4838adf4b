// The draw calendar: every draw date against the Gregorian calendar, the refused indexes,
// the date texts with their blanks, and the month-calendar pieces.
#include "calendar/draw_calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace goldfinch {
namespace {

using namespace std::chrono;

// The schedule counted with the standard library's calendar.
year_month_day ScheduledDate(int draw_index) {
  // Until index 241 there is one draw a week, on Saturdays. Index 241 lies 7 * 241 = 1687 days
  // after the first draw, which is April 28, 1990, the last Saturday before the second weekly draw
  // begins.
  if (draw_index < 242) return year_month_day{sys_days{1985y / September / 14} + days{7 * draw_index}};
  const int offset = draw_index - 242;
  // From index 242 the draws come in pairs, a Wednesday for an even offset and the Saturday three
  // days later for an odd one. Index 243 has offset 1, so no whole week and 3 days: May 5, 1990.
  return year_month_day{sys_days{1990y / May / 2} + days{7 * (offset / 2) + 3 * (offset % 2)}};
}

TEST(DrawDateOf, FollowsTheScheduleForEveryIndexTheCalendarCovers) {
  for (int index = 0; index <= kMaxDrawIndex; ++index) {
    const year_month_day expected = ScheduledDate(index);
    const std::optional<DrawDate> date = DrawDateOf(index);
    // This has to be an ASSERT, because the lines below dereference the optional and an empty one
    // must stop the test first.
    ASSERT_TRUE(date.has_value()) << index;
    ASSERT_EQ(date->year, static_cast<int>(expected.year())) << index;
    // The chrono month and day convert only to unsigned, hence the two casts before the comparison
    // with int.
    ASSERT_EQ(date->month, static_cast<int>(static_cast<unsigned>(expected.month()))) << index;
    ASSERT_EQ(date->day, static_cast<int>(static_cast<unsigned>(expected.day()))) << index;
    // c_encoding runs from 0 for Sunday to 6 for Saturday, so kWeekdayNames must start with
    // Sunday.
    ASSERT_EQ(date->weekday_name, kWeekdayNames[weekday{sys_days{expected}}.c_encoding()]) << index;
  }
}

TEST(DrawDateOf, RefusesIndexesOutsideTheCalendar) {
  // The first two values are the nearest neighbours of the valid range on either side, where a
  // wrong comparison by one would show.
  for (int index : {-1, kMaxDrawIndex + 1, 20000}) {
    EXPECT_FALSE(DrawDateOf(index).has_value()) << index;
    EXPECT_EQ(CountedDateText(index), "") << index;
  }
}

TEST(DrawIndexOnDay, FindsTheDrawOfEveryDayAndNoneBetween) {
  // Every day from before the first draw to after the last: a draw day gives its index,
  // any other day none, and the count of draws before it agrees with the schedule.
  int next_draw = 0;
  // The walk starts 13 days before the first draw and ends a week after the last, January 13,
  // 2080, so both the zero count and the full count are met.
  for (sys_days day = sys_days{1985y / September / 1}; day <= sys_days{2080y / January / 20}; day += days{1}) {
    const year_month_day date{day};
    const int y = static_cast<int>(date.year());
    const int m = static_cast<int>(static_cast<unsigned>(date.month()));
    const int d = static_cast<int>(static_cast<unsigned>(date.day()));
    // The count is of draws strictly before the day: on September 14, 1985 it is still 0, and 1
    // from the next day on. It is therefore compared before next_draw moves on.
    ASSERT_EQ(DrawsBeforeDay(y, m, d), next_draw) << y << '-' << m << '-' << d;
    // The bound is needed because ScheduledDate has no end of its own. For index 9604 it gives
    // Wednesday, January 17, 2080, which this loop still visits and where the calendar must report
    // no draw.
    if (next_draw <= kMaxDrawIndex && ScheduledDate(next_draw) == date) {
      ASSERT_EQ(DrawIndexOnDay(y, m, d), next_draw) << y << '-' << m << '-' << d;
      ++next_draw;
    } else {
      ASSERT_EQ(DrawIndexOnDay(y, m, d), std::nullopt) << y << '-' << m << '-' << d;
    }
  }
  // The counter moves only on a matching day, so reaching the total proves that no index was
  // skipped.
  EXPECT_EQ(next_draw, kMaxDrawIndex + 1);
  // Days far outside the schedule are not refused here: the count stays at 0 before it and at the
  // total after it.
  EXPECT_EQ(DrawsBeforeDay(1900, 1, 1), 0);
  EXPECT_EQ(DrawsBeforeDay(2999, 12, 31), kMaxDrawIndex + 1);
}

TEST(IsCalendarDay, KnowsTheLengthOfEveryMonth) {
  // The years cover each leap rule: 1996 divides by 4, 1900 by 100 but not by 400, and 2000 by
  // 400. The rest step just past the ends of the months and days.
  const struct {
    int year, month, day;
    bool real;
  } cases[] = {{1996, 2, 29, true}, {1997, 2, 29, false}, {2000, 2, 29, true},  {1900, 2, 29, false},
               {1997, 4, 30, true}, {1997, 4, 31, false}, {1997, 12, 31, true}, {1997, 13, 1, false},
               {1997, 0, 1, false}, {1997, 1, 0, false},  {1997, 1, 32, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsCalendarDay(c.year, c.month, c.day), c.real) << c.year << '-' << c.month << '-' << c.day;
  }
}

TEST(DateText, WritesTheDayInTwoCharacters) {
  struct Case {
    int index;
    const char* text;
    const char* wide;
  };
  // The indexes sit where the arithmetic may slip: 241 and 242 around the change to two draws a
  // week, 433 on a leap day, 954 to 955 and 1267 to 1268 from February into March, and 9603 at the
  // end. The wide form differs by a second blank after the weekday.
  const Case cases[] = {
      {0, "Saturday September 14, 1985", "Saturday  September 14, 1985"},
      {1, "Saturday September 21, 1985", "Saturday  September 21, 1985"},
      {241, "Saturday April 28, 1990", "Saturday  April 28, 1990"},
      {242, "Wednesday May  2, 1990", "Wednesday  May  2, 1990"},
      {243, "Saturday May  5, 1990", "Saturday  May  5, 1990"},
      {433, "Saturday February 29, 1992", "Saturday  February 29, 1992"},
      {954, "Wednesday February 26, 1997", "Wednesday  February 26, 1997"},
      {955, "Saturday March  1, 1997", "Saturday  March  1, 1997"},
      {1267, "Saturday February 26, 2000", "Saturday  February 26, 2000"},
      {1268, "Wednesday March  1, 2000", "Wednesday  March  1, 2000"},
      {9603, "Saturday January 13, 2080", "Saturday  January 13, 2080"},
  };
  for (const Case& c : cases) {
    const DrawDate date = DrawDateOf(c.index).value();
    EXPECT_EQ(DateText(date), c.text) << c.index;
    EXPECT_EQ(DateTextWide(date), c.wide) << c.index;
  }
}

TEST(CountedDateText, FillsTheDateTo29CharactersBeforeTheCount) {
  // The bracket is the 31st character whatever the date: here 27 characters and 3 blanks, for May
  // 2 below 22 characters and 8 blanks. The count is the index plus one, and only a count of 1
  // takes the singular.
  EXPECT_EQ(CountedDateText(0), "Saturday September 14, 1985   (1 Draw)");
  EXPECT_EQ(CountedDateText(1), "Saturday September 21, 1985   (2 Draws)");
  EXPECT_EQ(CountedDateText(242), "Wednesday May  2, 1990        (243 Draws)");
  EXPECT_EQ(CountedDateText(954), "Wednesday February 26, 1997   (955 Draws)");
  // The longest date text still leaves a blank before the bracket.
  EXPECT_EQ(CountedDateText(kMaxDrawIndex), "Saturday January 13, 2080     (9604 Draws)");
  for (int index = 0; index <= kMaxDrawIndex; ++index) {
    ASSERT_LT(DateText(DrawDateOf(index).value()).size(), 29u) << index;
  }
}

TEST(CentredText, AddsBlanksOnBothSidesUntilLongEnough) {
  const std::string long_date = CentredText("Wednesday February 26, 1997", 50);
  // Blanks are added in pairs, so the result may be one longer than asked: 27 characters and 11
  // pairs make 49, still short of 50, and the twelfth pair makes 51.
  EXPECT_EQ(long_date.size(), 51u);
  EXPECT_EQ(long_date, std::string(12, ' ') + "Wednesday February 26, 1997" + std::string(12, ' '));
  // An even length meets 50 exactly with 14 pairs, and no further pair may follow.
  EXPECT_EQ(CentredText(std::string(22, 'x'), 50).size(), 50u);
  EXPECT_EQ(CentredText("longer than four", 4), "longer than four");
  EXPECT_EQ(MonthTitle(1985, 9), "        September  1985        ");
}

TEST(FirstWeekdayOfMonth, MatchesTheGregorianCalendarAcrossTheCoveredYears) {
  // The result counts from 1 for Sunday to 7 for Saturday, one more than c_encoding gives.
  EXPECT_EQ(FirstWeekdayOfMonth(1985, 9), 1);
  EXPECT_EQ(FirstWeekdayOfMonth(2000, 2), 3);
  EXPECT_EQ(FirstWeekdayOfMonth(1997, 2), 7);
  for (int y = 1985; y <= 2080; ++y) {
    for (unsigned m = 1; m <= 12; ++m) {
      const weekday first{sys_days{year{y} / month{m} / 1}};
      ASSERT_EQ(FirstWeekdayOfMonth(y, static_cast<int>(m)), static_cast<int>(first.c_encoding()) + 1) << y << "-" << m;
    }
  }
}

TEST(CalendarFebruaryDays, IsTheGregorianLengthOfFebruary) {
  EXPECT_EQ(CalendarFebruaryDays(1996), 29);
  EXPECT_EQ(CalendarFebruaryDays(2000), 29);
  EXPECT_EQ(CalendarFebruaryDays(1997), 28);
  // The loop below holds no century year that lacks a leap day, so 2100 needs its own check.
  EXPECT_EQ(CalendarFebruaryDays(2100), 28);
  for (int y = 1901; y <= 2099; ++y) {
    ASSERT_EQ(CalendarFebruaryDays(y), year{y}.is_leap() ? 29 : 28) << y;
  }
}

TEST(MonthGrid, PlacesEveryDayUnderItsWeekday) {
  // The month starts in cell 6, so day 31 falls in cell 36, which is row 5, column 1.
  const MonthGridCells august_1998 = MonthGrid(1998, 8);
  EXPECT_EQ(august_1998[0][6], " 1");  // a Saturday
  EXPECT_EQ(august_1998[0][5], "  ");
  EXPECT_EQ(august_1998[5][0], "30");  // the sixth week is needed
  EXPECT_EQ(august_1998[5][1], "31");
  EXPECT_EQ(august_1998[5][2], "  ");

  const MonthGridCells february_2000 = MonthGrid(2000, 2);
  EXPECT_EQ(february_2000[0][2], " 1");
  EXPECT_EQ(february_2000[4][2], "29");
  EXPECT_EQ(february_2000[4][3], "  ");
  EXPECT_EQ(february_2000[5], (std::array<std::string, 7>{"  ", "  ", "  ", "  ", "  ", "  ", "  "}));

  for (int y = 1985; y <= 2080; ++y) {
    for (int m = 1; m <= 12; ++m) {
      const MonthGridCells grid = MonthGrid(y, m);
      int expected_day = 0;
      const unsigned month_length =
          static_cast<unsigned>(year_month_day_last{year{y}, month_day_last{month{static_cast<unsigned>(m)}}}.day());
      for (int cell = 0; cell < 42; ++cell) {
        const std::string& text = grid[cell / 7][cell % 7];
        // An empty cell holds two blanks, not an empty string.
        if (text != "  ") {
          ++expected_day;
          // Each filled cell must hold the next number, so a gap, a repeat or a wrong order fails
          // at once. stoi skips the blank in front of a single digit.
          ASSERT_EQ(std::stoi(text), expected_day) << y << "-" << m << " cell " << cell;
          if (expected_day == 1) {
            ASSERT_EQ(cell, FirstWeekdayOfMonth(y, m) - 1) << y << "-" << m;
          }
        }
      }
      // Without this check a grid that stops before the end of the month would pass.
      ASSERT_EQ(expected_day, static_cast<int>(month_length)) << y << "-" << m;
    }
  }
}

TEST(WeekdayAbbreviation, IsTheFirstThreeLetters) {
  // Here the weekdays count from 0 for Sunday, unlike the result of FirstWeekdayOfMonth.
  const char* expected[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(WeekdayAbbreviation(k), expected[k]);
}

}  // namespace
}  // namespace goldfinch
